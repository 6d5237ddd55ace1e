#pragma once

namespace zorvane::templates {

// The outline of the resistor in the 299 by 67 body pictures: a body of revolution about a
// horizontal axis, with a bulbous end cap under band slot 1 and another under slot 5, a
// narrower middle under slots 2 to 4, and a lead wire out of each end.
//
// The caps and the middle are flat-topped exactly where the band slots lie, so a band painted
// there as a flat rectangle fills the body from edge to edge, as a band does on a real part.
class BodyProfile {
  public:
    static constexpr int kWidth = 299;
    static constexpr int kHeight = 67;
    static constexpr double kAxisY = 34.0;  // slots 1, 2 and 5 are all centred on y 34
    static constexpr double kLeadRadius = 3.0;
    // Slot 1 spans y 3..64, slot 5 y 4..63 and slots 2 to 4 y 11..56. The left cap is half a
    // pixel taller and the right one half a pixel shorter than their slots, so the rows just
    // outside a band on a cap are soft edge pixels rather than a hard stripe of body colour.
    static constexpr double kLeftCapRadius = 31.5;
    static constexpr double kRightCapRadius = 30.5;
    static constexpr double kMiddleRadius = 23.0;

    // Radius of the body at x (picture coordinates, pixel edges at whole numbers); 0 where
    // there is only the lead.
    [[nodiscard]] static double Radius(double x);
    [[nodiscard]] static double Slope(double x);
};

}  // namespace zorvane::templates

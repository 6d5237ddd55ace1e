/*
 * Works out where the bands sit for a given band count. The first bands are packed from the left
 * cap at an even step, and counts of four or more end with a band on the right cap. One and three
 * bands return early, which keeps them from getting that last band.
 */
#include "band_layout.h"

#include <stdexcept>
#include <string>

namespace zorvane::art {

namespace {

constexpr double kBandWidth = 0.07;
constexpr double kLeftCapBand = 0.1;
constexpr double kRightCapBand = 0.9;
// Steps between the packed bands: wider with three of them so the group fills the same span.
constexpr double kStepOfThree = 0.16;
constexpr double kStepOfFour = 0.14;
constexpr double kSixthBandTolerance = 0.72;

[[nodiscard]] std::vector<BandPlace> Packed(int bands, double step) {
    std::vector<BandPlace> places;
    for (int i = 0; i < bands; ++i) {
        // Three bands at step 0.16 have their centres at 0.10, 0.26 and 0.42; four at step 0.14
        // have theirs at 0.10, 0.24, 0.38 and 0.52.
        places.push_back({kLeftCapBand + step * i, kBandWidth});
    }
    return places;
}

}  // namespace

bool IsBandCount(int count) {
    return count == 1 || (count >= 3 && count <= 6);
}

std::vector<BandPlace> BandLayout(int count) {
    std::vector<BandPlace> places;
    switch (count) {
        case 1:
            return {{0.5, kBandWidth}};
        case 3:
            return Packed(3, kStepOfThree);
        case 4:
            places = Packed(3, kStepOfThree);
            break;
        case 5:
            places = Packed(4, kStepOfFour);
            break;
        case 6:
            places = Packed(4, kStepOfFour);
            // Centred at 0.72 and 0.07 wide, this band ends at 0.755, short of the right cap,
            // which starts at 0.8.
            places.push_back({kSixthBandTolerance, kBandWidth});
            break;
        default:
            throw std::invalid_argument("A resistor has 1, 3, 4, 5 or 6 bands, not " +
                                        std::to_string(count) + ".");
    }
    places.push_back({kRightCapBand, kBandWidth});
    return places;
}

}  // namespace zorvane::art

#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "colour_buttons.h"
#include "decode_panels.h"
#include "decoder.h"
#include "paint_call.h"

namespace zorvane {

// Readable failure messages for painting calls.
inline void PrintTo(const PaintCall& call, std::ostream* out) {
    constexpr std::string_view kNames[] = {"SetBandColour", "FillBand", "DrawSilver", "DrawGold",
                                           "ShowPicture"};
    *out << kNames[static_cast<int>(call.op)] << "(0x" << std::hex << call.argument << std::dec
         << ")";
}

namespace test {

// Colour indices of the digit colours the tests click.
inline constexpr int kBlack = 0;
inline constexpr int kBrown = 1;
inline constexpr int kRed = 2;
inline constexpr int kYellow = 4;
inline constexpr int kGreen = 5;
inline constexpr int kViolet = 7;
inline constexpr int kWhite = 9;

inline PaintCall SetColour(TColor colour) {
    return {PaintOp::SetBandColour, colour};
}
inline PaintCall Fill(TColor slot) {
    return {PaintOp::FillBand, slot};
}
inline PaintCall Silver(TColor slot) {
    return {PaintOp::DrawSilver, slot};
}
inline PaintCall Gold(TColor slot) {
    return {PaintOp::DrawGold, slot};
}
inline PaintCall Show() {
    return {PaintOp::ShowPicture, 0};
}

// Names each case of a parameter table after its `name` field.
struct ParamName {
    template <class Param>
    std::string operator()(const testing::TestParamInfo<Param>& param) const {
        return param.param.name;
    }
};

// A click as the window delivers it: the button's Tag and Color.
inline std::vector<PaintCall> ClickButton(Decoder& decoder, BandCode code, int tag,
                                          DecodePanels& panels) {
    std::vector<PaintCall> paint;
    decoder.Click(code, tag, kButtonColours[static_cast<std::size_t>(tag)], panels, paint);
    return paint;
}

}  // namespace test
}  // namespace zorvane

#pragma once

#include <span>
#include <string>
#include <vector>

#include "colour_types.h"
#include "paint_call.h"

namespace zorvane {

// What a decode of a whole list of colours leaves behind.
struct DecodeResult {
    std::string panel2;        // value text, with the tolerance once the last band is in
    std::string panel5;        // the band description
    std::string decodedValue;  // value text without the tolerance
    double decodedOhms = 0.0;  // the value in ohms as the decoder computed it
    std::string prompt;        // "COMPLETE" when every band was given
    std::vector<PaintCall> paint;
    int failedBand = 0;  // 1-based band whose colour cannot be chosen; 0 when none
    std::string error;   // names that band and colour; empty when none

    [[nodiscard]] bool Ok() const { return failedBand == 0; }
};

// Clicks the colour buttons for these colour indices, first band first, on a freshly entered
// decode and paints with the buttons' own colours. Stops at the first colour whose button cannot
// be clicked at that band (black as the first digit, silver or gold before the multiplier, any
// colour after the last band).
[[nodiscard]] DecodeResult DecodeColours(BandCode code, std::span<const int> indices);

}  // namespace zorvane

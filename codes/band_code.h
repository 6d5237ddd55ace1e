#pragma once

#include <optional>
#include <span>
#include <vector>

#include "band_meaning.h"
#include "code_refused.h"
#include "iec_colour.h"
#include "milliohms.h"

namespace zorvane {

// What is asked of the bands of a value.
struct BandCodeRequest {
    std::optional<int> bands;                // 1, 3, 4, 5 or 6; nothing: chosen from the rest
    std::optional<double> tolerancePercent;  // nothing: the default of the band count
    std::optional<int> tcrPpm;               // set: 6 bands
};

// The bands of a value in the colour code of IEC 60062 (2016).
struct ResistorCode {
    Milliohms value = 0;
    std::vector<IecColour> bands;            // first band first, as printed on the part
    std::optional<double> tolerancePercent;  // nothing for the zero-ohm link
    std::optional<int> tcrPpm;               // set for 6 bands only
};

// The band count a request gets: the one it names, else 1 band for zero, 6 when a temperature
// coefficient is asked for, 3 for ±20%, 5 for ±2% or tighter, else the fewest of 4 and 5 that
// show the value (5 for three significant figures and for 100G and up).
[[nodiscard]] int BandCountFor(Milliohms value, const BandCodeRequest& request);

// The tolerance of a band count when none is asked for: 20% for 3 bands, 5% for 4, 1% for 5
// and 6; nothing for the zero-ohm link.
[[nodiscard]] std::optional<double> DefaultTolerance(int bands);

// The bands of a value, as many as BandCountFor gives, with the tolerance asked for or the
// default one. 3 and 4 bands show two significant figures, 5 and 6 three, under multipliers from
// x0.001 (pink) to x10^9 (white). Throws CodeRefused: of RefusalKind::Input when the bands
// cannot show the value exactly (the message names the nearest values they can show), of
// RefusalKind::Request when the request asks for what no band stands for or for parts that do
// not go together (6 bands need a temperature coefficient).
[[nodiscard]] ResistorCode EncodeResistor(Milliohms value, const BandCodeRequest& request);

// The value and tolerance that 1, 3, 4, 5 or 6 bands stand for. Throws CodeRefused naming the
// first band that cannot stand where it is, and why.
[[nodiscard]] ResistorCode DecodeBands(std::span<const IecColour> bands);

}  // namespace zorvane

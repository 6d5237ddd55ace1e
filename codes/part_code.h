#pragma once

#include <optional>

#include "band_code.h"
#include "e_series.h"

namespace zorvane {

// The one rule for the bands of a part named in an answer (a network, a divider, a label, a
// nearest standard value): a part of a series is shown as the series is made, E3 to E24 in 4
// bands at 5% and E48 and up in 5 bands at 1%; a part from a list of values at hand (no series)
// as EncodeResistor chooses with nothing asked.
[[nodiscard]] BandCodeRequest PartRequest(std::optional<ESeries> series);

// The bands of a part by that rule; nothing when they cannot show its value exactly.
[[nodiscard]] std::optional<ResistorCode> PartCode(Milliohms value, std::optional<ESeries> series);

}  // namespace zorvane

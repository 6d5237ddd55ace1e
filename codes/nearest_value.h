#pragma once

#include <gmpxx.h>

#include <optional>
#include <vector>

#include "code_refused.h"
#include "e_series.h"
#include "milliohms.h"

namespace zorvane {

// The standard values of a series over the range its band code shows: E3 to E24 (two figures,
// 4 bands) from 0.01 ohm to 91 gigaohm, E48 to E192 (three figures, 5 bands) from 0.1 ohm to
// 988 gigaohm. Smallest first.
[[nodiscard]] std::vector<Milliohms> StandardValues(ESeries series);

// The band count that shows every value of the series: 4 for two figures, 5 for three.
[[nodiscard]] int BandCountOf(ESeries series);

struct NearestValue {
    Milliohms nearest = 0;
    std::optional<Milliohms> below;  // the largest standard value below the value asked about
    std::optional<Milliohms> above;  // the smallest standard value above it
};

// The standard value nearest to a positive value by linear distance; on a tie the larger one.
// Throws CodeRefused for zero or a negative value.
[[nodiscard]] NearestValue NearestStandardValue(Milliohms value, ESeries series);

// How far a standard value lies from the value, as an exact share of the value (0.01 is 1%):
// positive above it. SignedPercentText writes it.
[[nodiscard]] mpq_class ErrorShare(Milliohms standard, Milliohms value);

}  // namespace zorvane

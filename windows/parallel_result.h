#pragma once

#include <span>
#include <string>

namespace zorvane {

// RX of the parallel window: 1 / (1/R1 + 1/R2 + ...) over the entries that read as a resistance,
// in the letter notation to three significant figures ("3K2", "R333"), never finer than a
// milliohm. Entries that do not read are left out; a zero-ohm entry shorts the rest ("0R").
// Empty when no entry reads.
[[nodiscard]] std::string ParallelResultText(std::span<const std::string> entries);

}  // namespace zorvane

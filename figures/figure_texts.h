#pragma once

#include <gmpxx.h>

#include <string>

namespace zorvane {

// How figures worked out exactly are written for people: the command line prints these texts
// and the pages show them, so both say the same.

// The significant figures of an error in percent.
inline constexpr int kErrorFigures = 3;

// An error as a share of what was wanted (0.01 is 1%) written as a signed percentage in plain
// decimals with kErrorFigures significant figures, the last rounded from the exact share:
// "+2.2%", "-0.0125%", "+9,900%", "+0.000000188%". "+0%" only for an error of exactly 0, so an
// error too small to see in a few decimals is still shown with its own sign and figures.
[[nodiscard]] std::string SignedPercentText(const mpq_class& share);

// A value to `figures` significant figures in the same plain decimals, without a sign:
// "3.2971", "0.66", "1,320"; "0" for 0.
[[nodiscard]] std::string DecimalText(const mpq_class& value, int figures);

}  // namespace zorvane

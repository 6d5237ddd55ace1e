#pragma once

#include <optional>
#include <string_view>

#include "code_refused.h"
#include "milliohms.h"

namespace zorvane {

// What a typed value says.
struct ResistanceReading {
    double ohms = 0.0;               // the nearest double
    std::optional<Milliohms> exact;  // set when the value is a whole number of milliohms from 0
                                     // to 999 gigaohm
};

// Reads a resistance typed by a user, with blanks (spaces, tabs) allowed around it:
// - the letter notation: digits with one of R, K, M, G (any case) in place of the point ("4K7",
//   "R47", "0R", "1G5", "4m7");
// - or a decimal number with an optional "." and an optional scale letter after it, blanks
//   allowed between ("4.7k", "470", "2.2 M", ".47R", "10M");
// either followed by an optional unit "Ω" (U+03A9 or U+2126), "ohm" or "ohms" (any case).
// Before a unit a lower-case "m" is milli, as SI writes it ("10 mΩ", "4.7mohm"); without one it
// is mega in the letter notation ("4m7"), and a number ending in it ("10m") reads neither way.
// Signs and exponents ("1e3") are not read. The exact value comes from the decimal digits, never
// through a double. Nothing when the text is none of these or does not fit a double.
[[nodiscard]] std::optional<ResistanceReading> ReadResistance(std::string_view text);

// The exact value a typed resistance stands for. Throws CodeRefused saying how to write a value
// when the text is none (offering both readings of a number ending in a lower-case m), or that it
// is no whole number of milliohms up to 999 gigaohm.
[[nodiscard]] Milliohms ResistanceFromText(std::string_view text);

}  // namespace zorvane

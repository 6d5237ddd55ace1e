#pragma once

#include <string>
#include <string_view>

namespace zorvane {

// The result of reading a text as a number.
struct NumberRead {
    enum class Status { Ok, NotANumber, OutOfRange };

    Status status = Status::NotANumber;
    double value = 0.0;  // meaningful only when status is Ok
    // The number as typed in the plain form std::from_chars reads ("-3.3", "1.5e-3"), for
    // reading it exactly where a double would round it; meaningful only when status is Ok.
    std::string decimal;
};

// Reads a decimal number the way value texts are read: blanks (spaces only), an optional sign,
// digits with an optional "." and fraction, an optional exponent ("E" or "e", optional sign,
// digits), blanks, and nothing else. At least one digit or the point must come before the
// exponent; "." alone is 0 and an exponent without digits is exponent 0. The value is correctly
// rounded and "." is the decimal point whatever the locale. A value too small for a double reads
// as 0; one too large is OutOfRange.
[[nodiscard]] NumberRead ReadNumber(std::string_view text);

}  // namespace zorvane

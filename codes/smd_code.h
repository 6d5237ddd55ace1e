#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "code_refused.h"
#include "milliohms.h"

namespace zorvane {

// The markings printed on surface-mount resistors.
enum class SmdForm {
    ThreeDigit,     // two digits and a power of ten ("472"), or two digits with R as the point
    FourDigit,      // three digits and a power of ten ("4701"), or three digits with R as the point
    Eia96,          // the index of an E96 value, 01 to 96, and a multiplier letter ("01C")
    LetterNotation  // two digits and R, read as the letter notation of circuit diagrams ("47R")
};

// "3", "4", "eia96", "letter".
[[nodiscard]] std::string_view SmdFormName(SmdForm form);

// The form a name from SmdFormName stands for.
[[nodiscard]] std::optional<SmdForm> SmdFormNamed(std::string_view name);

// Another value the same marking reads as.
struct SmdAlternative {
    Milliohms value = 0;
    SmdForm form = SmdForm::LetterNotation;
};

struct SmdReading {
    Milliohms value = 0;
    SmdForm form = SmdForm::ThreeDigit;
    std::vector<SmdAlternative> alternatives;  // empty for a marking that reads one way
};

// Reads a marking; letters in any case. Two digits and a letter are EIA-96, where R (x0.01) and
// S (x0.1) and H (x10) are the other names of Y, X and B. Two digits and R read two ways: "47R" is
// 3.01 ohm in EIA-96, the reading given first, and 47 ohm in the letter notation, its
// alternative; where the index is no EIA-96 one ("00R", "97R") the letter notation is the only
// reading. Throws CodeRefused saying why a marking cannot be read.
[[nodiscard]] SmdReading ReadSmdCode(std::string_view code);

// "47R = 47 Ω in the letter notation": another reading as it is written beside the first.
[[nodiscard]] std::string AlternativeReadingText(const SmdAlternative& alternative);

// The marking of a value in one form, nothing when the form cannot show it exactly. Zero ohm is
// "000" and "0000"; EIA-96 writes x0.01, x0.1 and x10 as Y, X and B. Markings are written in
// the three digit forms only: nothing for the letter notation.
[[nodiscard]] std::optional<std::string> SmdMarking(Milliohms value, SmdForm form);

}  // namespace zorvane

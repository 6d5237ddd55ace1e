#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "code_refused.h"
#include "milliohms.h"

namespace zorvane {

// The markings printed on surface-mount resistors.
enum class SmdForm {
    ThreeDigit,  // two digits and a power of ten ("472"), or two digits with R as the point
    FourDigit,   // three digits and a power of ten ("4701"), or three digits with R as the point
    Eia96        // the index of an E96 value, 01 to 96, and a multiplier letter ("01C")
};

// "3", "4", "eia96".
[[nodiscard]] std::string_view SmdFormName(SmdForm form);

// The form a name from SmdFormName stands for.
[[nodiscard]] std::optional<SmdForm> SmdFormNamed(std::string_view name);

struct SmdReading {
    Milliohms value = 0;
    SmdForm form = SmdForm::ThreeDigit;
};

// Reads a marking; letters in any case. Two digits and a letter are EIA-96, where R (x0.01) and
// S (x0.1) and H (x10) are the other names of Y, X and B: "47R" is 3.01 ohm, not 47. Throws
// CodeRefused saying why a marking cannot be read.
[[nodiscard]] SmdReading ReadSmdCode(std::string_view code);

// The marking of a value in one form, nothing when the form cannot show it exactly. Zero ohm is
// "000" and "0000"; EIA-96 writes x0.01, x0.1 and x10 as Y, X and B.
[[nodiscard]] std::optional<std::string> SmdMarking(Milliohms value, SmdForm form);

}  // namespace zorvane

/*
 * Reads three- and four-character resistor markings into milliohms and writes values back as
 * markings. ReadSmdCode picks the reader by length and by which characters are digits, and the
 * readers throw CodeRefused for a code they cannot read. SmdMarking goes the other way and returns
 * nothing when a form cannot show the value exactly. Both directions share the E96 decade and the
 * letter table, so an EIA-96 index means the same in each.
 */
#include "smd_code.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <vector>

#include "e_series.h"
#include "letter_notation.h"
#include "significant_figures.h"

namespace zorvane {
namespace {

struct MultiplierLetter {
    char letter;
    int exponent;  // power of ten in ohms
};

// The first letter of each power is the one markings are written with.
constexpr std::array<MultiplierLetter, 12> kEia96Letters = {{
    {'Z', -3},
    {'Y', -2},
    {'R', -2},
    {'X', -1},
    {'S', -1},
    {'A', 0},
    {'B', 1},
    {'H', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
}};

constexpr int kMaxPowerDigit = 9;

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid.
[[nodiscard]] const std::vector<int>& E96Decade() {
    static const std::vector<int> decade = DecadeValues(ESeries::E96);
    return decade;
}

[[nodiscard]] std::string Quoted(std::string_view code) {
    return "\"" + std::string(code) + "\"";
}

// The 3 added to the exponent turns ohms into milliohms. ReadDigitCode passes a power of 0 to 9,
// so its largest result is 999 × 10^12, which equals kMaxMilliohms.
[[nodiscard]] Milliohms Scaled(std::int64_t digits, int ohmExponent) {
    const int exponent = ohmExponent + 3;
    return exponent >= 0 ? digits * PowerOfTen(exponent) : digits / PowerOfTen(-exponent);
}

// The first two characters must already be known to be digits; ReadSmdCode checks that before this
// is reached.
[[nodiscard]] int IndexOf(std::string_view code) {
    return (code[0] - '0') * 10 + (code[1] - '0');
}

[[nodiscard]] bool IsEia96Index(std::string_view code) {
    const int index = IndexOf(code);
    return index >= 1 && index <= 96;
}

[[nodiscard]] SmdReading ReadEia96(std::string_view code) {
    const int index = IndexOf(code);
    if (!IsEia96Index(code)) {
        throw CodeRefused("The EIA-96 code " + Quoted(code) + " has the index " +
                          std::string(code.substr(0, 2)) + ", but the indices run from 01 to 96.");
    }
    const char letter = Upper(code[2]);
    const auto found = std::find_if(kEia96Letters.begin(), kEia96Letters.end(),
                                    [letter](const auto& entry) { return entry.letter == letter; });
    if (found == kEia96Letters.end()) {
        throw CodeRefused("The EIA-96 code " + Quoted(code) + " ends in " + std::string(1, letter) +
                          ", which is no multiplier letter (Z, Y or R, X or S, A, B or H, C, D, "
                          "E, F).");
    }
    // Indices count from 1, the vector from 0: "68X" takes element 67, which is 499, and X makes
    // it 49.9 ohm, or 49900 milliohms.
    const int digits = E96Decade()[static_cast<std::size_t>(index - 1)];
    // x0.001 on three digits stays whole in milliohms.
    return SmdReading{digits * PowerOfTen(found->exponent + 3), SmdForm::Eia96, {}};
}

// Digits with R as the point: "4R7", "R47", "0R10".
[[nodiscard]] Milliohms ReadPointCode(std::string_view code) {
    Milliohms whole = 0;
    Milliohms fraction = 0;
    int fractionDigits = 0;
    bool afterPoint = false;
    for (const char c : code) {
        if (Upper(c) == 'R') {
            afterPoint = true;
        } else if (afterPoint) {
            fraction = fraction * 10 + (c - '0');
            ++fractionDigits;
        } else {
            whole = whole * 10 + (c - '0');
        }
    }
    // "4R7" gives 4 * 1000 + 7 * 10^2 = 4700, and "0R10" gives 0 + 10 * 10^1 = 100. Four
    // characters with one R leave at most three fraction digits, so the exponent cannot go below
    // 0. The caller has to rule out other characters and a second R first.
    return whole * kMilliohmsPerOhm + fraction * PowerOfTen(3 - fractionDigits);
}

[[nodiscard]] SmdReading ReadDigitCode(std::string_view code) {
    const SmdForm form = code.size() == 3 ? SmdForm::ThreeDigit : SmdForm::FourDigit;
    const auto points =
        std::count_if(code.begin(), code.end(), [](char c) { return Upper(c) == 'R'; });
    for (const char c : code) {
        if (!IsDigit(c) && Upper(c) != 'R') {
            throw CodeRefused("The SMD code " + Quoted(code) + " holds " + std::string(1, c) +
                              "; codes of " + std::to_string(code.size()) +
                              " characters hold digits and at most one R.");
        }
    }
    if (points > 1) {
        throw CodeRefused("The SMD code " + Quoted(code) +
                          " holds more than one R, but R stands for the one decimal point.");
    }
    if (points == 1) {
        return SmdReading{ReadPointCode(code), form, {}};
    }
    // The last digit is the power of ten and the ones before it are the figures: "472" is 47 ×
    // 10^2 ohm.
    std::int64_t digits = 0;
    for (const char c : code.substr(0, code.size() - 1)) {
        digits = digits * 10 + (c - '0');
    }
    return SmdReading{Scaled(digits, code.back() - '0'), form, {}};
}

[[nodiscard]] std::string DigitsText(std::int64_t digits, std::size_t width) {
    std::string text = std::to_string(digits);
    // std::min keeps the unsigned subtraction from wrapping when the text is already wider than
    // asked. With width 2, 5 becomes "05".
    text.insert(0, width - std::min(width, text.size()), '0');
    return text;
}

// `figures` digits with R as the point, for values below 10^(figures - 1) ohm.
[[nodiscard]] std::optional<std::string> PointMarking(Milliohms value, int figures) {
    // Tries the longest whole part first, so the first that fits has exactly wholeDigits digits.
    // For 4700 milliohms with 3 figures, two whole digits fail as 4 is below 10; one fits, leaving
    // two fraction digits, and 700 / 10 gives "4R70".
    for (int wholeDigits = figures - 1; wholeDigits >= 0; --wholeDigits) {
        const int fractionDigits = figures - wholeDigits;
        if (fractionDigits > 3) {
            break;
        }
        const Milliohms step = PowerOfTen(3 - fractionDigits);
        const Milliohms whole = value / kMilliohmsPerOhm;
        const bool fits = wholeDigits == 0 ? whole == 0 : whole >= PowerOfTen(wholeDigits - 1);
        if (!fits) {
            continue;
        }
        // A remainder means the value is finer than the last fraction digit, and a marking would
        // have to round it.
        if (value % step != 0) {
            return std::nullopt;
        }
        const std::string wholeText = wholeDigits == 0 ? "" : std::to_string(whole);
        return wholeText + "R" +
               DigitsText(value % kMilliohmsPerOhm / step,
                          static_cast<std::size_t>(fractionDigits));
    }
    return std::nullopt;
}

// The digit forms: the digits and a power of ten from 10 ohm (3 characters) or 100 ohm (4) up,
// R as the point below.
[[nodiscard]] std::optional<std::string> DigitMarking(Milliohms value, int figures) {
    // Zero has no leading figure to split off, so it is written as all zeros: "000" or "0000".
    if (value == 0) {
        return std::string(static_cast<std::size_t>(figures + 1), '0');
    }
    // The limit is 10 ohm for 2 figures and 100 ohm for 3. From there up the exponent in milliohms
    // is at least 3, so the power digit below cannot turn negative.
    if (value < PowerOfTen(figures - 1) * kMilliohmsPerOhm) {
        // Below 1 ohm four-character markings keep a leading 0 before R when it fits ("0R10").
        if (figures == 3 && value < kMilliohmsPerOhm && value % 10 == 0) {
            return "0R" + DigitsText(value / 10, 2);
        }
        return PointMarking(value, figures);
    }
    const auto digits = ExactSignificand(value, figures);
    // The power has a single character: 100 gigaohm in the three-character form would need 10 ×
    // 10^10 and gets no marking.
    if (!digits || digits->exponent - 3 > kMaxPowerDigit) {
        return std::nullopt;
    }
    return std::to_string(digits->digits) + static_cast<char>('0' + digits->exponent - 3);
}

[[nodiscard]] std::optional<std::string> Eia96Marking(Milliohms value) {
    if (value == 0) {
        return std::nullopt;
    }
    // 4.99 kilohm is 499 × 10^4 milliohms; 499 is the 68th E96 value and the power in ohms is 1,
    // so the marking is "68B".
    const auto digits = ExactSignificand(value, 3);
    if (!digits) {
        return std::nullopt;
    }
    const auto& decade = E96Decade();
    const auto found = std::find(decade.begin(), decade.end(), static_cast<int>(digits->digits));
    if (found == decade.end()) {
        return std::nullopt;
    }
    const int exponent = digits->exponent - 3;
    // The search stops at the first entry for the power, so the order of kEia96Letters decides
    // between Y and R, X and S, and B and H.
    const auto letter =
        std::find_if(kEia96Letters.begin(), kEia96Letters.end(),
                     [exponent](const auto& entry) { return entry.exponent == exponent; });
    if (letter == kEia96Letters.end()) {
        return std::nullopt;
    }
    return DigitsText(found - decade.begin() + 1, 2) + letter->letter;
}

}  // namespace

std::string_view SmdFormName(SmdForm form) {
    switch (form) {
        case SmdForm::ThreeDigit:
            return "3";
        case SmdForm::FourDigit:
            return "4";
        case SmdForm::Eia96:
            return "eia96";
        case SmdForm::LetterNotation:
            break;
    }
    return "letter";
}

std::optional<SmdForm> SmdFormNamed(std::string_view name) {
    // Compares with what SmdFormName returns, so the two cannot drift apart. The match is
    // case-sensitive: "EIA96" names no form.
    for (const SmdForm form :
         {SmdForm::ThreeDigit, SmdForm::FourDigit, SmdForm::Eia96, SmdForm::LetterNotation}) {
        if (SmdFormName(form) == name) {
            return form;
        }
    }
    return std::nullopt;
}

SmdReading ReadSmdCode(std::string_view code) {
    if (code.size() != 3 && code.size() != 4) {
        throw CodeRefused(
            code.empty() ? std::string("The SMD code is empty; a code has 3 or 4 characters.")
                         : "The SMD code " + Quoted(code) + " has " + std::to_string(code.size()) +
                               " characters; a code has 3 or 4.");
    }
    // Two digits and a letter is the EIA-96 shape. "4R7" and "R47" have a non-digit among the
    // first two characters and go on to ReadDigitCode.
    if (code.size() == 3 && IsDigit(code[0]) && IsDigit(code[1]) && !IsDigit(code[2])) {
        if (Upper(code[2]) != 'R') {
            return ReadEia96(code);
        }
        // Two digits before R can be read two ways: "47R" is 301 × 0.01 = 3.01 ohm in EIA-96 and
        // 47 ohm in the letter notation. EIA-96 is the main reading and the other becomes an
        // alternative.
        const SmdAlternative letter{IndexOf(code) * kMilliohmsPerOhm, SmdForm::LetterNotation};
        // "00R" and "97R" have no EIA-96 index, so the letter notation is their one reading
        // instead of a refusal.
        if (!IsEia96Index(code)) {
            return SmdReading{letter.value, letter.form, {}};
        }
        SmdReading reading = ReadEia96(code);
        // "01R" is 100 × 0.01 = 1 ohm either way, so there is no second value to offer.
        if (reading.value != letter.value) {
            reading.alternatives.push_back(letter);
        }
        return reading;
    }
    return ReadDigitCode(code);
}

std::string AlternativeReadingText(const SmdAlternative& alternative) {
    return LetterNotation(alternative.value) + " = " + SpokenValue(alternative.value) +
           " in the letter notation";
}

std::optional<std::string> SmdMarking(Milliohms value, SmdForm form) {
    // Checked before any form is tried, because the helpers split values by digit count and expect
    // none below zero.
    if (value < 0 || value > kMaxMilliohms) {
        return std::nullopt;
    }
    switch (form) {
        case SmdForm::ThreeDigit:
            return DigitMarking(value, 2);
        case SmdForm::FourDigit:
            return DigitMarking(value, 3);
        case SmdForm::Eia96:
            return Eia96Marking(value);
        case SmdForm::LetterNotation:
            break;
    }
    return std::nullopt;
}

}  // namespace zorvane

#include "resistance_reading.h"

#include <array>
#include <charconv>
#include <string>
#include <system_error>

namespace zorvane {
namespace {

[[nodiscard]] bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

[[nodiscard]] bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

[[nodiscard]] char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// The power of ten a scale letter stands for, in ohms; -1 for no scale letter.
[[nodiscard]] int ScaleOf(char c) {
    switch (Lower(c)) {
        case 'r':
            return 0;
        case 'k':
            return 3;
        case 'm':
            return 6;
        case 'g':
            return 9;
        default:
            return -1;
    }
}

// Reads the characters the text goes on with, one step at a time.
class Cursor {
  public:
    explicit Cursor(std::string_view text) : mText(text) {}

    [[nodiscard]] bool AtEnd() const { return mPos == mText.size(); }
    [[nodiscard]] char Peek() const { return AtEnd() ? '\0' : mText[mPos]; }
    char Take() { return mText[mPos++]; }
    [[nodiscard]] std::size_t Position() const { return mPos; }
    [[nodiscard]] std::string_view Since(std::size_t start) const {
        return mText.substr(start, mPos - start);
    }

    std::string TakeDigits() {
        std::string digits;
        while (IsDigit(Peek())) {
            digits += Take();
        }
        return digits;
    }

    void SkipBlanks() {
        while (IsBlank(Peek())) {
            ++mPos;
        }
    }

    // Takes the text when it comes next, in any letter case.
    bool TakeWord(std::string_view word) {
        if (mText.size() - mPos < word.size()) {
            return false;
        }
        for (std::size_t i = 0; i < word.size(); ++i) {
            if (Lower(mText[mPos + i]) != word[i]) {
                return false;
            }
        }
        mPos += word.size();
        return true;
    }

  private:
    std::string_view mText;
    std::size_t mPos = 0;
};

// The power of ten of milli, which a lower-case m stands for before a unit.
constexpr int kMilli = -3;

// The value as decimal digits and a power of ten in ohms: digits × 10^exponent.
struct DecimalValue {
    std::string digits;
    int exponent = 0;
    std::string number;           // the number as typed, without its scale letter
    bool lowerM = false;          // the scale letter is a lower-case m
    bool letterNotation = false;  // the letter stands for the point, digits after it ("4m7")
};

[[nodiscard]] std::optional<DecimalValue> ReadValue(Cursor& cursor) {
    const std::size_t start = cursor.Position();
    std::string whole = cursor.TakeDigits();
    std::string fraction;
    std::string number;
    char letter = '\0';
    bool inPlaceOfPoint = false;
    if (cursor.Peek() == '.') {
        cursor.Take();
        fraction = cursor.TakeDigits();
        number = cursor.Since(start);
        cursor.SkipBlanks();
    } else if (ScaleOf(cursor.Peek()) >= 0) {
        // Letter notation: the letter stands for the point, digits may follow.
        number = cursor.Since(start);
        letter = cursor.Take();
        fraction = cursor.TakeDigits();
        inPlaceOfPoint = !fraction.empty();
    } else {
        number = cursor.Since(start);
        cursor.SkipBlanks();
    }
    if (letter == '\0' && ScaleOf(cursor.Peek()) >= 0) {
        letter = cursor.Take();
    }
    if (whole.empty() && fraction.empty()) {
        return std::nullopt;
    }
    const int scale = letter == '\0' ? 0 : ScaleOf(letter);
    return DecimalValue{whole + fraction, scale - static_cast<int>(fraction.size()), number,
                        letter == 'm', inPlaceOfPoint};
}

// Takes a unit when one comes next; whether one came.
bool TakeUnit(Cursor& cursor) {
    // "Ω" as the Greek capital omega and as the ohm sign, in UTF-8.
    for (const std::string_view unit : {"ohms", "ohm", "\xCE\xA9", "\xE2\x84\xA6"}) {
        if (cursor.TakeWord(unit)) {
            return true;
        }
    }
    return false;
}

// digits × 10^(exponent + 3) as whole milliohms, when it is one and no more than 999 gigaohm.
[[nodiscard]] std::optional<Milliohms> ExactMilliohms(const DecimalValue& value) {
    std::string digits = value.digits;
    const auto first = digits.find_first_not_of('0');
    digits = first == std::string::npos ? std::string("0") : digits.substr(first);
    const int shift = value.exponent + 3;
    if (shift < 0) {
        const auto cut = static_cast<std::size_t>(-shift);
        if (digits == "0") {
            return 0;
        }
        if (digits.size() <= cut ||
            digits.find_first_not_of('0', digits.size() - cut) != std::string::npos) {
            return std::nullopt;
        }
        digits.resize(digits.size() - cut);
    } else if (digits != "0") {
        digits.append(static_cast<std::size_t>(shift), '0');
    }
    // 999 gigaohm has 15 digits in milliohms.
    if (digits.size() > 15) {
        return std::nullopt;
    }
    Milliohms milliohms = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), milliohms);
    if (milliohms > kMaxMilliohms) {
        return std::nullopt;
    }
    return milliohms;
}

[[nodiscard]] std::optional<double> NearestDouble(const DecimalValue& value) {
    const std::string text = value.digits + "e" + std::to_string(value.exponent);
    double ohms = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), ohms);
    if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return ohms;
}

// What a text says: a reading, or a number with a lower-case m that could be mega or milli.
struct Parsed {
    std::optional<ResistanceReading> reading;
    std::optional<std::string> megaOrMilli;  // the number before the m
};

[[nodiscard]] Parsed Parse(std::string_view text) {
    Cursor cursor(text);
    cursor.SkipBlanks();
    auto value = ReadValue(cursor);
    if (!value) {
        return {};
    }
    cursor.SkipBlanks();
    const bool unit = TakeUnit(cursor);
    cursor.SkipBlanks();
    if (!cursor.AtEnd()) {
        return {};
    }
    if (value->lowerM && unit) {
        // SI writes milliohm "mΩ"; the m of the letter notation is written with no unit after.
        value->exponent += kMilli - ScaleOf('m');
    } else if (value->lowerM && !value->letterNotation) {
        return {std::nullopt, value->number};
    }
    const auto ohms = NearestDouble(*value);
    if (!ohms) {
        return {};
    }
    return {ResistanceReading{*ohms, ExactMilliohms(*value)}, std::nullopt};
}

}  // namespace

std::optional<ResistanceReading> ReadResistance(std::string_view text) {
    return Parse(text).reading;
}

Milliohms ResistanceFromText(std::string_view text) {
    const Parsed parsed = Parse(text);
    const auto& reading = parsed.reading;
    const std::string quoted = "\"" + std::string(text) + "\"";
    if (parsed.megaOrMilli) {
        const std::string& number = *parsed.megaOrMilli;
        throw CodeRefused(quoted + " could be mega or milli: write " + number + "M for megohm or " +
                          number + " mΩ for milliohm.");
    }
    if (!reading) {
        throw CodeRefused(quoted + " is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.");
    }
    if (!reading->exact) {
        throw CodeRefused(quoted + " is not a whole number of milliohms from 0 to 999 gigaohm.");
    }
    return *reading->exact;
}

}  // namespace zorvane

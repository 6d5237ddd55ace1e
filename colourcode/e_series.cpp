#include "e_series.h"

#include <cstddef>

#include "e24_values.h"

namespace zorvane {
namespace {

// IEC 60063 E192 in one decade. The standard's table is the source, not a formula: 920, for
// one, is not the rounded power of ten (919).
constexpr std::array<int, 192> kE192 = {
    100, 101, 102, 104, 105, 106, 107, 109, 110, 111, 113, 114, 115, 117, 118, 120, 121, 123,
    124, 126, 127, 129, 130, 132, 133, 135, 137, 138, 140, 142, 143, 145, 147, 149, 150, 152,
    154, 156, 158, 160, 162, 164, 165, 167, 169, 172, 174, 176, 178, 180, 182, 184, 187, 189,
    191, 193, 196, 198, 200, 203, 205, 208, 210, 213, 215, 218, 221, 223, 226, 229, 232, 234,
    237, 240, 243, 246, 249, 252, 255, 258, 261, 264, 267, 271, 274, 277, 280, 284, 287, 291,
    294, 298, 301, 305, 309, 312, 316, 320, 324, 328, 332, 336, 340, 344, 348, 352, 357, 361,
    365, 370, 374, 379, 383, 388, 392, 397, 402, 407, 412, 417, 422, 427, 432, 437, 442, 448,
    453, 459, 464, 470, 475, 481, 487, 493, 499, 505, 511, 517, 523, 530, 536, 542, 549, 556,
    562, 569, 576, 583, 590, 597, 604, 612, 619, 626, 634, 642, 649, 657, 665, 673, 681, 690,
    698, 706, 715, 723, 732, 741, 750, 759, 768, 777, 787, 796, 806, 816, 825, 835, 845, 856,
    866, 876, 887, 898, 909, 920, 931, 942, 953, 965, 976, 988,
};

// How each decade writes a three-digit series value with the digits a, b and c.
constexpr std::array<std::string_view, 7> kThreeDigitPatterns = {"aRbc", "abRc", "abcR", "aKbc",
                                                                 "abKc", "abcK", "aMbc"};

// The decades run out below 10 megohm; the list closes with the first value of the next one.
constexpr std::string_view kClosingValue = "10M";

// IEC 60063 builds each series from every second value of the next finer one: E12, E6 and E3
// take every second, fourth and eighth value of E24, E96 and E48 of E192.
[[nodiscard]] std::size_t Step(ESeries series) {
    switch (series) {
        case ESeries::E3:
            return 8;
        case ESeries::E6:
        case ESeries::E48:
            return 4;
        case ESeries::E12:
        case ESeries::E96:
            return 2;
        case ESeries::E24:
        case ESeries::E192:
            break;
    }
    return 1;
}

[[nodiscard]] std::string ThreeDigitText(int value, std::string_view pattern) {
    std::string text;
    for (const char c : pattern) {
        if (c == 'a') {
            text += static_cast<char>('0' + value / 100);
        } else if (c == 'b') {
            text += static_cast<char>('0' + value / 10 % 10);
        } else if (c == 'c') {
            text += static_cast<char>('0' + value % 10);
        } else {
            text += c;
        }
    }
    return text;
}

[[nodiscard]] std::vector<std::string> TwoDigitValues(std::size_t step) {
    const auto& e24 = E24Values();
    std::vector<std::string> values;
    // A decade holds 24 values, a multiple of every step, so stepping through the whole list
    // starts each decade at its first value.
    for (std::size_t i = 0; i + 1 < e24.size(); i += step) {
        values.emplace_back(e24[i]);
    }
    values.emplace_back(e24.back());
    return values;
}

[[nodiscard]] std::vector<std::string> ThreeDigitValues(std::size_t step) {
    std::vector<std::string> values;
    for (const std::string_view pattern : kThreeDigitPatterns) {
        for (std::size_t i = 0; i < kE192.size(); i += step) {
            values.push_back(ThreeDigitText(kE192[i], pattern));
        }
    }
    values.emplace_back(kClosingValue);
    return values;
}

}  // namespace

std::string_view SeriesName(ESeries series) {
    switch (series) {
        case ESeries::E3:
            return "E3";
        case ESeries::E6:
            return "E6";
        case ESeries::E12:
            return "E12";
        case ESeries::E24:
            return "E24";
        case ESeries::E48:
            return "E48";
        case ESeries::E96:
            return "E96";
        case ESeries::E192:
            break;
    }
    return "E192";
}

std::optional<ESeries> SeriesNamed(std::string_view name) {
    for (const ESeries series : kAllESeries) {
        if (SeriesName(series) == name) {
            return series;
        }
    }
    return std::nullopt;
}

int SignificantFigures(ESeries series) {
    switch (series) {
        case ESeries::E3:
        case ESeries::E6:
        case ESeries::E12:
        case ESeries::E24:
            return 2;
        case ESeries::E48:
        case ESeries::E96:
        case ESeries::E192:
            break;
    }
    return 3;
}

std::vector<std::string> SeriesValues(ESeries series) {
    if (SignificantFigures(series) == 2) {
        return TwoDigitValues(Step(series));
    }
    return ThreeDigitValues(Step(series));
}

std::vector<int> DecadeValues(ESeries series) {
    const std::size_t step = Step(series);
    std::vector<int> values;
    if (SignificantFigures(series) == 2) {
        for (std::size_t i = 0; i < kE24Decade.size(); i += step) {
            values.push_back(kE24Decade[i]);
        }
        return values;
    }
    for (std::size_t i = 0; i < kE192.size(); i += step) {
        values.push_back(kE192[i]);
    }
    return values;
}

}  // namespace zorvane

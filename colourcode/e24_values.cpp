/*
 * Builds the value texts at compile time, so handing out the list allocates nothing. MakeTexts
 * expands each pattern with each decade value into fixed character buffers, and MakeViews wraps
 * those buffers as string views. The views point into kTexts, which therefore has to stay a
 * namespace-scope constant.
 */
#include "e24_values.h"

namespace zorvane {
namespace {

// How each decade writes a series value with digits a and b.
constexpr std::array<std::string_view, 7> kRowPatterns = {"aRb", "abR",  "ab0R", "aKb",
                                                          "abK", "ab0K", "aMb"};

// The decades run out at 9M1; the list closes with the first value of the next one.
constexpr std::string_view kClosingValue = "10M";

// Four characters fit the longest pattern, such as "ab0R"; length marks where shorter texts like
// "1R0" end.
struct ValueText {
    std::array<char, 4> chars{};
    std::size_t length = 0;
};

constexpr std::array<ValueText, kE24Count> MakeTexts() {
    std::array<ValueText, kE24Count> texts{};
    std::size_t next = 0;
    const auto append = [&texts, &next](char c) {
        ValueText& text = texts[next];
        text.chars[text.length++] = c;
    };
    // Patterns form the outer loop, which keeps the list ascending: "1R0" to "9R1", then "10R".
    // With 47, "aKb" becomes "4K7".
    for (const std::string_view pattern : kRowPatterns) {
        for (const int value : kE24Decade) {
            for (const char c : pattern) {
                if (c == 'a') {
                    append(static_cast<char>('0' + value / 10));
                } else if (c == 'b') {
                    append(static_cast<char>('0' + value % 10));
                } else {
                    append(c);
                }
            }
            ++next;
        }
    }
    for (const char c : kClosingValue) {
        append(c);
    }
    return texts;
}

constexpr std::array<ValueText, kE24Count> kTexts = MakeTexts();

constexpr std::array<std::string_view, kE24Count> MakeViews() {
    std::array<std::string_view, kE24Count> views{};
    for (std::size_t i = 0; i < kE24Count; ++i) {
        views[i] = std::string_view(kTexts[i].chars.data(), kTexts[i].length);
    }
    return views;
}

constexpr std::array<std::string_view, kE24Count> kViews = MakeViews();

// 7 patterns x 24 values + the closing one = 169.
static_assert(kRowPatterns.size() * kE24Decade.size() + 1 == kE24Count);

}  // namespace

const std::array<std::string_view, kE24Count>& E24Values() {
    return kViews;
}

}  // namespace zorvane

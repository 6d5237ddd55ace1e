/*
 * Copies the text and shifts bytes from 'A' to 'Z' by 32, leaving all others, UTF-8 sequences
 * included, unchanged.
 */
#include "ascii_case.h"

#include <algorithm>

namespace zorvane {

std::string AsciiLowerCase(std::string_view text) {
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) {
        return c >= 'A' && c <= 'Z' ? static_cast<char>(c + ('a' - 'A')) : c;
    });
    return lower;
}

}  // namespace zorvane

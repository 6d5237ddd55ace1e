/*
 * Tests characters against a fixed, case-sensitive set, so 4K7 passes whole while 4k7 comes out as
 * 47.
 */
#include "value_filter.h"

namespace zorvane {

bool AllowedChar(char ch) {
    return kAllowedChars.find(ch) != std::string_view::npos;
}

std::string FilterValue(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    for (const char ch : text) {
        if (AllowedChar(ch)) {
            result.push_back(ch);
        }
    }
    return result;
}

}  // namespace zorvane

// Any bytes as outside text: a quotation holds no control character and only well-formed UTF-8,
// shows at most the characters it may, and text with nothing to escape passes WithoutControls
// unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "outside_text.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// Checked here on its own terms, not through the code under test: well-formed UTF-8 (no
// overlong forms, no surrogates, nothing above U+10FFFF) with no C0, DEL or C1 control.
[[nodiscard]] bool IsSafeUtf8(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t size = 0;
        std::uint32_t point = 0;
        if (lead < 0x80) {
            size = 1;
            point = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            size = 2;
            point = lead & 0x1Fu;
        } else if ((lead & 0xF0) == 0xE0) {
            size = 3;
            point = lead & 0x0Fu;
        } else if ((lead & 0xF8) == 0xF0) {
            size = 4;
            point = lead & 0x07u;
        } else {
            return false;
        }
        if (i + size > text.size()) {
            return false;
        }
        for (std::size_t k = 1; k < size; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3Fu);
        }
        const std::uint32_t smallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < smallest[size] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF)) {
            return false;
        }
        if (point < 0x20 || (point >= 0x7F && point <= 0x9F)) {
            return false;
        }
        i += size;
    }
    return true;
}

[[nodiscard]] std::size_t Characters(std::string_view text) {
    std::size_t count = 0;
    for (const char c : text) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string quoted = Quoted(text);
    Check(IsSafeUtf8(quoted));
    Check(quoted.size() >= 2 && quoted.front() == '"' && quoted.back() == '"');
    // Each character shows as at most four escapes ("\xf4" ...) of four characters.
    Check(Characters(quoted) <= 2 + 16 * kMostQuotedCharacters + 3);
    const std::string plain = WithoutControls(text);
    Check(IsSafeUtf8(plain));
    if (IsSafeUtf8(text)) {
        Check(plain == text);
    }
    Check(text.empty() || FirstCharacterSize(text) >= 1);
    return 0;
}

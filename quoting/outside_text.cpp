#include "outside_text.h"

#include <array>

namespace zorvane {
namespace {

[[nodiscard]] unsigned char Byte(char c) {
    return static_cast<unsigned char>(c);
}

[[nodiscard]] bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// The size of a well-formed UTF-8 sequence at the start of the text (no overlong forms, no
// surrogates, nothing above U+10FFFF); 0 when it starts with none.
[[nodiscard]] std::size_t SequenceSize(std::string_view text) {
    const unsigned char lead = Byte(text[0]);
    if (lead < 0x80) {
        return 1;
    }
    std::size_t size = 0;
    // The first continuation byte's range depends on the lead byte.
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        size = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        size = 3;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        size = 4;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return 0;
    }
    if (text.size() < size || Byte(text[1]) < low || Byte(text[1]) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < size; ++i) {
        if (!IsContinuation(Byte(text[i]))) {
            return 0;
        }
    }
    return size;
}

// C0 controls, DEL, and the C1 controls U+0080 to U+009F (UTF-8 C2 80 to C2 9F).
[[nodiscard]] bool IsControl(std::string_view character) {
    const unsigned char lead = Byte(character[0]);
    if (character.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    return character.size() == 2 && lead == 0xC2 && Byte(character[1]) < 0xA0;
}

void AppendEscapes(std::string& out, std::string_view bytes) {
    constexpr std::array<char, 16> kHex = {'0', '1', '2', '3', '4', '5', '6', '7',
                                           '8', '9', 'a', 'b', 'c', 'd', 'e', 'f'};
    for (const char c : bytes) {
        out += "\\x";
        out += kHex[Byte(c) >> 4];
        out += kHex[Byte(c) & 0x0F];
    }
}

// Hands each character of the text to `write` with whether it must be escaped, up to `limit`
// characters; whether the text was cut there.
template <typename Write>
bool ForEachCharacter(std::string_view text, std::size_t limit, Write write) {
    std::size_t written = 0;
    while (!text.empty()) {
        if (written == limit) {
            return true;
        }
        const std::size_t size = SequenceSize(text);
        const std::string_view character = text.substr(0, size == 0 ? 1 : size);
        write(character, size == 0 || IsControl(character));
        text.remove_prefix(character.size());
        ++written;
    }
    return false;
}

}  // namespace

std::string Quoted(std::string_view text) {
    std::string out = "\"";
    const bool cut =
        ForEachCharacter(text, kMostQuotedCharacters, [&out](std::string_view c, bool escape) {
            if (escape) {
                AppendEscapes(out, c);
            } else if (c == "\\" || c == "\"") {
                out += '\\';
                out += c;
            } else {
                out += c;
            }
        });
    if (cut) {
        out += "...";
    }
    return out + "\"";
}

std::string Unquoted(std::string_view text) {
    std::string out;
    const bool cut =
        ForEachCharacter(text, kMostQuotedCharacters, [&out](std::string_view c, bool escape) {
            if (escape) {
                AppendEscapes(out, c);
            } else {
                out += c;
            }
        });
    return cut ? out + "..." : out;
}

std::string WithoutControls(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    ForEachCharacter(text, text.size(), [&out](std::string_view c, bool escape) {
        if (escape) {
            AppendEscapes(out, c);
        } else {
            out += c;
        }
    });
    return out;
}

std::size_t FirstCharacterSize(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const std::size_t size = SequenceSize(text);
    return size == 0 ? 1 : size;
}

}  // namespace zorvane

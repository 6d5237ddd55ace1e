#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zorvane {

// Text that came from outside (an argument, a line of a file, a file name) may hold control
// characters that drive a terminal (ESC, BEL, the C1 controls) and bytes that are not UTF-8.
// Shown in a message, such characters are written as escapes of their bytes: "\x1b", "\x07",
// "\xc2\x9b", "\xff".

// The most characters of outside text a quotation shows before it is cut with "...".
inline constexpr std::size_t kMostQuotedCharacters = 60;

// The text in double quotes, escaped as above, with "\\" for a backslash and "\"" for a double
// quote, and cut after kMostQuotedCharacters characters (an escaped byte counts as one) with
// "...": "4K7" gives "\"4K7\"".
[[nodiscard]] std::string Quoted(std::string_view text);

// The text as Quoted shows it, escaped and cut, but without the quotes and with backslashes and
// double quotes as they are: for a file name before ": reason", or a value the window's own
// message begins with.
[[nodiscard]] std::string Unquoted(std::string_view text);

// The text with its control characters (line feeds too) and bytes that are not UTF-8 escaped,
// everything else as it is, uncut: for a message as a last guard before it is written.
[[nodiscard]] std::string WithoutControls(std::string_view text);

// How many bytes the first character of the text takes: its UTF-8 sequence, or 1 for a byte that
// begins none. 0 for empty text.
[[nodiscard]] std::size_t FirstCharacterSize(std::string_view text);

}  // namespace zorvane

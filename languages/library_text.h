#pragma once

#include <QString>
#include <string>

namespace zorvane {

// A text of the libraries (UTF-8 English, as the command line prints it) in the windows'
// language. A text of LibraryTexts is looked up whole; one made from a pattern there ("Band %1 is
// %2, ...") is translated through the pattern, and its changing parts in turn. What no entry
// matches stays English, which is also all it does without a translation installed.
[[nodiscard]] QString LibraryText(const std::string& english);
[[nodiscard]] QString LibraryText(const QString& english);

}  // namespace zorvane

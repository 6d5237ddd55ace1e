#pragma once

#include <span>

namespace zorvane {

// The English texts of the libraries that the windows show, for the translation tools and for
// LibraryText. A "%1" stands for a part of the text that changes (a value, a colour word), which
// is itself translated when a text of this list matches it.
[[nodiscard]] std::span<const char* const> LibraryTexts();

}  // namespace zorvane

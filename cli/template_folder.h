#pragma once

#include <filesystem>

namespace zorvane {

inline constexpr const char* kTemplatesVariable = "ZORVANE_TEMPLATES";

// Where the six template pictures are read when --templates is not given, first match winning:
// the folder in $ZORVANE_TEMPLATES when it is set and not empty; the installed folder
// (share/zorvane beside the executable's bin folder) when it exists; the folder the build drew
// them into.
[[nodiscard]] std::filesystem::path DefaultTemplateFolder();

}  // namespace zorvane

#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

#include "raster.h"

namespace zorvane::templates {

// One of the six pictures the program reads from its working folder.
struct TemplateFile {
    std::string_view name;
    Raster picture;
};

// The two bodies (299 by 67), the two band pictures for slots 3 and 4 (14 by 46, drawn at
// 139,11 and 162,11) and the two for slot 5 (10 by 61, drawn at 203,3).
[[nodiscard]] std::vector<TemplateFile> DrawTemplateFiles();

// Makes the folder if needed and writes the six files into it as 24-bit BMPs.
void WriteTemplateFiles(const std::filesystem::path& folder);

}  // namespace zorvane::templates

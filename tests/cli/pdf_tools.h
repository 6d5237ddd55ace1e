#pragma once

#include <filesystem>
#include <string>

namespace zorvane {

// What poppler's pdfinfo and pdftotext say about a PDF file.
[[nodiscard]] int PdfPageCount(const std::filesystem::path& pdf);
// The text in the order it was drawn, label by label.
[[nodiscard]] std::string PdfText(const std::filesystem::path& pdf);

}  // namespace zorvane

/*
 * Runs poppler's tools through a shell pipe and hands back what they print: the page count picked
 * out of pdfinfo's report, the text whole from pdftotext.
 */
#include "pdf_tools.h"

#include <array>
#include <cstdio>
#include <memory>
#include <regex>
#include <stdexcept>

namespace zorvane {

namespace {

[[nodiscard]] std::string OutputOf(const std::string& command) {
    // The pipe is closed by pclose on leaving the function, also when append throws.
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) {
        throw std::runtime_error("cannot run " + command);
    }
    std::string output;
    std::array<char, 4096> buffer{};
    while (const std::size_t read = std::fread(buffer.data(), 1, buffer.size(), pipe.get())) {
        output.append(buffer.data(), read);
    }
    return output;
}

[[nodiscard]] std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

}  // namespace

int PdfPageCount(const std::filesystem::path& pdf) {
    const std::string info = OutputOf("pdfinfo " + Quoted(pdf) + " 2>/dev/null");
    std::smatch match;
    if (!std::regex_search(info, match, std::regex(R"(Pages:\s+(\d+))"))) {
        // Without a "Pages:" line, as when pdfinfo cannot read the file, the answer is -1, which
        // no real page count equals.
        return -1;
    }
    return std::stoi(match[1]);
}

std::string PdfText(const std::filesystem::path& pdf) {
    return OutputOf("pdftotext -raw " + Quoted(pdf) + " - 2>/dev/null");
}

}  // namespace zorvane

/*
 * Reads a whole file in blocks of 4096 bytes and turns a failed open or read into a FileError
 * carrying errno's text.
 */
#include "text_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

#include "file_error.h"

namespace zorvane {

std::string ReadTextFile(const std::string& path) {
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) {
        throw FileError(path, std::strerror(errno));
    }
    std::string text;
    char buffer[4096];
    std::size_t read = 0;
    // fread returns 0 at the end of the file and on failure alike, so ferror has to tell them
    // apart afterwards.
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        text.append(buffer, read);
    }
    // A folder opens, but reading it fails (EISDIR).
    if (std::ferror(file.get()) != 0) {
        throw FileError(path, std::strerror(errno));
    }
    return text;
}

}  // namespace zorvane

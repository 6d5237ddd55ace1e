/*
 * Loads a BMP by reading the whole file into memory before decoding it, and saves one by encoding
 * it fully before SaveFileBytes is given the target.
 */
#include "bmp_file.h"

#include <fstream>
#include <system_error>
#include <vector>

#include "bmp_reader.h"
#include "bmp_writer.h"
#include "file_save.h"
#include "platform_error.h"

namespace zorvane {

Bitmap LoadBmpFile(const std::filesystem::path& file, const std::string& nameForErrors) {
    std::error_code error;
    // Opening at the end lets tellg give the size, which is checked against the limit before the
    // buffer is allocated.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in || std::filesystem::is_directory(file, error)) {
        throw CannotOpenFile(nameForErrors);
    }
    const std::streamoff size = in.tellg();
    if (size < 0) {
        throw CannotOpenFile(nameForErrors);
    }
    if (static_cast<std::uintmax_t>(size) > kMaxBmpFileBytes) {
        throw BitmapNotValid();
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes.data()), size);
    // A file that shrank after it was measured gives a short read and is refused.
    if (!in || in.gcount() != size) {
        throw CannotOpenFile(nameForErrors);
    }
    return DecodeBmp(bytes);
}

void SaveBmpFile(const Bitmap& bitmap, const std::filesystem::path& target) {
    SaveFileBytes(EncodeBmp(bitmap), target);
}

}  // namespace zorvane

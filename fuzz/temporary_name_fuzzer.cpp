// Any file name found in an image folder: only this program's own temporary names give a
// process, and the process read is the one written in the name.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "temporary_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const auto owner = zorvane::TemporaryFileOwner(name);
    if (!owner) {
        return 0;
    }
    const std::string written = ".zorvane-" + std::to_string(*owner) + "-";
    if (*owner <= 0 || !name.starts_with(written) || !name.ends_with(".tmp") ||
        name.size() < written.size() + 5) {
        std::abort();
    }
    return 0;
}

#include "bmp_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstddef>
#include <fstream>
#include <system_error>
#include <vector>

#include "bmp_reader.h"
#include "bmp_writer.h"
#include "file_handle.h"
#include "platform_error.h"

namespace zorvane {

namespace {

constexpr int kTempNameAttempts = 100;

// A short name beside the target (a long target name must not make it too long) that no other
// save of this process uses; O_EXCL guards against files of other processes.
[[nodiscard]] std::filesystem::path TempPathFor(const std::filesystem::path& target) {
    static std::atomic<unsigned> counter{0};
    std::filesystem::path temp = target;
    temp.replace_filename(".zorvane-" + std::to_string(::getpid()) + "-" +
                          std::to_string(counter++) + ".tmp");
    return temp;
}

[[nodiscard]] bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

enum class TempWrite { Written, NameTaken, NotCreated, Failed };

[[nodiscard]] TempWrite WriteNewFile(const std::filesystem::path& temp,
                                     const std::vector<std::uint8_t>& bytes) {
    FileHandle file(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.Valid()) {
        return errno == EEXIST ? TempWrite::NameTaken : TempWrite::NotCreated;
    }
    if (WriteAll(file.Get(), bytes) && ::fsync(file.Get()) == 0 && file.Close()) {
        return TempWrite::Written;
    }
    return TempWrite::Failed;
}

// Makes the rename itself durable; a folder that cannot be synced still holds the file.
void SyncFolder(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.has_parent_path() ? file.parent_path() : ".";
    FileHandle handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (handle.Valid()) {
        ::fsync(handle.Get());
    }
}

}  // namespace

Bitmap LoadBmpFile(const std::filesystem::path& file, const std::string& nameForErrors) {
    std::error_code error;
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
    if (!in || in.gcount() != size) {
        throw CannotOpenFile(nameForErrors);
    }
    return DecodeBmp(bytes);
}

void SaveBmpFile(const Bitmap& bitmap, const std::filesystem::path& target) {
    const std::vector<std::uint8_t> bytes = EncodeBmp(bitmap);
    if (bytes.empty()) {
        return;
    }
    for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
        const std::filesystem::path temp = TempPathFor(target);
        const TempWrite result = WriteNewFile(temp, bytes);
        if (result == TempWrite::NameTaken) {
            continue;
        }
        if (result == TempWrite::Written && ::rename(temp.c_str(), target.c_str()) == 0) {
            SyncFolder(target);
            return;
        }
        if (result != TempWrite::NotCreated) {
            ::unlink(temp.c_str());
        }
        break;
    }
    throw CannotCreateFile(target.string());
}

}  // namespace zorvane

// The E24 batch against the file work a careful save cannot avoid: the same 169 files' bytes,
// already encoded and in memory, written into the same folder with plain system calls.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_paths.h"
#include "bench_suites.h"
#include "bmp_writer.h"
#include "drawing_logic.h"
#include "e24_values.h"
#include "paired_timing.h"

namespace zorvane::bench {

namespace {

constexpr double kBatchGoal = 1.5;
constexpr int kPairs = 9;

struct SavedFile {
    std::filesystem::path target;
    std::vector<std::uint8_t> bytes;
};

// How much of a save's file work the limit does.
enum class SaveSteps {
    // What the program's save does: a new file beside the target, its bytes, fsync, rename over
    // the target, fsync of the folder. Without the first fsync a crash can leave the renamed
    // target empty, the very thing the temporary file is there to prevent.
    Durable,
    // The file's fsync without the folder's: the rename is safe but not yet durable.
    FileSynced,
    // The same without either fsync: the floor the page cache allows.
    Cached,
};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    throw std::runtime_error(what + " " + path.string() + ": " + std::strerror(errno));
}

void WriteAll(int fd, const std::vector<std::uint8_t>& bytes, const std::filesystem::path& path) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            Fail("write", path);
        }
        done += static_cast<std::size_t>(n);
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0 || ::fsync(fd) != 0) {
        Fail("fsync", folder);
    }
    ::close(fd);
}

void WriteLikeASave(const std::vector<SavedFile>& files, SaveSteps steps) {
    static unsigned counter = 0;
    for (const SavedFile& file : files) {
        const std::filesystem::path temp =
            file.target.parent_path() / (".bench-" + std::to_string(counter++) + ".tmp");
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            Fail("open", temp);
        }
        WriteAll(fd, file.bytes, temp);
        if (steps != SaveSteps::Cached && ::fsync(fd) != 0) {
            Fail("fsync", temp);
        }
        if (::close(fd) != 0) {
            Fail("close", temp);
        }
        if (::rename(temp.c_str(), file.target.c_str()) != 0) {
            Fail("rename", file.target);
        }
        if (steps == SaveSteps::Durable) {
            SyncFolder(file.target.parent_path());
        }
    }
}

[[nodiscard]] std::vector<SavedFile> ReadPictures(const std::filesystem::path& folder) {
    std::vector<SavedFile> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() != ".bmp") {
            continue;
        }
        std::ifstream in(entry.path(), std::ios::binary);
        files.push_back(
            {entry.path(), std::vector<std::uint8_t>(std::istreambuf_iterator(in),
                                                     std::istreambuf_iterator<char>())});
    }
    std::sort(files.begin(), files.end(),
              [](const SavedFile& a, const SavedFile& b) { return a.target < b.target; });
    return files;
}

// The batch's drawing and encoding without its files: what it costs beyond the file work.
void DrawAndEncodeInMemory(MainWindowLogic& logic) {
    for (const auto value : E24Values()) {
        logic.DrawResistor(std::string(value));
        benchmark::DoNotOptimize(EncodeBmp(logic.State().image1));
    }
}

enum class Subject { Batch, InMemory };

void BatchAgainstFileWork(benchmark::State& state, Subject subjectKind, SaveSteps steps,
                          double goal) {
    try {
        const std::filesystem::path folder = FreshScratchFolder("batch");
        DrawingLogic batch(folder);
        MainWindowLogic& logic = batch.Logic();
        logic.BatchBtnClick();
        const std::vector<SavedFile> files = ReadPictures(folder);
        if (files.size() != E24Values().size() || batch.Prompts().Messages() != 0) {
            state.SkipWithError("the batch did not write its 169 pictures");
            return;
        }
        DrawingLogic drawing(folder / "unused");
        const auto subject = [&] {
            if (subjectKind == Subject::Batch) {
                logic.BatchBtnClick();
            } else {
                DrawAndEncodeInMemory(drawing.Logic());
            }
        };
        PairedOptions options;
        options.goal = goal;
        options.minSideSeconds = 0;
        RunPaired(
            state, subject, [&] { WriteLikeASave(files, steps); }, options);
        state.counters["files"] = static_cast<double>(files.size());
        std::filesystem::remove_all(folder);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

}  // namespace

void RegisterBatchBenchmarks() {
    struct BatchCase {
        const char* name;
        Subject subject;
        SaveSteps steps;
        double goal;
    };
    const std::array<BatchCase, 4> cases{{
        {"batch/e24_vs_save_io", Subject::Batch, SaveSteps::Durable, kBatchGoal},
        {"batch/e24_vs_io_file_fsync", Subject::Batch, SaveSteps::FileSynced, 0.0},
        {"batch/e24_vs_io_no_fsync", Subject::Batch, SaveSteps::Cached, 0.0},
        {"batch/in_memory_vs_io_no_fsync", Subject::InMemory, SaveSteps::Cached, 0.0},
    }};
    for (const BatchCase& batchCase : cases) {
        benchmark::RegisterBenchmark(batchCase.name, BatchAgainstFileWork, batchCase.subject,
                                     batchCase.steps, batchCase.goal)
            ->UseManualTime()
            ->Iterations(kPairs)
            ->Unit(benchmark::kMillisecond);
    }
}

}  // namespace zorvane::bench

// A child for the crash test: saves a run of 299 by 67 pictures into a folder, either as one
// batch or one by one, and reports each step on stdout before going on, so that the parent can
// kill it at a chosen moment.
//
//   save_crash_child FOLDER batch|single COUNT ROUND

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "batch_commit.h"
#include "bmp_file.h"
#include "bmp_writer.h"
#include "crash_pictures.h"

namespace {

void Report(const std::string& line) {
    const std::string text = line + "\n";
    (void)!::write(STDOUT_FILENO, text.data(), text.size());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    const std::string_view mode = argv[2];
    const int count = std::atoi(argv[3]);
    const int round = std::atoi(argv[4]);
    if (mode == "single") {
        for (int i = 0; i < count; ++i) {
            zorvane::SaveBmpFile(zorvane::test::CrashPicture(round),
                                 folder / zorvane::test::CrashPictureName(i));
            Report("saved " + std::to_string(i + 1));
        }
    } else {
        zorvane::BatchCommit batch;
        for (int i = 0; i < count; ++i) {
            batch.Add(zorvane::EncodeBmp(zorvane::test::CrashPicture(round)),
                      folder / zorvane::test::CrashPictureName(i));
            Report("added " + std::to_string(i + 1));
        }
        batch.Commit([](zorvane::BatchCommit::Step step, std::size_t renamed) {
            Report(step == zorvane::BatchCommit::Step::Flushing
                       ? std::string("flushing")
                       : "renamed " + std::to_string(renamed));
        });
    }
    Report("done");
    return 0;
}

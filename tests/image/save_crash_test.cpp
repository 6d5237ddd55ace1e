// Saves killed with SIGKILL at random moments: every picture left in the folder is some round's
// whole file, and one complete run afterwards leaves no temporary file behind.

#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "bmp_writer.h"
#include "case_name.h"
#include "crash_pictures.h"
#include "file_bytes.h"
#include "temp_folder.h"

// Handed to posix_spawn so that the child runs with this process's environment.
extern char** environ;

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// Passed to the child as its COUNT and used to work out how many report lines to expect, so both
// sides agree on it.
constexpr int kFiles = 10;
constexpr int kKilledRounds = 8;
// A row of 299 pixels at 3 bytes is 897 bytes, padded to 900; 67 rows make 60300, and the 54
// header bytes bring the file to 60354.
constexpr std::uintmax_t kPictureBytes = 60354;

enum class KillPoint { AnyStep, DuringFlush, DuringRenames };

// The mode is handed to the child unchanged; it treats anything other than "single" as a batch.
struct CrashCase {
    std::string name;
    std::string mode;
    KillPoint point;
};

void PrintTo(const CrashCase& c, std::ostream* out) {
    *out << c.name;
}

// The child's report lines for a kill point: the kill comes once this many have been read.
[[nodiscard]] int LinesBeforeKill(KillPoint point, const std::string& mode, std::mt19937& random) {
    // Ten "saved" lines for single saves. A batch is counted as ten "added", one "flushing" and
    // ten "renamed", 21 in all; the final "done" is left out.
    const int steps = mode == "single" ? kFiles : 2 * kFiles + 1;
    switch (point) {
        case KillPoint::AnyStep:
            // Zero is possible and means a kill without waiting for any line; the last step's line
            // is never waited for.
            return std::uniform_int_distribution<int>(0, steps - 1)(random);
        case KillPoint::DuringFlush:
            return kFiles + 1;
        case KillPoint::DuringRenames:
            break;
    }
    // Gives 12 to 20, so at least one rename has been reported but not the tenth. The child does
    // not wait for its parent, so the kill may land a little later than the line suggests.
    return kFiles + 1 + std::uniform_int_distribution<int>(1, kFiles - 1)(random);
}

// Runs the child; kills it once `killAfter` report lines have come (never when negative).
// Returns whether it ran to its end with status 0.
[[nodiscard]] bool RunChild(const fs::path& folder, const std::string& mode, int round,
                            int killAfter) {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) {
        return false;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child's stdout becomes the write end of the pipe, which is where its report lines go.
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    const std::string files = std::to_string(kFiles);
    const std::string roundText = std::to_string(round);
    std::vector<std::string> args{ZORVANE_SAVE_CRASH_CHILD, folder.string(), mode, files,
                                  roundText};
    // These pointers refer to the strings in args, which must therefore stay unchanged until the
    // spawn. The list starts with the program's path and ends with a null pointer.
    std::vector<char*> argv;
    for (auto& arg : args) {
        argv.push_back(arg.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, ZORVANE_SAVE_CRASH_CHILD, &actions, nullptr, argv.data(), environ);
    // The parent's write end must be closed right after this; while it stayed open, read would
    // wait forever instead of seeing the end of the child's output.
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipeFds[1]);
    if (spawned != 0) {
        ::close(pipeFds[0]);
        return false;
    }
    int lines = 0;
    char buffer[256];
    // With 0 nothing is read at all; with a negative value the two never become equal, and reading
    // goes on until the child closes its output.
    while (lines != killAfter) {
        const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
        if (n <= 0) {
            break;
        }
        // One read may bring several lines. Counting has to stop exactly at killAfter, or the
        // outer comparison would be stepped over and the kill would wait for the child's end.
        for (ssize_t i = 0; i < n && lines != killAfter; ++i) {
            lines += buffer[i] == '\n' ? 1 : 0;
        }
    }
    // The child has not been waited for yet, so its process id is still its own even if it has
    // already ended.
    if (killAfter >= 0) {
        ::kill(pid, SIGKILL);
    }
    ::close(pipeFds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    // False for a child ended by the signal. A child may also finish before the kill reaches it,
    // so the killed rounds ignore this result.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class SaveCrashTest : public testing::TestWithParam<CrashCase> {
  protected:
    SaveCrashTest() {
        // Index equals round: 0 is the first full run, 1 to 8 are the killed ones and 9 is the
        // last full run.
        for (int round = 0; round <= kKilledRounds + 1; ++round) {
            mRoundBytes.push_back(EncodeBmp(test::CrashPicture(round)));
        }
    }

    // A file must hold exactly what one round up to `round` writes.
    [[nodiscard]] bool IsSomeRoundsFile(const std::vector<std::uint8_t>& bytes, int round) const {
        // Older rounds count too, because a kill may come before a file has been replaced.
        for (int r = 0; r <= round; ++r) {
            if (bytes == mRoundBytes[static_cast<std::size_t>(r)]) {
                return true;
            }
        }
        return false;
    }

    [[nodiscard]] std::vector<std::string> Temporaries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder.Path())) {
            if (entry.path().filename().string().starts_with(".zorvane-")) {
                names.push_back(entry.path().filename().string());
            }
        }
        return names;
    }

    test::TempFolder mFolder;
    std::vector<std::vector<std::uint8_t>> mRoundBytes;
};

TEST_P(SaveCrashTest, KilledSavesLeaveWholePicturesAndNoLitter) {
    const CrashCase& c = GetParam();
    const fs::path& folder = mFolder.Path();
    // Shown with a failure, so that the kill points drawn can be repeated; the exact moment of a
    // kill still varies.
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    // The undisturbed first run puts all ten files in place, so the checks after a kill can expect
    // each of them to exist.
    ASSERT_TRUE(RunChild(folder, c.mode, 0, -1));
    for (int round = 1; round <= kKilledRounds; ++round) {
        const int killAfter = LinesBeforeKill(c.point, c.mode, random);
        SCOPED_TRACE("round " + std::to_string(round) + ", killed after line " +
                     std::to_string(killAfter));
        (void)RunChild(folder, c.mode, round, killAfter);
        for (int i = 0; i < kFiles; ++i) {
            const fs::path file = folder / test::CrashPictureName(i);
            ASSERT_EQ(fs::file_size(file), kPictureBytes) << file.filename();
            ASSERT_TRUE(IsSomeRoundsFile(test::ReadFileBytes(file), round)) << file.filename();
        }
    }
    const int last = kKilledRounds + 1;
    // Temporary files may remain between killed rounds; this complete run has to clear them and
    // bring every picture to round 9.
    ASSERT_TRUE(RunChild(folder, c.mode, last, -1));
    EXPECT_EQ(Temporaries(), std::vector<std::string>{});
    for (int i = 0; i < kFiles; ++i) {
        EXPECT_TRUE(test::ReadFileBytes(folder / test::CrashPictureName(i)) ==
                    mRoundBytes[static_cast<std::size_t>(last)])
            << i;
    }
}

// Single saves report neither a flush nor renames, so they are paired with AnyStep alone.
INSTANTIATE_TEST_SUITE_P(
    Kills, SaveCrashTest,
    testing::Values(CrashCase{"BatchAtAnyStep", "batch", KillPoint::AnyStep},
                    CrashCase{"BatchDuringItsFlush", "batch", KillPoint::DuringFlush},
                    CrashCase{"BatchDuringItsRenames", "batch", KillPoint::DuringRenames},
                    CrashCase{"SingleSavesAtAnyStep", "single", KillPoint::AnyStep}),
    CaseName<CrashCase>);

}  // namespace
}  // namespace zorvane

/*
 * Checks how saving treats files that are already in the folder, through both SaveBmpFile and
 * BatchCommit. The first group reads a process id out of temporary file names. The second relies
 * on that id: a save sweeps away temporaries whose process has ended and leaves the rest. The
 * third sets permission bits on an existing target and expects either a replacement or an error
 * that leaves the old bytes in place.
 */
#include "temporary_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <set>
#include <string>

#include "batch_commit.h"
#include "bmp_file.h"
#include "bmp_writer.h"
#include "case_name.h"
#include "file_bytes.h"
#include "platform_error.h"
#include "temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

struct OwnerCase {
    std::string name;
    std::string fileName;
    // Empty when the name is not one of this program's temporaries, which then must not be
    // attributed to any process.
    std::optional<long> owner;
};

void PrintTo(const OwnerCase& c, std::ostream* out) {
    *out << c.name;
}

class TemporaryFileOwnerTest : public testing::TestWithParam<OwnerCase> {};

TEST_P(TemporaryFileOwnerTest, ReadsTheProcessOnlyFromThisProgramsNames) {
    EXPECT_EQ(TemporaryFileOwner(GetParam().fileName), GetParam().owner);
}

// The process part must be digits, above zero and small enough for a process id, so "+47" and a
// 20-digit number are refused. The counter must be present, but its 24 digits in LongCounter show
// that its size does not matter. The prefix and the extension have to match exactly.
INSTANTIATE_TEST_SUITE_P(
    Names, TemporaryFileOwnerTest,
    testing::Values(OwnerCase{"Ours", ".zorvane-4711-0.tmp", 4711},
                    OwnerCase{"LongCounter", ".zorvane-12-123456789012345678901234.tmp", 12},
                    OwnerCase{"NoCounter", ".zorvane-4711-.tmp", std::nullopt},
                    OwnerCase{"NoProcess", ".zorvane--3.tmp", std::nullopt},
                    OwnerCase{"LetterInProcess", ".zorvane-47a1-3.tmp", std::nullopt},
                    OwnerCase{"SignedProcess", ".zorvane-+47-3.tmp", std::nullopt},
                    OwnerCase{"ProcessZero", ".zorvane-0-3.tmp", std::nullopt},
                    OwnerCase{"ProcessTooLarge", ".zorvane-99999999999999999999-1.tmp",
                              std::nullopt},
                    OwnerCase{"NotHidden", "zorvane-4711-0.tmp", std::nullopt},
                    OwnerCase{"OtherExtension", ".zorvane-4711-0.bmp", std::nullopt},
                    OwnerCase{"TrailingText", ".zorvane-4711-0.tmp~", std::nullopt},
                    OwnerCase{"WordsNotNumbers", ".zorvane-notes.tmp", std::nullopt},
                    OwnerCase{"Picture", "4K7_5%.bmp", std::nullopt}),
    CaseName<OwnerCase>);

// A process id that belonged to a process now gone.
[[nodiscard]] pid_t EndedProcess() {
    // The child leaves at once through _exit, which skips the exit handlers inherited from the
    // test program. Waiting for it matters: until then the ended child would still occupy its
    // process id.
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    ::waitpid(child, nullptr, 0);
    return child;
}

struct SweepCase {
    std::string name;
    // Saves one small picture to the target, either directly or as a batch of one.
    std::function<void(const fs::path& target)> save;
};

void PrintTo(const SweepCase& c, std::ostream* out) {
    *out << c.name;
}

class StaleTemporaryTest : public testing::TestWithParam<SweepCase> {
  protected:
    test::TempFolder mFolder;
};

TEST_P(StaleTemporaryTest, SaveRemovesOnlyThoseOfEndedProcesses) {
    const fs::path& folder = mFolder.Path();
    const std::string ended = ".zorvane-" + std::to_string(EndedProcess()) + "-3.tmp";
    // The parent process stands for another program that is still running.
    const std::string living = ".zorvane-" + std::to_string(::getppid()) + "-0.tmp";
    // A temporary bearing this process's own id has to survive as well, since its owner is alive.
    const std::string own = ".zorvane-" + std::to_string(::getpid()) + "-999999.tmp";
    for (const std::string& name :
         {ended, living, own, std::string(".zorvane-notes.tmp"), std::string("1K0_5%.bmp")}) {
        test::WriteFileBytes(folder / name, {'x'});
    }
    GetParam().save(folder / "4K7_5%.bmp");

    // A set, because a directory is listed in no particular order.
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    // Just the ended process's file is missing. The new picture is there, and the save has left no
    // temporary of its own.
    EXPECT_EQ(names, (std::set<std::string>{living, own, ".zorvane-notes.tmp", "1K0_5%.bmp",
                                            "4K7_5%.bmp"}));
}

INSTANTIATE_TEST_SUITE_P(Saves, StaleTemporaryTest,
                         testing::Values(SweepCase{"SingleSave",
                                                   [](const fs::path& target) {
                                                       SaveBmpFile(Bitmap(4, 4), target);
                                                   }},
                                         SweepCase{"Batch",
                                                   [](const fs::path& target) {
                                                       BatchCommit batch;
                                                       batch.Add(EncodeBmp(Bitmap(4, 4)), target);
                                                       batch.Commit();
                                                   }}),
                         CaseName<SweepCase>);

struct ModeCase {
    std::string name;
    mode_t mode;
    // Whether the save is expected to go through and replace the old content.
    bool replaced;
};

void PrintTo(const ModeCase& c, std::ostream* out) {
    *out << c.name;
}

class ProtectedTargetTest : public testing::TestWithParam<ModeCase> {
  protected:
    test::TempFolder mFolder;
};

// The mode decides, whoever runs the program: root, who may write anything, is refused too.
TEST_P(ProtectedTargetTest, FileNobodyMayWriteIsNeitherSavedNorBatched) {
    const ModeCase& c = GetParam();
    const fs::path single = mFolder.Path() / "4K7_5%.bmp";
    const fs::path batched = mFolder.Path() / "5K6_5%.bmp";
    const std::vector<std::uint8_t> earlier{'e', 'a', 'r', 'l', 'i', 'e', 'r'};
    for (const fs::path& target : {single, batched}) {
        test::WriteFileBytes(target, earlier);
        // The mode is set after writing, since the file has to be created and filled first.
        ASSERT_EQ(::chmod(target.c_str(), c.mode), 0);
    }
    const Bitmap picture(4, 4);
    // Keeps this value when nothing is thrown, so success and failure can be compared as text
    // below.
    std::string singleError = "saved";
    try {
        SaveBmpFile(picture, single);
    } catch (const PlatformError& error) {
        singleError = error.what();
    }
    std::string batchError = "saved";
    // Declared outside the try block, so it still exists when the folder is counted at the end;
    // that count does not depend on its destructor.
    BatchCommit batch;
    try {
        // Add and Commit share one try block, so the test accepts the refusal from either of them.
        batch.Add(EncodeBmp(picture), batched);
        batch.Commit();
    } catch (const PlatformError& error) {
        batchError = error.what();
    }

    // The mode is opened up again first, because a file with mode 0000 could not be read back by
    // an ordinary user.
    for (const auto& [target, error] : {std::pair{single, singleError}, {batched, batchError}}) {
        ::chmod(target.c_str(), 0644);
        EXPECT_EQ(error, c.replaced ? "saved" : "Cannot create file " + target.string());
        EXPECT_EQ(test::ReadFileBytes(target), c.replaced ? EncodeBmp(picture) : earlier)
            << target.filename();
    }
    // The two targets and nothing else: neither a refused nor a finished save leaves a temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(mFolder.Path()), fs::directory_iterator()), 2);
}

// One write bit, whoever it is for, is enough: 0464 and 0446 are replaced although the owner may
// not write, while 0555 is refused because it has none.
INSTANTIATE_TEST_SUITE_P(Modes, ProtectedTargetTest,
                         testing::Values(ModeCase{"ReadOnlyForAll", 0444, false},
                                         ModeCase{"OwnerReadOnly", 0400, false},
                                         ModeCase{"NoBitsAtAll", 0000, false},
                                         ModeCase{"ExecutableNotWritable", 0555, false},
                                         ModeCase{"OwnerWritable", 0644, true},
                                         ModeCase{"OnlyGroupWritable", 0464, true},
                                         ModeCase{"OnlyOthersWritable", 0446, true}),
                         CaseName<ModeCase>);

}  // namespace
}  // namespace zorvane

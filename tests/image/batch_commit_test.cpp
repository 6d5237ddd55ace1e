/*
 * Checks that a batch of files reaches its targets only when Commit is called. Add puts the bytes
 * into a temporary file in the target folder, and Commit renames these files into place in the
 * order they were added. A batch destroyed without a commit takes its temporaries with it. The
 * tests compare the full list of names in a scratch folder, so a leftover temporary fails them
 * just as a missing target does.
 */
#include "batch_commit.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "file_bytes.h"
#include "platform_error.h"
#include "temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<std::uint8_t>;

// GoogleTest makes a new fixture for each test, so each one starts with its own folder.
class BatchCommitTest : public testing::Test {
  protected:
    [[nodiscard]] fs::path File(const std::string& name) const { return mFolder.Path() / name; }

    [[nodiscard]] std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(mFolder.Path())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Counts files by the name prefix of the temporaries, so a change of that prefix has to be
    // made here too.
    [[nodiscard]] std::size_t Temporaries() const {
        std::size_t count = 0;
        for (const auto& name : Entries()) {
            count += name.starts_with(".zorvane-") ? 1 : 0;
        }
        return count;
    }

  private:
    test::TempFolder mFolder;
};

// Turns the message of a PlatformError into a value to compare. Any other exception passes through
// and fails the test, and "no error" stands for an action that did not throw.
template <typename Action>
[[nodiscard]] std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(BatchCommitTest, TargetsChangeOnlyAtTheCommitAndInTheOrderAdded) {
    test::WriteFileBytes(File("1R0_5%.bmp"), {'o', 'l', 'd'});
    BatchCommit batch;
    batch.Add({'o', 'n', 'e'}, File("1R0_5%.bmp"));
    batch.Add({'t', 'w', 'o'}, File("1R1_5%.bmp"));
    // Empty content is not queued: Pending stays at 2, and no empty.bmp appears after the commit.
    batch.Add({}, File("empty.bmp"));
    EXPECT_EQ(batch.Pending(), 2u);
    EXPECT_EQ(test::ReadFileBytes(File("1R0_5%.bmp")), (Bytes{'o', 'l', 'd'}));
    EXPECT_FALSE(fs::exists(File("1R1_5%.bmp")));

    std::vector<std::pair<BatchCommit::Step, std::size_t>> steps;
    std::vector<bool> placed;
    batch.Commit([&](BatchCommit::Step step, std::size_t count) {
        steps.emplace_back(step, count);
        // Looks at the second target during each report. It is absent at Flushing and after the
        // first rename and present after the second, so a report follows the rename it counts.
        placed.push_back(fs::exists(File("1R1_5%.bmp")));
    });

    EXPECT_EQ(steps, (std::vector<std::pair<BatchCommit::Step, std::size_t>>{
                         {BatchCommit::Step::Flushing, 0},
                         {BatchCommit::Step::Renamed, 1},
                         {BatchCommit::Step::Renamed, 2}}));
    EXPECT_EQ(placed, (std::vector<bool>{false, false, true}));
    EXPECT_EQ(test::ReadFileBytes(File("1R0_5%.bmp")), (Bytes{'o', 'n', 'e'}));
    EXPECT_EQ(test::ReadFileBytes(File("1R1_5%.bmp")), (Bytes{'t', 'w', 'o'}));
    EXPECT_EQ(Entries(), (std::set<std::string>{"1R0_5%.bmp", "1R1_5%.bmp"}));
    EXPECT_EQ(batch.Pending(), 0u);
}

TEST_F(BatchCommitTest, BatchThatIsNeverCommittedLeavesTheFolderAsItWas) {
    test::WriteFileBytes(File("1R0_5%.bmp"), {'o', 'l', 'd'});
    {
        BatchCommit batch;
        batch.Add({'n', 'e', 'w'}, File("1R0_5%.bmp"));
        batch.Add({'n', 'e', 'w'}, File("1R1_5%.bmp"));
        // Makes sure there is something to clean up; without it the test would also pass if Add
        // wrote nothing at all.
        EXPECT_EQ(Temporaries(), 2u);
    }
    // The batch has gone out of scope here, so its destructor has already removed both
    // temporaries.
    EXPECT_EQ(Entries(), std::set<std::string>{"1R0_5%.bmp"});
    EXPECT_EQ(test::ReadFileBytes(File("1R0_5%.bmp")), (Bytes{'o', 'l', 'd'}));
}

TEST_F(BatchCommitTest, FolderInTheWayRefusesThatFileAndKeepsTheEarlierOnesPending) {
    fs::create_directory(File("1R2_5%.bmp"));
    BatchCommit batch;
    batch.Add({'o', 'n', 'e'}, File("1R0_5%.bmp"));
    // The refusal comes from Add, not from Commit, so the caller learns of the blocked name before
    // any target has changed.
    EXPECT_EQ(ErrorOf([&] { batch.Add({'x'}, File("1R2_5%.bmp")); }),
              "Cannot create file " + File("1R2_5%.bmp").string());
    // Commit also works without a callback. One refused file does not spoil the batch: the file
    // added before it is still placed.
    batch.Commit();

    EXPECT_EQ(test::ReadFileBytes(File("1R0_5%.bmp")), (Bytes{'o', 'n', 'e'}));
    EXPECT_TRUE(fs::is_directory(File("1R2_5%.bmp")));
    EXPECT_EQ(Entries(), (std::set<std::string>{"1R0_5%.bmp", "1R2_5%.bmp"}));
}

TEST_F(BatchCommitTest, RenameThatFailsEndsTheCommitThereWithoutLitter) {
    BatchCommit batch;
    batch.Add({'o', 'n', 'e'}, File("1R0_5%.bmp"));
    batch.Add({'t', 'w', 'o'}, File("1R1_5%.bmp"));
    batch.Add({'s', 'i', 'x'}, File("1R2_5%.bmp"));
    // A folder with something inside, made after the file was added: no rename replaces it.
    fs::create_directories(File("1R1_5%.bmp") / "inside");

    // A commit is not undone as a whole. The first file stays renamed, the second fails, and the
    // third is never placed.
    EXPECT_EQ(ErrorOf([&] { batch.Commit(); }),
              "Cannot create file " + File("1R1_5%.bmp").string());
    EXPECT_EQ(test::ReadFileBytes(File("1R0_5%.bmp")), (Bytes{'o', 'n', 'e'}));
    EXPECT_TRUE(fs::is_directory(File("1R1_5%.bmp") / "inside"));
    // The batch still exists at this point, so the temporaries of the second and third files were
    // removed by the failing Commit, not by the destructor.
    EXPECT_EQ(Entries(), (std::set<std::string>{"1R0_5%.bmp", "1R1_5%.bmp"}));
}

TEST_F(BatchCommitTest, MissingFolderCannotCreateTheFile) {
    BatchCommit batch;
    const fs::path target = File("Images") / "1R0_5%.bmp";
    EXPECT_EQ(ErrorOf([&] { batch.Add({'x'}, target); }), "Cannot create file " + target.string());
    // A failed Add leaves nothing pending, and it does not create the missing folder either.
    EXPECT_EQ(batch.Pending(), 0u);
    EXPECT_TRUE(Entries().empty());
}

}  // namespace
}  // namespace zorvane

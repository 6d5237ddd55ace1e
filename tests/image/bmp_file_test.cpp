/*
 * Saves and loads pictures as real files in a temporary folder, and checks the bytes, the error
 * texts and what is left in the folder afterwards. ErrorOf turns a thrown PlatformError into its
 * text, so that a failing call can be compared like a value. Listing the folder after a save shows
 * whether a stray file stayed beside the target.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bitmap.h"
#include "bmp_file.h"
#include "bmp_writer.h"
#include "file_bytes.h"
#include "file_size_limit.h"
#include "platform_error.h"
#include "temp_folder.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// GoogleTest makes a new fixture object for each test, so no test sees the files of another.
class BmpFile : public testing::Test {
  protected:
    [[nodiscard]] const fs::path& Folder() const { return mFolder.Path(); }

    // A set, because directory_iterator gives entries in no fixed order. Names inside subfolders
    // are not listed.
    [[nodiscard]] std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(Folder())) {
            names.insert(entry.path().filename().string());
        }
        return names;
    }

    // Adding x makes the columns differ, so shifted or mirrored pixels show up. The sum may carry
    // into the next channel: 0x102030 at x = 298 gives 0x10215A.
    static Bitmap Picture(int width, int height, TColor colour) {
        Bitmap picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.SetPixel(x, y, colour + static_cast<TColor>(x));
            }
        }
        return picture;
    }

  private:
    test::TempFolder mFolder;
};

// Catches PlatformError only; another exception type leaves the function and fails the test.
template <typename Action>
[[nodiscard]] std::string ErrorOf(Action action) {
    try {
        action();
    } catch (const PlatformError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(BmpFile, SavedPictureLoadsBackWithTheEncodedBytes) {
    const fs::path target = Folder() / "4K7_5%.bmp";
    const Bitmap picture = Picture(299, 67, 0x102030);
    SaveBmpFile(picture, target);

    EXPECT_EQ(test::ReadFileBytes(target), EncodeBmp(picture));
    EXPECT_EQ(LoadBmpFile(target, "4K7_5%.bmp"), picture);
    EXPECT_EQ(Entries(), std::set<std::string>{"4K7_5%.bmp"});
}

// The two pictures differ in size and colour, so the load tells which one is on disk. The name "x"
// does not match the file, which shows that the path alone finds it.
TEST_F(BmpFile, SaveReplacesAnEarlierFile) {
    const fs::path target = Folder() / "R47_10%.bmp";
    SaveBmpFile(Picture(299, 67, 0x000000), target);
    const Bitmap second = Picture(8, 3, 0x404040);
    SaveBmpFile(second, target);

    EXPECT_EQ(LoadBmpFile(target, "x"), second);
    EXPECT_EQ(Entries(), std::set<std::string>{"R47_10%.bmp"});
}

TEST_F(BmpFile, EmptyPictureWritesNothing) {
    const fs::path target = Folder() / "empty.bmp";
    EXPECT_NO_THROW(SaveBmpFile(Bitmap(), target));
    EXPECT_TRUE(Entries().empty());
}

// The message carries the name passed as second argument, not the full path.
TEST_F(BmpFile, MissingFileCannotBeOpenedUnderTheGivenName) {
    EXPECT_EQ(ErrorOf([&] { (void)LoadBmpFile(Folder() / "4bandNull.bmp", "4bandNull.bmp"); }),
              "Cannot open file 4bandNull.bmp");
}

TEST_F(BmpFile, FolderCannotBeOpenedAsAPicture) {
    fs::create_directory(Folder() / "Gold.bmp");
    EXPECT_EQ(ErrorOf([&] { (void)LoadBmpFile(Folder() / "Gold.bmp", "Gold.bmp"); }),
              "Cannot open file Gold.bmp");
}

TEST_F(BmpFile, FileThatIsNoBitmapIsNotValid) {
    test::WriteFileBytes(Folder() / "Silver.bmp", {'G', 'I', 'F', '8', '9', 'a'});
    EXPECT_EQ(ErrorOf([&] { (void)LoadBmpFile(Folder() / "Silver.bmp", "Silver.bmp"); }),
              "Bitmap image is not valid");
}

// The file starts with a valid picture and is grown to one byte over the limit, so its length is
// what gets it refused.
TEST_F(BmpFile, OversizedFileIsRefusedUnread) {
    const fs::path file = Folder() / "huge.bmp";
    test::WriteFileBytes(file, EncodeBmp(Picture(2, 2, 0)));
    fs::resize_file(file, kMaxBmpFileBytes + 1);  // sparse: costs no disk space
    EXPECT_EQ(ErrorOf([&] { (void)LoadBmpFile(file, "huge.bmp"); }), "Bitmap image is not valid");
}

// "Images" is a plain file, so nothing can be created below it. Unlike the load error, the save
// error states the full path.
TEST_F(BmpFile, SaveThroughARegularFileCannotCreateTheFullPath) {
    test::WriteFileBytes(Folder() / "Images", {'x'});
    const fs::path target = Folder() / "Images" / "4K7_5%.bmp";
    EXPECT_EQ(ErrorOf([&] { SaveBmpFile(Picture(4, 4, 0), target); }),
              "Cannot create file " + target.string());
    EXPECT_EQ(Entries(), std::set<std::string>{"Images"});
}

TEST_F(BmpFile, SaveOverAFolderFailsAndLeavesNoTemporaryFile) {
    const fs::path target = Folder() / "4K7_5%.bmp";
    fs::create_directory(target);
    EXPECT_EQ(ErrorOf([&] { SaveBmpFile(Picture(4, 4, 0), target); }),
              "Cannot create file " + target.string());
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Entries(), std::set<std::string>{"4K7_5%.bmp"});
}

// The small first picture is saved before the limit applies. The second has 299 * 67 = 20033
// pixels and cannot fit in 1000 bytes, so the write breaks off after it has begun.
TEST_F(BmpFile, WriteThatFailsPartWayKeepsTheEarlierFile) {
    const fs::path target = Folder() / "1K0_5%.bmp";
    SaveBmpFile(Picture(4, 4, 0x0000FF), target);
    const std::vector<std::uint8_t> earlier = test::ReadFileBytes(target);
    {
        const test::FileSizeLimit limit(1000);
        EXPECT_EQ(ErrorOf([&] { SaveBmpFile(Picture(299, 67, 0), target); }),
                  "Cannot create file " + target.string());
    }
    // Comparing bytes shows that the failed save neither shortened nor overwrote the earlier file.
    EXPECT_EQ(test::ReadFileBytes(target), earlier);
    EXPECT_EQ(Entries(), std::set<std::string>{"1K0_5%.bmp"});
}

}  // namespace
}  // namespace zorvane

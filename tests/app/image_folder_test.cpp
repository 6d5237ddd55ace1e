/*
 * Checks the text rules behind the image folder, the saved file names and the error box, without a
 * window or any file access. A folder is derived from the program's path or from the home folder,
 * and a file name is joined from folder, cleaned panel text and tolerance suffix. Error messages
 * get a closing full stop under a rule based on character order. The separator is passed in, so
 * Windows and Linux paths are both tested on either platform.
 */
#include "image_folder.h"

#include <gtest/gtest.h>

#include "error_box.h"

namespace zorvane {
namespace {

struct DeriveCase {
    const char* name;
    const char* executable;
    char separator;
    const char* expected;
};

// Names the case, so test lists stay readable.
void PrintTo(const DeriveCase& c, std::ostream* out) {
    *out << c.name;
}

class DeriveImageDirTest : public testing::TestWithParam<DeriveCase> {};

// The cut starts at the first "Zorvane" and removes up to twenty characters, then "Images" and a
// separator are added. "Zorvane\Zorvane.exe" has 19 characters and goes completely, which steps
// out of the program's own folder too.
TEST_P(DeriveImageDirTest, CutsTwentyCharactersFromTheMark) {
    const auto& c = GetParam();
    EXPECT_EQ(DeriveImageDir(c.executable, c.separator), c.expected);
}

// The long names show the fixed length: "Zorvane-portable-copy.exe" loses twenty characters and
// leaves "y.exe" in front of "Images". Without the mark, or with it in lower case, nothing is cut
// and the whole path is kept as a prefix.
INSTANTIATE_TEST_SUITE_P(
    Paths, DeriveImageDirTest,
    testing::Values(
        DeriveCase{"WindowsPlain", R"(D:\Tools\Zorvane.exe)", '\\', R"(D:\Tools\Images\)"},
        DeriveCase{"WindowsFolderHoldsMark", R"(C:\Program Files\Zorvane\Zorvane.exe)", '\\',
                   R"(C:\Program Files\Images\)"},
        DeriveCase{"WindowsNoMark", R"(D:\Tools\Resist.exe)", '\\',
                   R"(D:\Tools\Resist.exeImages\)"},
        DeriveCase{"WindowsCaseSensitive", R"(D:\Tools\zorvane.exe)", '\\',
                   R"(D:\Tools\zorvane.exeImages\)"},
        DeriveCase{"WindowsLongName", R"(D:\Tools\Zorvane-portable-copy.exe)", '\\',
                   R"(D:\Tools\y.exeImages\)"},
        DeriveCase{"LinuxPlain", "/opt/tools/Zorvane", '/', "/opt/tools/Images/"},
        DeriveCase{"LinuxFolderHoldsMark", "/home/ann/Zorvane/Zorvane", '/', "/home/ann/Images/"},
        DeriveCase{"LinuxNoMark", "/opt/tools/resist", '/', "/opt/tools/resistImages/"},
        DeriveCase{"LinuxCaseSensitive", "/opt/tools/zorvane", '/', "/opt/tools/zorvaneImages/"},
        DeriveCase{"LinuxLongName", "/opt/Zorvane-portable-copy", '/', "/opt/yImages/"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The two flags choose the suffix together. With band3 set, setTol5 picks 5% or 10%; with it
// clear, the same flag picks 1% or 2%.
struct FileNameCase {
    const char* name;
    const char* panelText;
    bool setTol5;
    bool band3;
    const char* expected;
};

// Names the case, so test lists stay readable.
void PrintTo(const FileNameCase& c, std::ostream* out) {
    *out << c.name;
}

class SaveFileNameTest : public testing::TestWithParam<FileNameCase> {};

// Only the panel text is cleaned. The folder goes in as it is and must already end in its
// separator.
TEST_P(SaveFileNameTest, JoinsFolderTextSuffixAndExtension) {
    const auto& c = GetParam();
    EXPECT_EQ(SaveFileName("D:\\Tools\\Images\\", FileNameText(c.panelText),
                           SaveSuffix(c.setTol5, c.band3)),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SaveFileNameTest,
    testing::Values(
        FileNameCase{"FourBandFive", "4K7", true, true, R"(D:\Tools\Images\4K7_5%.bmp)"},
        FileNameCase{"FourBandTen", "4K7", false, true, R"(D:\Tools\Images\4K7_10%.bmp)"},
        FileNameCase{"FiveBandOne", "4K7", true, false, R"(D:\Tools\Images\4K7_1%.bmp)"},
        FileNameCase{"FiveBandTwo", "4K7", false, false, R"(D:\Tools\Images\4K7_2%.bmp)"},
        FileNameCase{"Fraction", "R47", true, true, R"(D:\Tools\Images\R47_5%.bmp)"},
        FileNameCase{"Empty", "", true, true, R"(D:\Tools\Images\_5%.bmp)"},
        FileNameCase{"Decoded", "4K7  5%", true, true, R"(D:\Tools\Images\4K7  5%_5%.bmp)"},
        FileNameCase{"SlashClimbsOut", "../../etc/x", true, true,
                     R"(D:\Tools\Images\.._.._etc_x_5%.bmp)"},
        FileNameCase{"BackslashClimbsOut", R"(..\..\x)", true, true,
                     R"(D:\Tools\Images\.._.._x_5%.bmp)"},
        FileNameCase{"DriveColon", R"(C:x)", true, true, R"(D:\Tools\Images\C_x_5%.bmp)"},
        FileNameCase{"DotsAlone", "..", true, true, R"(D:\Tools\Images\.._5%.bmp)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The length 6 is needed, since a string built from the bare literal would end at the NUL. For the
// same reason this case cannot sit in the table above, whose texts are plain character pointers.
// NUL and slash each give one underscore.
TEST(FileNameTextTest, NulCannotCutTheName) {
    EXPECT_EQ(FileNameText(std::string("4K7\0/x", 6)), "4K7__x");
}

// A separator is added after the home folder only when it is missing, so both spellings give one
// path without a double slash.
TEST(DefaultImageDirTest, LiesUnderTheHomeFolder) {
    EXPECT_EQ(DefaultImageDir("/home/ann", '/'), "/home/ann/Kelvaro/Bmp/");
    EXPECT_EQ(DefaultImageDir("/home/ann/", '/'), "/home/ann/Kelvaro/Bmp/");
}

struct ErrorBoxCase {
    const char* name;
    std::string message;
    std::string expected;
};

// Names the case, so test lists stay readable.
void PrintTo(const ErrorBoxCase& c, std::ostream* out) {
    *out << c.name;
}

class ErrorBoxTextTest : public testing::TestWithParam<ErrorBoxCase> {};

// The last character decides: if it sorts after the full stop (0x2E), one is added. A comma (0x2C)
// and a blank (0x20) sort before it and stay bare, while a slash (0x2F) gets one.
TEST_P(ErrorBoxTextTest, AddsAFullStopAfterCharactersSortingAfterIt) {
    EXPECT_EQ(ErrorBoxText(GetParam().message), GetParam().expected);
}

// An empty message has no last character and stays empty. The last byte of the HighByte case,
// 0xA9, must be compared as unsigned; as a signed char it would be negative and get no full stop.
INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxTextTest,
                         testing::Values(ErrorBoxCase{"Letter", "Cannot open file GoldImage.bmp",
                                                      "Cannot open file GoldImage.bmp."},
                                         ErrorBoxCase{"Digit", "error 7", "error 7."},
                                         ErrorBoxCase{"FullStop", "Bitmap image is not valid.",
                                                      "Bitmap image is not valid."},
                                         ErrorBoxCase{"Comma", "odd,", "odd,"},
                                         ErrorBoxCase{"Blank", "odd ", "odd "},
                                         ErrorBoxCase{"Slash", "a/", "a/."},
                                         ErrorBoxCase{"Empty", "", ""},
                                         ErrorBoxCase{"HighByte", "caf\xC3\xA9", "caf\xC3\xA9."}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace zorvane

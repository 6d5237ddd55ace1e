/*
 * Follows pictures from the window to the image folder, for single saves and for the batch over
 * the E24 values. The panel text and the tolerance suffix name each file, and the tests read the
 * files back to compare size and pixels. The batch sets a flag that makes later option changes
 * save as well, until a new value clears it. Other tests put obstacles in the folder and expect
 * one message, with earlier files left in place.
 */
#include <filesystem>
#include <fstream>

#include "colour_tables.h"
#include "e24_values.h"
#include "logic_fixture.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

class SavingTest : public LogicTest {
  protected:
    // Only builds the path; the file need not exist.
    [[nodiscard]] fs::path Saved(const std::string& name) const {
        return scratch.DerivedImages() / name;
    }
};

TEST_F(SavingTest, SaveWritesTheShownPictureUnderThePanelText) {
    Start();
    NewValue("5K6");
    Run([this] { logic->SaveBtnClick(); });
    ASSERT_TRUE(fs::exists(Saved("5K6_5%.bmp")));
    // 299 pixels of three bytes make 897, padded to 900 a row. 67 rows and 54 bytes of headers
    // give 60354.
    EXPECT_EQ(fs::file_size(Saved("5K6_5%.bmp")), 60354u);
    EXPECT_EQ(LoadBmpFile(Saved("5K6_5%.bmp"), "x"), State().image1);
    EXPECT_TRUE(prompts.messages.empty());
}

TEST_F(SavingTest, UnsafePanelTextStaysInsideTheImageFolder) {
    Start();
    // The value is refused, yet the panel still shows it, and the panel text is what names the
    // file.
    NewValue("../../X");
    Run([this] { logic->SaveBtnClick(); });
    EXPECT_TRUE(fs::exists(Saved(".._.._X_5%.bmp")));
    EXPECT_FALSE(fs::exists(scratch.Root() / "X_5%.bmp"));
}

TEST_F(SavingTest, SaveBeforeAnyPictureWritesNothing) {
    scratch.RemoveTemplate("4bandNull.bmp");
    // Start() is not used because it would also activate the window. Clearing the messages
    // afterwards leaves only those of the save itself to be checked.
    logic->Dispatch([this] { logic->FormCreate(); });
    prompts.messages.clear();
    Run([this] { logic->SaveBtnClick(); });
    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_TRUE(fs::is_empty(scratch.DefaultImages()));
}

TEST_F(SavingTest, BatchWritesEveryE24PictureWithItsBands) {
    Start();
    Run([this] { logic->BatchBtnClick(); });

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(State().panel2, "10M");
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(scratch.DerivedImages())) {
        EXPECT_EQ(entry.file_size(), 60354u) << entry.path();
        ++count;
    }
    // The count and the names below work together: every value has its file, and there is no extra
    // one.
    EXPECT_EQ(count, E24Values().size());
    for (const auto value : E24Values()) {
        EXPECT_TRUE(fs::exists(Saved(std::string(value) + "_5%.bmp"))) << value;
    }
    // 4K7: yellow, violet, red; 1R0: brown, black, gold multiplier.
    const Bitmap fourKSeven = LoadBmpFile(Saved("4K7_5%.bmp"), "x");
    EXPECT_EQ(fourKSeven.Pixel(80, 30), kBandColours[4]);
    EXPECT_EQ(fourKSeven.Pixel(120, 30), kBandColours[7]);
    EXPECT_EQ(fourKSeven.Pixel(145, 30), kBandColours[2]);
    const Bitmap oneOhm = LoadBmpFile(Saved("1R0_5%.bmp"), "x");
    EXPECT_EQ(oneOhm.Pixel(80, 30), kBandColours[1]);
    EXPECT_EQ(oneOhm.Pixel(120, 30), kBandColours[0]);
    // 1R0 is 10 times 0.1, so its multiplier is the gold picture and not a flat colour. Its corner
    // in slot 3 lies at (139, 11), which makes (141, 30) its pixel (2, 19).
    EXPECT_EQ(oneOhm.Pixel(141, 30), logic->Canvas().GoldImage().Pixel(2, 19));
}

TEST_F(SavingTest, AfterABatchOptionChangesSaveUntilNewValue) {
    Start();
    NewValue("5K6");
    Run([this] { logic->BatchBtnClick(); });
    Run([this] { logic->SelectTolerance(ToleranceChoice::Second); });
    // The batch already wrote 5K6 with 5%, so only the 10% name proves a save by the option
    // change. It also shows that the typed value outlives the batch, although the panel had moved
    // on to 10M.
    EXPECT_TRUE(fs::exists(Saved("5K6_10%.bmp")));

    // 5K5 is not an E24 value, so the batch cannot have left a file for it. The 10% name would
    // betray a save by the new value itself, the 5% name one by the option change.
    NewValue("5K5");
    Run([this] { logic->SelectTolerance(ToleranceChoice::First); });
    EXPECT_FALSE(fs::exists(Saved("5K5_10%.bmp")));
    EXPECT_FALSE(fs::exists(Saved("5K5_5%.bmp")));
}

TEST_F(SavingTest, UnwritableFolderStopsTheBatchWithOneBox) {
    Start();
    fs::remove_all(scratch.DerivedImages());
    { std::ofstream(scratch.DerivedImages()) << "a file where the folder was"; }
    Run([this] { logic->BatchBtnClick(); });

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "Zorvane");
    EXPECT_EQ(prompts.messages[0].text,
              "Cannot create file " + scratch.DerivedImages().string() + "/1R0_5%.bmp.");
    EXPECT_EQ(State().panel2, "1R0") << "the batch ends at the first value";
    // The flag stays set although the batch broke off.
    EXPECT_TRUE(logic->BatchRun());
}

// The batch writes its files unflushed and makes them durable together at its end; a file that
// cannot be created part way still leaves every picture before it in place.
TEST_F(SavingTest, FolderInTheWayOfOneNameEndsTheBatchAfterTheEarlierPictures) {
    Start();
    // A folder with the file's name cannot be opened for writing, which blocks this one value.
    fs::create_directory(Saved("1K0_5%.bmp"));
    Run([this] { logic->BatchBtnClick(); });

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot create file " + Saved("1K0_5%.bmp").string() + ".");
    EXPECT_EQ(State().panel2, "1K0");
    EXPECT_TRUE(logic->BatchRun());
    std::size_t count = 0;
    for (const auto& entry : fs::directory_iterator(scratch.DerivedImages())) {
        // Skips the blocking folder, which the iterator lists too.
        if (entry.is_regular_file()) {
            EXPECT_EQ(entry.file_size(), 60354u) << entry.path();
            ++count;
        }
    }
    // Three decades of 24 values come before 1K0: 1R0 to 9R1, 10R to 91R and 100R to 910R.
    EXPECT_EQ(count, 72u) << "1R0 to 910R, and nothing else";
    EXPECT_TRUE(fs::exists(Saved("910R_5%.bmp")));
    EXPECT_FALSE(fs::exists(Saved("1K1_5%.bmp")));
    EXPECT_TRUE(fs::is_directory(Saved("1K0_5%.bmp")));
    const Bitmap last = LoadBmpFile(Saved("910R_5%.bmp"), "x");
    // 910R is 91 times 10: white, brown, brown.
    EXPECT_EQ(last.Pixel(80, 30), kBandColours[9]);
    EXPECT_EQ(last.Pixel(120, 30), kBandColours[1]);
    EXPECT_EQ(last.Pixel(145, 30), kBandColours[1]);
}

TEST_F(SavingTest, ProtectedFileIsNotReplaced) {
    Start();
    NewValue("5K6");
    // The temporary stream closes at the end of the statement, so the four bytes are on file
    // before the permissions change.
    std::ofstream(Saved("5K6_5%.bmp")) << "kept";
    fs::permissions(Saved("5K6_5%.bmp"),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    Run([this] { logic->SaveBtnClick(); });

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot create file " + Saved("5K6_5%.bmp").string() + ".");
    EXPECT_EQ(fs::file_size(Saved("5K6_5%.bmp")), 4u);
}

TEST_F(SavingTest, DecodedTextNamesTheFileAfterLeavingDecodeMode) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    for (const int tag : {4, 7, 2, 11}) {
        Run([this, tag] { logic->B0Click(tag, kBandColours[static_cast<std::size_t>(tag)]); });
    }
    // Decode mode hides the save button, so it is left first. The decoded text stays in the panel
    // and already holds "5%"; the suffix adds its own, hence the doubled ending.
    Run([this] { logic->BitBtn2Click(); });
    Run([this] { logic->SaveBtnClick(); });
    EXPECT_TRUE(fs::exists(Saved("4K7  5%_5%.bmp")));
}

}  // namespace
}  // namespace zorvane

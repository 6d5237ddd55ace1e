/*
 * Checks what the window logic has done once it has been created and activated: window width,
 * panel texts, pictures, image folder and prompts. The tests share the fixture's logic, its fake
 * prompts and a scratch folder of template pictures. Damage to a template is done before Start(),
 * because the pictures are read during start-up. The last test builds a second logic of its own
 * and sends creation and then activation to it by hand.
 */
#include <filesystem>
#include <fstream>

#include "colour_tables.h"
#include "logic_fixture.h"

namespace zorvane {
namespace {

using StartupTest = LogicTest;

TEST_F(StartupTest, FirstActivationNarrowsTheWindowAndDrawsFourKSeven) {
    EXPECT_EQ(logic->BandColour()[kGold], 0u) << "colours are filled by the window's creation";
    EXPECT_EQ(logic->ImageDir(), scratch.Setup().defaultImageDir);

    Start();

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(logic->BandColour(), kBandColours);
    EXPECT_EQ(State().width, kDrawingWidth);
    EXPECT_EQ(State().panel2, "4K7");
    EXPECT_EQ(State().panel5, " Yellow - Violet - Red - Gold");
    EXPECT_EQ(State().image1.Width(), 299);
    EXPECT_EQ(State().image1.Height(), 67);
    EXPECT_EQ(logic->ImageDir(), scratch.DerivedImages().string() + "/");
    EXPECT_TRUE(std::filesystem::is_directory(scratch.DerivedImages()));
    EXPECT_TRUE(std::filesystem::is_directory(scratch.DefaultImages()));
    EXPECT_EQ(logic->ToleranceColour(), kInitialToleranceColour);
}

TEST_F(StartupTest, ActivationRunsOnlyOnce) {
    Start();
    NewValue("5K6");
    // Activation draws 4K7, so a second full run would put that back over the 5K6 entered here.
    Run([this] { logic->FormActivate(); });
    EXPECT_EQ(State().panel2, "5K6");
}

TEST_F(StartupTest, MissingOverlayStopsTheActivation) {
    scratch.RemoveTemplate("GoldImage.bmp");
    Start();

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot open file GoldImage.bmp.");
    EXPECT_EQ(prompts.messages[0].caption, "Zorvane");
    // Narrowing the window, drawing the first value and switching the image folder all come after
    // the overlays are loaded, so one failed overlay leaves the three untouched.
    EXPECT_EQ(State().width, kFormWidth);
    EXPECT_EQ(State().panel2, "");
    EXPECT_EQ(logic->ImageDir(), scratch.Setup().defaultImageDir);
    EXPECT_TRUE(logic->Canvas().SilverImage().Empty()) << "later overlays stay unloaded";
    EXPECT_EQ(State().image1, Template("4bandNull.bmp")) << "the bare body stays on show";
}

TEST_F(StartupTest, MissingBodyShowsOneBoxAndTheWindowStillComesUp) {
    scratch.RemoveTemplate("4bandNull.bmp");
    Start();

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Cannot open file 4bandNull.bmp.");
    EXPECT_EQ(State().width, kDrawingWidth);
    EXPECT_EQ(State().panel2, "4K7");
    EXPECT_EQ(State().image1.Width(), 299) << "the white start-up picture is painted on";
    EXPECT_EQ(Shown(5, 5), 0xFFFFFFu);
}

TEST_F(StartupTest, CorruptBodyIsReportedAsNotValid) {
    { std::ofstream(scratch.Templates() / "4bandNull.bmp") << "BMnot a picture"; }
    // The stream above lives in its own block, so its bytes are flushed and the file closed before
    // start-up reads it.
    Start();
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].text, "Bitmap image is not valid.");
}

TEST_F(StartupTest, UnmakeableDerivedFolderFallsBackToTheBuiltInOne) {
    // A regular file where the executable's folder should be: the derived folder cannot be made.
    auto setup = scratch.Setup();
    { std::ofstream(scratch.Root() / "blocked") << "x"; }
    setup.executablePath = (scratch.Root() / "blocked" / "Zorvane").string();
    // The fixture's logic was built with the ordinary setup, so the altered path needs a logic of
    // its own.
    MainWindowLogic blocked(setup, prompts);
    blocked.Dispatch([&] { blocked.FormCreate(); });
    blocked.Dispatch([&] { blocked.FormActivate(); });
    EXPECT_EQ(blocked.ImageDir(), setup.defaultImageDir);
}

}  // namespace
}  // namespace zorvane

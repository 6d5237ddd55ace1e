// What the batch flag does once the batch has run: later redraws save, refused values do not.

#include <filesystem>
#include <string>
#include <vector>

#include "logic_fixture.h"

namespace zorvane {
namespace {

namespace fs = std::filesystem;

// Puts the logic in the state a finished batch leaves, with an empty image folder, so that a file
// found later was written by the step under test.
class BatchAftermathTest : public LogicTest {
  protected:
    // Runs the batch after drawing `value`, then empties the image folder.
    void BatchAfter(const std::string& value) {
        Start();
        NewValue(value);
        Run([this] { logic->BatchBtnClick(); });
        // A fatal assertion needs a function returning void, and it leaves this helper, not the
        // test that called it.
        ASSERT_TRUE(logic->BatchRun());
        ASSERT_TRUE(prompts.messages.empty());
        for (const auto& entry : fs::directory_iterator(scratch.DerivedImages())) {
            fs::remove(entry.path());
        }
    }

    // Directory order is unspecified; the tests expect no name or a single one, where order cannot
    // matter.
    [[nodiscard]] std::vector<std::string> SavedNames() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(scratch.DerivedImages())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }
};

// R47 draws in four bands but is refused in five. The refusal must neither write a file nor clear
// the batch flag.
TEST_F(BatchAftermathTest, RefusedValueWritesNoFile) {
    BatchAfter("R47");
    Run([this] { logic->SelectBandCode(BandCode::FiveBand); });
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "INVALID VALUE");
    EXPECT_TRUE(logic->BatchRun());
    EXPECT_EQ(SavedNames(), std::vector<std::string>{});
}

// The panel still shows the batch's last value, yet the redraw must use the value drawn before the
// batch, and save exactly one file under that value's name.
TEST_F(BatchAftermathTest, BodyColourChangeSavesTheCurrentValue) {
    BatchAfter("5K6");
    ASSERT_EQ(State().panel2, "10M") << "the batch leaves its last value in the panel";
    Run([this] { logic->SelectBody(BodyColour::Blue); });

    EXPECT_TRUE(prompts.messages.empty());
    EXPECT_EQ(State().panel2, "5K6");
    ASSERT_EQ(SavedNames(), std::vector<std::string>{"5K6_5%.bmp"});
    const Bitmap saved = LoadBmpFile(scratch.DerivedImages() / "5K6_5%.bmp", "x");
    EXPECT_EQ(saved, State().image1);
    const Bitmap blue = Template("4bandblubmp.bmp");
    EXPECT_EQ(saved.Pixel(30, 2), blue.Pixel(30, 2));
    // Colours hold blue, green and red from the high byte down, so 0xFF0000 is blue.
    EXPECT_EQ(saved.Pixel(80, 30), 0x008000u) << "green first band of 5K6";
    EXPECT_EQ(saved.Pixel(120, 30), 0xFF0000u) << "blue second band of 5K6";
}

}  // namespace
}  // namespace zorvane

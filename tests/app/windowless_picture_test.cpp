// A logic that no window shows copies no picture at ShowPicture, yet its shown picture is, after
// every handler, the one a window's logic shows: the same steps drive both.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "colour_buttons.h"
#include "fake_prompts.h"
#include "main_window_logic.h"
#include "scratch_setup.h"

namespace zorvane {
namespace {

using Step = std::function<void(MainWindowLogic&, FakePrompts&)>;

// Makes a step that enters a value. The answer is queued before the click, so that it is waiting
// when the handler asks for it. It is captured by value because the step outlives this call and
// runs twice, once for each logic.
Step NewValue(const std::string& answer) {
    return [answer](MainWindowLogic& logic, FakePrompts& prompts) {
        prompts.answers.emplace_back(answer);
        logic.Button1Click();
    };
}

// Makes a step that presses a colour button. The tag doubles as an index into kButtonColours, so
// it must be a valid index there; the array access does no checking.
Step Click(int tag) {
    return [tag](MainWindowLogic& logic, FakePrompts&) {
        logic.B0Click(tag, kButtonColours[static_cast<std::size_t>(tag)]);
    };
}

struct WindowlessCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and hold
    // only letters, digits and underscores.
    const char* name;
    std::vector<Step> steps;
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& out, const WindowlessCase& c) {
    return out << c.name;
}

// One logic, driven by dispatched handlers as the window drives it.
struct Driven {
    explicit Driven(bool showsPicture) {
        MainWindowSetup setup = scratch.Setup();
        // Set before the logic is built, since the setup is handed over in the constructor.
        setup.showsPicture = showsPicture;
        logic = std::make_unique<MainWindowLogic>(setup, prompts);
    }
    void Run(const Step& step) {
        logic->Dispatch([&] { step(*logic, prompts); });
    }

    // Each logic has its own folder and prompts, so neither run can use up the other's answers or
    // files. Both members are declared before the logic, so they exist when it is built and
    // outlive it on destruction.
    ScratchSetup scratch;
    FakePrompts prompts;
    std::unique_ptr<MainWindowLogic> logic;
};

class WindowlessPictureTest : public testing::TestWithParam<WindowlessCase> {};

TEST_P(WindowlessPictureTest, ShowsWhatAWindowsLogicShows) {
    Driven window(true);
    Driven windowless(false);
    // Creation and activation come first in each case, so StartUp, with no steps of its own, still
    // compares two pictures.
    std::vector<Step> steps = {[](MainWindowLogic& logic, FakePrompts&) { logic.FormCreate(); },
                               [](MainWindowLogic& logic, FakePrompts&) { logic.FormActivate(); }};
    steps.insert(steps.end(), GetParam().steps.begin(), GetParam().steps.end());
    for (std::size_t i = 0; i < steps.size(); ++i) {
        window.Run(steps[i]);
        windowless.Run(steps[i]);
        // Checked first, and fatal, because two empty pictures would compare equal and prove
        // nothing.
        ASSERT_FALSE(window.logic->ShownPicture().Empty()) << "step " << i;
        EXPECT_EQ(windowless.logic->ShownPicture(), window.logic->ShownPicture()) << "step " << i;
        EXPECT_EQ(window.logic->ShownPicture(), window.logic->State().image1) << "step " << i;
        EXPECT_TRUE(windowless.logic->State().image1.Empty()) << "step " << i;
        // The version has to move in step on both sides even though the windowless logic leaves
        // image1 empty.
        EXPECT_EQ(windowless.logic->State().image1Version, window.logic->State().image1Version)
            << "step " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, WindowlessPictureTest,
    testing::Values(
        WindowlessCase{"StartUp", {}},
        // Gold and silver overlays leave traces that later values keep.
        WindowlessCase{"ValuesOneAfterAnother",
                       {NewValue("4R7"), NewValue("R47"), NewValue("470R"), NewValue("1M2")}},
        WindowlessCase{
            "FiveBands",
            {[](MainWindowLogic& logic, FakePrompts&) { logic.SelectBandCode(BandCode::FiveBand); },
             NewValue("10R0"), NewValue("1R00"), NewValue("4K70")}},
        WindowlessCase{
            "BlueBodyAndTolerance",
            {[](MainWindowLogic& logic, FakePrompts&) { logic.SelectBody(BodyColour::Blue); },
             [](MainWindowLogic& logic, FakePrompts&) {
                 logic.SelectTolerance(ToleranceChoice::Second);
             }}},
        WindowlessCase{"RefusedValue", {NewValue("5x6")}},
        WindowlessCase{"Decoding",
                       {[](MainWindowLogic& logic, FakePrompts&) { logic.EnterUnknown1Click(); },
                        Click(4), Click(7), Click(10), Click(11)}}),
    [](const testing::TestParamInfo<WindowlessCase>& param) { return param.param.name; });

}  // namespace
}  // namespace zorvane

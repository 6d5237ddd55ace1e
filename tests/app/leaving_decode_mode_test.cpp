// Both ways out of decode mode bring back every drawing control that entering it hid.

#include <ostream>
#include <string>

#include "logic_fixture.h"

namespace zorvane {
namespace {

struct LeaveCase {
    const char* name;
    // A pointer to a member function, so one test body can run either handler.
    void (MainWindowLogic::*leave)();
    friend void PrintTo(const LeaveCase& c, std::ostream* out) { *out << c.name; }
};

class LeavingDecodeModeTest : public LogicTest, public testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavingDecodeModeTest, ShowsTheDrawingControlsAgain) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    // Proves that entering really hid a control. Otherwise the checks after leaving could pass
    // with nothing having changed.
    ASSERT_FALSE(State().saveBtnVisible);
    // unique_ptr has no ->* operator, so the raw pointer is taken for the call.
    Run([this] { (logic.get()->*GetParam().leave)(); });

    // Leaving must undo visibility, window width and the close button's position together, and
    // reset the mode number to 0.
    EXPECT_TRUE(State().saveBtnVisible);
    EXPECT_TRUE(State().batchBtnVisible);
    EXPECT_TRUE(State().panel3Visible);
    EXPECT_TRUE(State().panel4Visible);
    EXPECT_TRUE(State().button1Visible);
    EXPECT_FALSE(State().colourPanelVisible);
    EXPECT_EQ(State().width, kDrawingWidth);
    EXPECT_EQ(State().bitBtn1Left, kCloseLeftDrawing);
    EXPECT_EQ(logic->DecodeMode(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavingDecodeModeTest,
    testing::Values(LeaveCase{"CloseButton", &MainWindowLogic::BitBtn2Click},
                    LeaveCase{"CreateImageCommand", &MainWindowLogic::CreateImage1Click}),
    [](const testing::TestParamInfo<LeaveCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace zorvane

/*
 * Covers the dialog that asks for a resistor value, from the prompt to the stored value, the
 * panels and the picture. Each test starts the window, queues an answer and clicks the button,
 * then checks what was accepted, refused or ignored. A refused answer is still stored and shown in
 * the panel, while the picture and its description keep the last good value.
 */
#include "logic_fixture.h"

namespace zorvane {
namespace {

using NewValueTest = LogicTest;

TEST_F(NewValueTest, AsksWithTheFixedPromptAndUpperCasesTheAnswer) {
    Start();
    NewValue("5k6");

    ASSERT_EQ(prompts.inputCaptions.size(), 1u);
    EXPECT_EQ(prompts.inputCaptions[0], "Enter Resistor Value");
    EXPECT_EQ(prompts.inputPrompts[0],
              "Use R K or M\nIn place of the Decimal point\n EG= 4R7 5K6 1M2 etc");
    EXPECT_EQ(prompts.inputDefaults[0], "4K7");
    EXPECT_EQ(logic->CurrentValue(), "5K6");
    EXPECT_EQ(State().panel2, "5K6");
    EXPECT_EQ(State().panel5, " Green - Blue - Red - Gold");
    EXPECT_TRUE(prompts.messages.empty());
}

// The earlier 10M and the batch make the reset visible: without them, 4K7 and a clear flag would
// merely be the start-up state.
TEST_F(NewValueTest, CancelDrawsFourKSevenAndClearsTheBatchFlag) {
    Start();
    NewValue("10M");
    Run([this] { logic->BatchBtnClick(); });
    ASSERT_TRUE(logic->BatchRun());
    // An empty optional stands for Cancel, unlike an empty string, which is an answer.
    prompts.answers.emplace_back(std::nullopt);
    Run([this] { logic->Button1Click(); });

    EXPECT_EQ(logic->CurrentValue(), "4K7");
    EXPECT_EQ(State().panel2, "4K7");
    EXPECT_FALSE(logic->BatchRun());
    EXPECT_EQ(prompts.inputDefaults.back(), "4K7") << "the default never follows the last value";
}

TEST_F(NewValueTest, InvalidValueShowsTheUpperCasedReport) {
    Start();
    // A copy, since State() returns a reference that would follow later changes.
    const Bitmap before = State().image1;
    NewValue("4.7");

    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "INVALID VALUE");
    EXPECT_EQ(prompts.messages[0].text,
              "4.7 INVALID VALUE\nMUST CONTAIN R K OR M\nIN PLACE OF THE DECIMAL POINT.\n\n"
              "E.G. R47 470R 4K7 4M7 ETC.\n\n4 BAND RESISTORS BETWEEN\nR01 AND M99 ONLY ARE "
              "VALID\n\n5 BAND RESISTORS BETWEEN\n1R AND 999000M ONLY ARE VALID.");
    EXPECT_EQ(State().panel2, "4.7");
    EXPECT_EQ(State().panel5, " Yellow - Violet - Red - Gold") << "the description stays";
    EXPECT_EQ(State().image1, before);
    EXPECT_EQ(logic->CurrentValue(), "4.7");
}

TEST_F(NewValueTest, EmptyAnswerIsStoredAndRefused) {
    Start();
    NewValue("");
    EXPECT_EQ(logic->CurrentValue(), "");
    EXPECT_EQ(State().panel2, "");
    ASSERT_EQ(prompts.messages.size(), 1u);
    // Searching backwards from position 0 tests for a prefix. With no value in front, the report
    // starts with the blank before INVALID.
    EXPECT_EQ(prompts.messages[0].text.rfind(" INVALID VALUE\n", 0), 0u);
}

TEST_F(NewValueTest, OutOfRangeFigureIsRefusedNotDrawn) {
    Start();
    // With R as the decimal point this reads 1.0E400, beyond the largest double of about 1.8E308.
    NewValue("1R0E400");
    ASSERT_EQ(prompts.messages.size(), 1u);
    EXPECT_EQ(prompts.messages[0].caption, "INVALID VALUE");
}

TEST_F(NewValueTest, NothingHappensInDecodeMode) {
    Start();
    Run([this] { logic->EnterUnknown1Click(); });
    // The answer is offered but must stay unused: no prompt is recorded and the value remains 4K7.
    prompts.answers.emplace_back("5K6");
    Run([this] { logic->Button1Click(); });
    EXPECT_TRUE(prompts.inputCaptions.empty());
    EXPECT_EQ(logic->CurrentValue(), "4K7");
    EXPECT_EQ(State().panel2, "");
}

}  // namespace
}  // namespace zorvane

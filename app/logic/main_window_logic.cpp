/*
 * Starts the window's logic and turns the user's choices into state changes and redraws.
 * FormCreate has to run before FormActivate, since it fills mBandColour, from which the first
 * drawing takes its paints. The Select methods store a choice in mState before calling its
 * handler, because the handlers read it from there. Dispatch wraps a handler and turns an
 * exception into an error box.
 */
#include "main_window_logic.h"

#include <system_error>
#include <utility>

#include "colour_tables.h"
#include "error_box.h"
#include "value_notation.h"

namespace zorvane {

namespace {

constexpr const char* kNewValueCaption = "Enter Resistor Value";
constexpr const char* kNewValuePrompt =
    "Use R K or M\nIn place of the Decimal point\n EG= 4R7 5K6 1M2 etc";
constexpr const char* kDefaultValue = "4K7";

}  // namespace

// The canvas reads its folder from mSetup, not from the parameter, which has been moved from by
// then. This relies on mSetup being declared before mCanvas.
MainWindowLogic::MainWindowLogic(MainWindowSetup setup, UserPrompts& prompts)
    : mSetup(std::move(setup)),
      mPrompts(prompts),
      mCanvas(mSetup.templateFolder),
      mToleranceColour(kInitialToleranceColour),
      mImageDir(mSetup.defaultImageDir) {}

void MainWindowLogic::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowErrorBox(error.what());
    } catch (...) {
        ShowErrorBox("");
    }
}

void MainWindowLogic::ShowErrorBox(const std::string& message) {
    mPrompts.ErrorMessage(ErrorBoxText(message), std::string(kApplicationTitle));
}

void MainWindowLogic::FormCreate() {
    std::error_code ignored;
    std::filesystem::create_directories(mImageDir, ignored);
    mBandColour = kBandColours;
    LoadBody();
}

void MainWindowLogic::FormActivate() {
    if (mActivated) {
        return;
    }
    // Set before the work starts, so an activation that throws is not tried again.
    mActivated = true;
    LoadOverlays();
    mState.width = kDrawingWidth;
    UpdateImageDir();
    DrawResistor(kDefaultValue);
}

void MainWindowLogic::Button1Click() {
    if (mState.colourPanelVisible) {
        return;
    }
    const auto answer = mPrompts.InputBox(kNewValueCaption, kNewValuePrompt, kDefaultValue);
    // A cancelled box counts as "4K7", and a typed "4k7" becomes "4K7".
    mCurrentValue = UpperCase(answer.value_or(kDefaultValue));
    mState.panel2 = mCurrentValue;
    // Cleared before drawing, so that DrawResistor does not save the entered value.
    mBatchRun = false;
    DrawResistor(mCurrentValue);
}

void MainWindowLogic::SelectTolerance(ToleranceChoice choice) {
    if (mState.tolerance == choice) {
        return;
    }
    mState.tolerance = choice;
    SetTolClick();
}

void MainWindowLogic::SelectBandCode(BandCode code) {
    if (mState.bandCode == code) {
        return;
    }
    mState.bandCode = code;
    Band3Click();
}

void MainWindowLogic::SelectBody(BodyColour body) {
    if (mState.body == body) {
        return;
    }
    mState.body = body;
    if (body == BodyColour::Neutral) {
        RadioButton1Click();
    } else {
        RadioButton2Click();
    }
}

}  // namespace zorvane

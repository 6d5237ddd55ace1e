/*
 * Runs the window logic without a real window: events go through Dispatch, and scripted answers
 * and recorded messages stand in for the dialogs. A test calls Start() once, then triggers
 * handlers with Run() or NewValue() and reads the outcome from State(), the prompts or the scratch
 * folder.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "bitmap.h"
#include "bmp_file.h"
#include "fake_prompts.h"
#include "main_window_logic.h"
#include "scratch_setup.h"

namespace zorvane {

// One main window's logic over a scratch folder, with scripted dialogs.
class LogicTest : public testing::Test {
  protected:
    LogicTest() : logic(std::make_unique<MainWindowLogic>(scratch.Setup(), prompts)) {}

    void Start() {
        // Creation comes before activation, each as its own dispatched event.
        logic->Dispatch([this] { logic->FormCreate(); });
        logic->Dispatch([this] { logic->FormActivate(); });
    }

    void Run(const std::function<void()>& handler) { logic->Dispatch(handler); }

    void NewValue(const std::string& answer) {
        // Queued first, because the click asks for its answer at once.
        prompts.answers.emplace_back(answer);
        Run([this] { logic->Button1Click(); });
    }

    [[nodiscard]] const MainWindowState& State() const { return logic->State(); }
    [[nodiscard]] TColor Shown(int x, int y) const { return State().image1.Pixel(x, y); }
    [[nodiscard]] Bitmap Template(const std::string& name) const {
        return LoadBmpFile(scratch.Templates() / name, name);
    }

    // Declared before logic, which is built from both and must be destroyed first.
    ScratchSetup scratch;
    FakePrompts prompts;
    std::unique_ptr<MainWindowLogic> logic;
};

}  // namespace zorvane

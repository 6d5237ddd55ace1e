/*
 * Runs the command line program in a scratch working folder and, for the same choices, drives the
 * window's logic directly, which gives a test both results to compare. Both window helpers go
 * through StartWindow, which creates and activates the window before it clicks the options, and
 * they expect that no message box came up.
 */
#include "cli_test_fixture.h"

#include "fake_prompts.h"
#include "main_window_logic.h"

namespace zorvane {

namespace fs = std::filesystem;

CliTest::CliTest() : mWork(mScratch.Root() / "work") {
    fs::create_directories(mWork);
}

CliResult CliTest::Run(const std::vector<std::string>& args, const Environment& environment) const {
    return RunCli(args, mWork, environment);
}

CliResult CliTest::RunWithTemplates(std::vector<std::string> args) const {
    // Right after the command, so that a "--" among the arguments cannot swallow it.
    const auto afterCommand = args.begin() + (args.empty() ? 0 : 1);
    args.insert(afterCommand, {"--templates", Templates().string()});
    return Run(args);
}

namespace {

void StartWindow(MainWindowLogic& logic, const PictureChoice& choice) {
    logic.FormCreate();
    logic.FormActivate();
    logic.SelectBandCode(choice.code);
    logic.SelectTolerance(choice.tolerance);
    logic.SelectBody(choice.body);
}

}  // namespace

WindowDrawing CliTest::Window(const PictureChoice& choice, const std::string& value) const {
    FakePrompts prompts;
    MainWindowLogic logic(mScratch.Setup(), prompts);
    StartWindow(logic, choice);
    // The answer is queued before the click, since New Value asks for it while Button1Click runs.
    prompts.answers.emplace_back(value);
    logic.Button1Click();
    EXPECT_TRUE(prompts.messages.empty()) << value;
    return {logic.State().image1, logic.State().panel5};
}

fs::path CliTest::WindowBatch(const PictureChoice& choice) const {
    FakePrompts prompts;
    MainWindowLogic logic(mScratch.Setup(), prompts);
    StartWindow(logic, choice);
    logic.BatchBtnClick();
    EXPECT_TRUE(prompts.messages.empty());
    return mScratch.DerivedImages();
}

// Folders are listed as well as files, but not what they hold; the set makes a comparison
// independent of the order the iterator gives.
std::set<std::string> CliTest::FilesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

}  // namespace zorvane

#include "drawing_logic.h"

#include "bench_paths.h"

namespace zorvane::bench {

namespace {

[[nodiscard]] MainWindowSetup SetupFor(const std::filesystem::path& imageFolder) {
    MainWindowSetup setup;
    setup.templateFolder = TemplateFolder();
    // Without the first activation the image folder stays the built-in one: make it ours.
    setup.defaultImageDir = (imageFolder / "").string();
    return setup;
}

}  // namespace

DrawingLogic::DrawingLogic(const std::filesystem::path& imageFolder)
    : mLogic(SetupFor(imageFolder), mPrompts) {
    mLogic.FormCreate();
    mLogic.LoadOverlays();
}

}  // namespace zorvane::bench

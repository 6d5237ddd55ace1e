#pragma once

#include <filesystem>

#include "main_window_logic.h"
#include "quiet_prompts.h"

namespace zorvane::bench {

// The main window's logic as it stands after start-up (created, overlays loaded), without the
// window: the templates come from the build, pictures are saved into `imageFolder`. Throws what
// the logic throws when a template is missing.
class DrawingLogic {
  public:
    explicit DrawingLogic(const std::filesystem::path& imageFolder);
    DrawingLogic(const DrawingLogic&) = delete;
    DrawingLogic& operator=(const DrawingLogic&) = delete;

    [[nodiscard]] MainWindowLogic& Logic() { return mLogic; }
    [[nodiscard]] const QuietPrompts& Prompts() const { return mPrompts; }

  private:
    QuietPrompts mPrompts;
    MainWindowLogic mLogic;
};

}  // namespace zorvane::bench

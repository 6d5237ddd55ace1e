#pragma once

#include <filesystem>
#include <string>

#include "main_window_logic.h"

namespace zorvane {

// A folder of its own for one test: a copy of the six pictures the program reads, a place for
// the executable whose path decides the image folder, and a home folder for the built-in one.
class ScratchSetup {
  public:
    ScratchSetup();
    ~ScratchSetup();
    ScratchSetup(const ScratchSetup&) = delete;
    ScratchSetup& operator=(const ScratchSetup&) = delete;

    [[nodiscard]] MainWindowSetup Setup() const;
    [[nodiscard]] const std::filesystem::path& Root() const { return mRoot; }
    [[nodiscard]] std::filesystem::path Templates() const { return mRoot / "templates"; }
    [[nodiscard]] std::filesystem::path DerivedImages() const { return mRoot / "bin" / "Images"; }
    [[nodiscard]] std::filesystem::path DefaultImages() const {
        return mRoot / "home" / "Kelvaro" / "Bmp";
    }
    void RemoveTemplate(const std::string& name) const;

  private:
    std::filesystem::path mRoot;
};

}  // namespace zorvane

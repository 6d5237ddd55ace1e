#pragma once

#include <filesystem>

namespace zorvane::test {

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TempFolder {
  public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    [[nodiscard]] const std::filesystem::path& Path() const { return mPath; }

  private:
    std::filesystem::path mPath;
};

}  // namespace zorvane::test

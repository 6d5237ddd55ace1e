#pragma once

#include <filesystem>
#include <utility>

#include "platform_error.h"

namespace zorvane {

// A template picture that could not be read, with the folder it was looked for in: the platform
// message names only the bare file.
class TemplateError : public PlatformError {
  public:
    TemplateError(const PlatformError& error, std::filesystem::path folder)
        : PlatformError(error), mFolder(std::move(folder)) {}

    [[nodiscard]] const std::filesystem::path& Folder() const { return mFolder; }

  private:
    std::filesystem::path mFolder;
};

}  // namespace zorvane

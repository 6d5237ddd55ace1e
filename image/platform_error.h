#pragma once

#include <stdexcept>
#include <string>

namespace zorvane {

// The one error type for failures of the platform layer (files, pictures). Its message is the
// text the user sees in the error box.
class PlatformError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

[[nodiscard]] inline PlatformError CannotOpenFile(const std::string& name) {
    return PlatformError("Cannot open file " + name);
}

[[nodiscard]] inline PlatformError BitmapNotValid() {
    return PlatformError("Bitmap image is not valid");
}

[[nodiscard]] inline PlatformError CannotCreateFile(const std::string& path) {
    return PlatformError("Cannot create file " + path);
}

}  // namespace zorvane

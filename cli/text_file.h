#pragma once

#include <string>

namespace zorvane {

// The whole content of a file the user named (a stock list, a values file). Throws FileError with
// the system's reason when it cannot be opened or read.
[[nodiscard]] std::string ReadTextFile(const std::string& path);

}  // namespace zorvane

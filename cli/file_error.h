#pragma once

#include <stdexcept>
#include <string>

namespace zorvane {

// A file the program opened itself could not be read: reported as "<file>: <reason>", the reason
// as the system gives it ("No such file or directory").
class FileError : public std::runtime_error {
  public:
    FileError(const std::string& file, const std::string& reason)
        : std::runtime_error(reason), mFile(file) {}

    [[nodiscard]] const std::string& File() const { return mFile; }

  private:
    std::string mFile;
};

}  // namespace zorvane

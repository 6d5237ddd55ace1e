#pragma once

#include <QString>
#include <functional>

class QIODevice;

namespace zorvane::art {

// Writes a file through `write` into a temporary file beside it and renames that over `path`
// only when everything went well, so a failure never leaves a truncated file behind. Throws
// std::runtime_error with one sentence for the user when the file cannot be written.
void SaveOutput(const QString& path, const std::function<bool(QIODevice&)>& write);

}  // namespace zorvane::art

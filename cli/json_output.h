#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <ostream>

namespace zorvane {

// Writes one JSON document (indented, UTF-8, ending with a line feed) for `--json`.
void PrintJson(std::ostream& out, const QJsonObject& document);
void PrintJson(std::ostream& out, const QJsonArray& document);

}  // namespace zorvane

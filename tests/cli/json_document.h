#pragma once

#include <QJsonDocument>
#include <QJsonObject>
#include <string>

namespace zorvane {

// What the program printed for --json, parsed back; an empty object when it is no JSON object.
[[nodiscard]] inline QJsonObject ParseJsonObject(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

}  // namespace zorvane

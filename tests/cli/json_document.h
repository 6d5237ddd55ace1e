#pragma once

#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <string>

namespace zorvane {

// What the program printed for --json, parsed back; an empty object when it is no JSON object.
[[nodiscard]] inline QJsonObject ParseJsonObject(const std::string& text) {
    return QJsonDocument::fromJson(QByteArray::fromStdString(text)).object();
}

// A field that is a number when there is one and null, never missing, when there is none.
template <typename Number>
void ExpectNumberOrNull(const QJsonValue& field, const std::optional<Number>& expected) {
    if (expected) {
        EXPECT_TRUE(field.isDouble());
        EXPECT_EQ(field.toDouble(), static_cast<double>(*expected));
    } else {
        EXPECT_TRUE(field.isNull());
    }
}

}  // namespace zorvane

/*
 * Turns a Qt JSON object or array into indented text and writes its bytes to a stream by length,
 * with no further conversion.
 */
#include "json_output.h"

#include <QJsonDocument>

namespace zorvane {

void PrintJson(std::ostream& out, const QJsonObject& document) {
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    out.write(text.constData(), text.size());
}

void PrintJson(std::ostream& out, const QJsonArray& document) {
    const QByteArray text = QJsonDocument(document).toJson(QJsonDocument::Indented);
    out.write(text.constData(), text.size());
}

}  // namespace zorvane

/*
 * Turns the parts that NetworkParts lists into a JSON array, one object a part, in the same order.
 */
#include "network_parts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include "code_json.h"
#include "letter_notation.h"
#include "network_texts.h"

namespace zorvane {

QJsonArray NetworkPartsJson(const Network& network, std::optional<ESeries> series) {
    QJsonArray parts;
    for (const NetworkPart& part : NetworkParts(network, series)) {
        // A part without bands gets an explicit null, so the objects all carry the same three
        // keys.
        parts.append(QJsonObject{
            {"value", QString::fromStdString(LetterNotation(part.value))},
            {"ohms", JsonOhms(part.value)},
            {"bands", part.bands ? QJsonValue(BandWordsJson(*part.bands)) : QJsonValue()}});
    }
    return parts;
}

}  // namespace zorvane

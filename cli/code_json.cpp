#include "code_json.h"

#include <QString>

#include "letter_notation.h"

namespace zorvane {

double JsonOhms(Milliohms value) {
    return static_cast<double>(value) / static_cast<double>(kMilliohmsPerOhm);
}

QJsonArray BandWordsJson(const std::vector<IecColour>& bands) {
    QJsonArray words;
    for (const IecColour band : bands) {
        words.append(QString::fromUtf8(ColourWord(band).data(),
                                       static_cast<qsizetype>(ColourWord(band).size())));
    }
    return words;
}

QJsonObject CodeJson(const ResistorCode& code) {
    return QJsonObject{
        {"ohms", JsonOhms(code.value)},
        {"value", QString::fromStdString(LetterNotation(code.value))},
        {"bands", BandWordsJson(code.bands)},
        {"tolerance", code.tolerancePercent ? QJsonValue(QString::fromStdString(
                                                  ToleranceText(*code.tolerancePercent)))
                                            : QJsonValue(QJsonValue::Null)},
        {"tcr_ppm", code.tcrPpm ? QJsonValue(*code.tcrPpm) : QJsonValue(QJsonValue::Null)},
    };
}

}  // namespace zorvane

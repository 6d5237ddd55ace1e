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

std::string BandWordsLine(const std::vector<IecColour>& bands) {
    std::string line;
    for (const IecColour band : bands) {
        if (!line.empty()) {
            line += ' ';
        }
        line += ColourWord(band);
    }
    return line;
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

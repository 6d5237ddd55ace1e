/*
 * Turns resistances, errors and band codes into Qt JSON values. CodeJson builds its object from
 * the small converters, so rounding and null handling stay in one place.
 */
#include "code_json.h"

#include <QString>

#include "letter_notation.h"
#include "rounded_figures.h"

namespace zorvane {

double JsonOhms(Milliohms value) {
    // Both operands convert exactly while the count of milliohms is below 2^53, so only the
    // division rounds: 470 / 1000 gives 0.47.
    return static_cast<double>(value) / static_cast<double>(kMilliohmsPerOhm);
}

double JsonNumber(const mpq_class& value) {
    constexpr int kFigures = 15;
    // Zero has no first significant figure to round from, so it bypasses RoundToFigures.
    return sgn(value) == 0 ? 0.0 : NearestDouble(RoundToFigures(value, kFigures));
}

double JsonPercent(const mpq_class& share) {
    // The factor is applied to the exact fraction, so rounding happens only once.
    return JsonNumber(share * 100);
}

QJsonValue JsonText(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QJsonValue JsonOrNull(const std::optional<double>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonValue JsonOrNull(const std::optional<int>& value) {
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QJsonArray BandWordsJson(const std::vector<IecColour>& bands) {
    QJsonArray words;
    for (const IecColour band : bands) {
        words.append(JsonText(ColourWord(band)));
    }
    return words;
}

QJsonObject CodeJson(const ResistorCode& code) {
    return QJsonObject{
        {"ohms", JsonOhms(code.value)},
        {"value", JsonText(LetterNotation(code.value))},
        {"bands", BandWordsJson(code.bands)},
        {"tolerance_percent", JsonOrNull(code.tolerancePercent)},
        {"tcr_ppm", JsonOrNull(code.tcrPpm)},
    };
}

}  // namespace zorvane

#include "code_json.h"

#include <QString>
#include <array>
#include <charconv>

#include "letter_notation.h"

namespace zorvane {

double JsonOhms(Milliohms value) {
    return static_cast<double>(value) / static_cast<double>(kMilliohmsPerOhm);
}

namespace {

// The double nearest the value written in `format` with `precision` digits.
[[nodiscard]] double Rounded(double value, std::chars_format format, int precision) {
    std::array<char, 512> buffer{};
    const auto written =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, format, precision);
    double rounded = value;
    std::from_chars(buffer.data(), written.ptr, rounded);
    return rounded;
}

}  // namespace

double JsonNumber(double value) {
    constexpr int kFigures = 15;
    return Rounded(value, std::chars_format::general, kFigures);
}

double JsonPercent(double percent) {
    constexpr int kDecimals = 12;
    return Rounded(percent, std::chars_format::fixed, kDecimals);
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

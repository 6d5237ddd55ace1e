#include "network_parts.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "band_code.h"
#include "code_json.h"
#include "code_refused.h"
#include "letter_notation.h"

namespace zorvane {

namespace {

[[nodiscard]] std::vector<Milliohms> DistinctParts(const Network& network) {
    std::vector<Milliohms> parts = network.Parts();
    parts.erase(std::unique(parts.begin(), parts.end()), parts.end());
    return parts;
}

// Without a band count EncodeResistor picks 4 bands for two figures and 5 for three.
[[nodiscard]] std::optional<std::vector<IecColour>> BandsOf(Milliohms value) {
    try {
        return EncodeResistor(value, {}).bands;
    } catch (const CodeRefused&) {
        return std::nullopt;
    }
}

}  // namespace

QJsonArray NetworkPartsJson(const Network& network) {
    QJsonArray parts;
    for (const Milliohms value : DistinctParts(network)) {
        const auto bands = BandsOf(value);
        parts.append(
            QJsonObject{{"value", QString::fromStdString(LetterNotation(value))},
                        {"ohms", JsonOhms(value)},
                        {"bands", bands ? QJsonValue(BandWordsJson(*bands)) : QJsonValue()}});
    }
    return parts;
}

std::string NetworkPartsLine(const Network& network) {
    std::string line;
    for (const Milliohms value : DistinctParts(network)) {
        if (!line.empty()) {
            line += ", ";
        }
        const auto bands = BandsOf(value);
        line += LetterNotation(value) + " " + (bands ? BandWordsLine(*bands) : "(no band code)");
    }
    return line;
}

std::string NetworkText(const Network& network) {
    return network.Text([](Milliohms value) { return LetterNotation(value); });
}

std::string ResistanceText(double milliohms) {
    return LetterNotation(std::llround(milliohms));
}

std::string SignedPercent(double share) {
    // A wanted ratio such as 3.3 / 5 is no exact double; what that leaves is no error to show.
    constexpr double kNoise = 1e-12;
    const double percent = std::abs(share) < kNoise ? 0.0 : share * 100.0;
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), percent,
                                      std::chars_format::general, 3);
    const std::string number(buffer.data(), result.ptr);
    return (number.front() == '-' ? "" : "+") + number + "%";
}

}  // namespace zorvane

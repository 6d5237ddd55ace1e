#pragma once

#include <gmpxx.h>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <optional>
#include <string_view>
#include <vector>

#include "band_code.h"

namespace zorvane {

// The JSON of every command follows one style: numbers are numbers, exact decimals without the
// noise of doubles; every resistance is "ohms" and "value"; a field without a value is null,
// never left out; texts carry no padding.

// The value as a JSON number: the nearest double to the whole milliohms, so 0.47 ohm is 0.47.
[[nodiscard]] double JsonOhms(Milliohms value);

// A number worked out exactly, to 15 significant figures rounded from its exact value: 103400/247
// is 418.623481781377 and 3.3 / 5 is 0.66, never 0.6599999999999999. 0 only for 0.
[[nodiscard]] double JsonNumber(const mpq_class& value);

// An error as a share (0.01 is 1%) in percent, by JsonNumber: an error too small for twelve
// decimals is still no 0.
[[nodiscard]] double JsonPercent(const mpq_class& share);

// A text as a JSON string.
[[nodiscard]] QJsonValue JsonText(std::string_view text);

// A number or null.
[[nodiscard]] QJsonValue JsonOrNull(const std::optional<double>& value);
[[nodiscard]] QJsonValue JsonOrNull(const std::optional<int>& value);

// The colour words of the bands, lower case: ["yellow", "violet", "red", "gold"].
[[nodiscard]] QJsonArray BandWordsJson(const std::vector<IecColour>& bands);

// {"ohms", "value", "bands", "tolerance_percent", "tcr_ppm"} of a band code; tolerance_percent
// null for the zero-ohm link, tcr_ppm null below 6 bands.
[[nodiscard]] QJsonObject CodeJson(const ResistorCode& code);

}  // namespace zorvane

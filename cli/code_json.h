#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <vector>

#include "band_code.h"

namespace zorvane {

// The value as a JSON number: the nearest double to the whole milliohms, so 0.47 ohm is 0.47.
[[nodiscard]] double JsonOhms(Milliohms value);

// The colour words of the bands, lower case: ["yellow", "violet", "red", "gold"].
[[nodiscard]] QJsonArray BandWordsJson(const std::vector<IecColour>& bands);

// {"ohms", "value", "bands", "tolerance", "tcr_ppm"} of a band code; tolerance as text ("5%"),
// null for the zero-ohm link; tcr_ppm null below 6 bands.
[[nodiscard]] QJsonObject CodeJson(const ResistorCode& code);

}  // namespace zorvane

#pragma once

#include <QJsonArray>
#include <string>

#include "network.h"

namespace zorvane {

// How combine and divider show a network's parts: each distinct value once, smallest first, in
// the letter notation with its colour bands. The bands are the 4-band code for a value of two
// significant figures and the 5-band code for three; a value no band code shows exactly (four
// figures, or below 0.01 ohm) has none.

// [{"value": "1K", "ohms": 1000, "bands": ["brown", "black", "red", "gold"]}, ...]; "bands" is
// null for a value without a band code.
[[nodiscard]] QJsonArray NetworkPartsJson(const Network& network);

// "1K brown black red gold, 10K brown black orange gold"; "4K991 (no band code)".
[[nodiscard]] std::string NetworkPartsLine(const Network& network);

// The network's own text with the letter notation for each part: "(10K || 10K) + 1K".
[[nodiscard]] std::string NetworkText(const Network& network);

// A resistance worked out in milliohms, in the letter notation to the nearest milliohm.
[[nodiscard]] std::string ResistanceText(double milliohms);

// A share as a signed percentage of three significant figures: "+2.2%", "-0.0125%", "+0%"
// (also for a share below a part in a million million).
[[nodiscard]] std::string SignedPercent(double share);

}  // namespace zorvane

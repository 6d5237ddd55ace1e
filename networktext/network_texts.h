#pragma once

#include <gmpxx.h>

#include <optional>
#include <string>
#include <vector>

#include "e_series.h"
#include "iec_colour.h"
#include "network.h"

namespace zorvane {

// How combinations and dividers are written for people: the command line prints these texts and
// the tool pages show them.

// A distinct value of a network with its colour bands, as PartCode gives them for the series
// the parts come from (no series: a list of values at hand); nothing for a value no band code
// shows exactly (four figures, or below 0.01 ohm).
struct NetworkPart {
    Milliohms value = 0;
    std::optional<std::vector<IecColour>> bands;
};

// Each distinct value of the network once, smallest first, with its bands.
[[nodiscard]] std::vector<NetworkPart> NetworkParts(const Network& network,
                                                    std::optional<ESeries> series);

// "1K brown black red gold, 10K brown black orange gold"; "4K991 (no band code)".
[[nodiscard]] std::string NetworkPartsLine(const Network& network, std::optional<ESeries> series);

// The network's own text with the letter notation for each part: "(10K || 10K) + 1K".
[[nodiscard]] std::string NetworkText(const Network& network);

// A resistance worked out in milliohms, in the letter notation rounded from its exact value to
// the nearest milliohm (half a milliohm up).
[[nodiscard]] std::string ResistanceText(const mpq_class& milliohms);

}  // namespace zorvane

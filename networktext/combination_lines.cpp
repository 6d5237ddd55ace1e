/*
 * Puts a found combination into one line of text and reads a stock list, leaving figures, networks
 * and notations to their own helpers.
 */
#include "combination_lines.h"

#include "figure_texts.h"
#include "network_texts.h"
#include "resistance_reading.h"
#include "stock_text.h"

namespace zorvane {

std::string PartCountText(const Combination& combination) {
    const std::size_t parts = combination.network.Parts().size();
    return std::to_string(parts) + (parts == 1 ? " part" : " parts");
}

std::string CombinationLine(const Combination& combination, std::optional<ESeries> series) {
    const std::string count = PartCountText(combination) + ":";
    // The counts line up: "1 part:  " takes the room of "2 parts: ".
    return count + (combination.network.Parts().size() == 1 ? "  " : " ") +
           NetworkText(combination.network) + " = " + ResistanceText(combination.resistance) +
           "  " + SignedPercentText(combination.relativeError) + "  " +
           NetworkPartsLine(combination.network, series);
}

Stock ReadStockList(std::string_view text) {
    // ReadStockText gets its line reader from here: a line that cannot be read, or whose reading
    // has no exact value, comes back as nothing.
    return ReadStockText(text, [](std::string_view line) -> std::optional<Milliohms> {
        const auto reading = ReadResistance(line);
        return reading ? reading->exact : std::nullopt;
    });
}

std::string TargetNotAboveZeroText() {
    // This wording is also an entry of LibraryTexts, so the two have to change together.
    return "The target must be above 0 ohm.";
}

}  // namespace zorvane

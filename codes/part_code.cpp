/*
 * Picks the band request for a part from its series and turns EncodeResistor's CodeRefused into an
 * empty result; other exceptions still reach the caller.
 */
#include "part_code.h"

#include "nearest_value.h"

namespace zorvane {

BandCodeRequest PartRequest(std::optional<ESeries> series) {
    if (!series) {
        return {};
    }
    return {BandCountOf(*series), std::nullopt, std::nullopt};
}

std::optional<ResistorCode> PartCode(Milliohms value, std::optional<ESeries> series) {
    try {
        return EncodeResistor(value, PartRequest(series));
    } catch (const CodeRefused&) {
        return std::nullopt;
    }
}

}  // namespace zorvane

/*
 * Writes networks and resistances in letter notation, and lists a network's distinct values with
 * their colour bands where a band code exists.
 */
#include "network_texts.h"

#include <algorithm>

#include "code_texts.h"
#include "letter_notation.h"
#include "part_code.h"

namespace zorvane {

std::vector<NetworkPart> NetworkParts(const Network& network, std::optional<ESeries> series) {
    std::vector<Milliohms> values = network.Parts();
    // std::unique drops only neighbouring repeats, so this relies on Parts() giving equal values
    // side by side: 1K, 10K, 10K becomes 1K, 10K.
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<NetworkPart> parts;
    for (const Milliohms value : values) {
        const auto code = PartCode(value, series);
        parts.push_back({value, code ? std::optional(code->bands) : std::nullopt});
    }
    return parts;
}

std::string NetworkPartsLine(const Network& network, std::optional<ESeries> series) {
    std::string line;
    for (const NetworkPart& part : NetworkParts(network, series)) {
        if (!line.empty()) {
            line += ", ";
        }
        line += LetterNotation(part.value) + " " +
                (part.bands ? BandWordsLine(*part.bands) : "(no band code)");
    }
    return line;
}

std::string NetworkText(const Network& network) {
    return network.Text([](Milliohms value) { return LetterNotation(value); });
}

std::string ResistanceText(const mpq_class& milliohms) {
    // Adding a half and rounding down gives the nearest whole number in exact arithmetic: 1000.5
    // becomes 1001, and 1000.4 becomes 1000.
    const mpq_class raised = milliohms + mpq_class(1, 2);
    mpz_class nearest;
    mpz_fdiv_q(nearest.get_mpz_t(), raised.get_num_mpz_t(), raised.get_den_mpz_t());
    return LetterNotation(nearest.get_si());
}

}  // namespace zorvane

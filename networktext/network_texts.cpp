#include "network_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "code_texts.h"
#include "letter_notation.h"
#include "part_code.h"

namespace zorvane {

std::vector<NetworkPart> NetworkParts(const Network& network, std::optional<ESeries> series) {
    std::vector<Milliohms> values = network.Parts();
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

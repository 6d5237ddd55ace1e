#include "network_texts.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "band_code.h"
#include "code_refused.h"
#include "code_texts.h"
#include "letter_notation.h"

namespace zorvane {

namespace {

// Without a band count EncodeResistor picks 4 bands for two figures and 5 for three.
[[nodiscard]] std::optional<std::vector<IecColour>> BandsOf(Milliohms value) {
    try {
        return EncodeResistor(value, {}).bands;
    } catch (const CodeRefused&) {
        return std::nullopt;
    }
}

}  // namespace

std::vector<PartCode> NetworkPartCodes(const Network& network) {
    std::vector<Milliohms> values = network.Parts();
    values.erase(std::unique(values.begin(), values.end()), values.end());
    std::vector<PartCode> parts;
    for (const Milliohms value : values) {
        parts.push_back({value, BandsOf(value)});
    }
    return parts;
}

std::string NetworkPartsLine(const Network& network) {
    std::string line;
    for (const PartCode& part : NetworkPartCodes(network)) {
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

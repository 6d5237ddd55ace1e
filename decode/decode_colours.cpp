/*
 * Plays a list of colour indices through a fresh Decoder as if each were a button click. Every
 * index is tested against the buttons enabled at that moment, because each click changes what the
 * next band may take. The first refused index ends the loop, yet the panels, value and prompt
 * reached by then are still copied into the result.
 */
#include "decode_colours.h"

#include "colour_buttons.h"
#include "colour_tables.h"
#include "decode_panels.h"
#include "decoder.h"

namespace zorvane {

namespace {

[[nodiscard]] std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

[[nodiscard]] std::string RefusalText(int band, int index) {
    const std::string bandText = "band " + std::to_string(band) + ": ";
    if (index < 0 || index >= kColourCount) {
        return bandText + "no colour has the index " + std::to_string(index);
    }
    return bandText + Trimmed(kColourNames[static_cast<std::size_t>(index)]) +
           " cannot be chosen here";
}

}  // namespace

DecodeResult DecodeColours(BandCode code, std::span<const int> indices) {
    Decoder decoder;
    decoder.Enter(code);
    DecodePanels panels;
    DecodeResult result;
    for (const int index : indices) {
        const int band = decoder.DecodeStep();
        // The range test has to come first, since ButtonEnabled throws for a tag outside the
        // table. A colour after the last band is refused by the same test, as every button is
        // locked by then.
        if (index < 0 || index >= kColourCount || !decoder.ButtonEnabled(index)) {
            result.failedBand = band;
            result.error = RefusalText(band, index);
            break;
        }
        decoder.Click(code, index, kButtonColours[static_cast<std::size_t>(index)], panels,
                      result.paint);
    }
    result.panel2 = panels.panel2;
    result.panel5 = panels.panel5;
    result.decodedValue = decoder.DecodedValue();
    result.decodedOhms = decoder.DecodedOhms();
    result.prompt = decoder.Prompt();
    return result;
}

}  // namespace zorvane

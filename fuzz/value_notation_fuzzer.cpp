// Any text as a value typed by the user, in both band codes: the checks agree with themselves,
// and a text they accept has a figure of plain digits and bands inside the colour tables.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

#include "band_encoding.h"
#include "colour_types.h"
#include "value_notation.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

void CheckAcceptedValue(const std::string& text, zorvane::BandCode code) {
    using namespace zorvane;
    Check(ValidValue(text, code));
    const std::string figure = FigureText(text);
    Check(!figure.empty());
    for (const char c : figure) {
        Check(c >= '0' && c <= '9');
    }
    Check(IsEncodable(figure, code));
    const std::vector<int> bands = EncodeBands(figure, code);
    Check(bands.size() == (code == BandCode::FourBand ? 3U : 4U));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const bool multiplier = i + 1 == bands.size();
        Check(bands[i] >= 0 && bands[i] < (multiplier ? kColourCount : 10));
    }
    Check(bands[0] != 0);
    Check(!Description(figure, code, ToleranceChoice::First).empty());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const BandCode code : {BandCode::FourBand, BandCode::FiveBand}) {
        const bool accepted = IsAcceptedValue(text, code);
        Check(IsAcceptedValue(text, code) == accepted);
        if (accepted) {
            CheckAcceptedValue(text, code);
        }
    }
    try {
        (void)FigureText(text);
    } catch (const std::invalid_argument&) {
        // Texts without a letter, or that do not read as a number, have no figure.
    }
    const std::string upper = UpperCase(text);
    Check(upper.size() == text.size());
    Check(UpperCase(upper) == upper);
    (void)InvalidValueMessage(text);
    return 0;
}

// Any sequence of up to eight colours as the bands of a resistor: a refusal says why, and bands
// that are read encode back to the same bands from their value, tolerance and coefficient.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "band_code.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    std::vector<IecColour> bands;
    for (std::size_t i = 0; i < size && i < 8; ++i) {
        bands.push_back(kAllIecColours[data[i] % kAllIecColours.size()]);
    }
    ResistorCode code;
    try {
        code = DecodeBands(bands);
    } catch (const CodeRefused& refusal) {
        Check(std::string(refusal.what()).size() > 1);
        return 0;
    }
    Check(code.value >= 0 && code.value <= kMaxMilliohms);
    Check(code.bands == bands);
    const BandCodeRequest request{static_cast<int>(bands.size()),
                                  bands.size() == 1 ? std::nullopt : code.tolerancePercent,
                                  code.tcrPpm};
    Check(EncodeResistor(code.value, request).bands == bands);
    return 0;
}

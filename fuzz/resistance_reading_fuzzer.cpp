// Any text as a typed resistance: an exact reading lies in range, agrees with its double and is
// written back in the letter notation as the same value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "letter_notation.h"
#include "resistance_reading.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto reading = ReadResistance(text);
    if (!reading) {
        return 0;
    }
    Check(reading->ohms >= 0.0 && std::isfinite(reading->ohms));
    if (!reading->exact) {
        return 0;
    }
    const Milliohms exact = *reading->exact;
    Check(exact >= 0 && exact <= kMaxMilliohms);
    const double fromExact = static_cast<double>(exact) / 1000.0;
    Check(std::fabs(fromExact - reading->ohms) <= 1e-12 * fromExact);
    const auto again = ReadResistance(LetterNotation(exact));
    Check(again && again->exact == exact);
    Check(!SpokenValue(exact).empty());
    return 0;
}

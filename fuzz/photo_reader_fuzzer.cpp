// Small pictures of any size from 1x1 given to the reader. The first byte chooses what the
// pixels are, the next two the width and height (1 to kMostSide). In noise mode the rest of the
// bytes only seed a generator of independent random pixels: such a picture shows no resistor,
// so no reading of it may be confident. Otherwise the rest are the pixels themselves (black where
// they run out), and any reading must hold together.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "band_code.h"
#include "photo_reading.h"

namespace {

constexpr int kMostSide = 96;
constexpr std::uint8_t kNoiseMode = 0x01;
// No reading of noise may claim even odds: independent random pixels show no resistor, and a
// reader that is right as often as it claims gives such a picture little belief.
constexpr double kMostNoiseConfidence = 0.5;

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

// xorshift64*: enough noise for the reader, the same for the same seed.
class Noise {
  public:
    explicit Noise(std::uint64_t seed) : mState(seed | 1) {}

    std::uint8_t Next() {
        mState ^= mState >> 12;
        mState ^= mState << 25;
        mState ^= mState >> 27;
        return static_cast<std::uint8_t>((mState * 0x2545F4914F6CDD1DULL) >> 56);
    }

  private:
    std::uint64_t mState;
};

std::uint64_t Seed(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const std::uint8_t byte : bytes) {
        hash = (hash ^ byte) * 0x100000001b3ULL;
    }
    return hash;
}

void CheckReadingsHoldTogether(const zorvane::photo::PhotoResult& result, int maxReadings) {
    using namespace zorvane;
    Check(result.readings.empty() == result.failure.has_value());
    Check(result.readings.size() <= static_cast<std::size_t>(maxReadings));
    double before = 1;
    for (const auto& reading : result.readings) {
        Check(reading.confidence >= 0 && reading.confidence <= before);
        before = reading.confidence;
        Check(reading.bands.size() >= 3 && reading.bands.size() <= 6);
        Check(reading.bandCentres.size() == reading.bands.size());
        Check(DecodeBands(reading.bands).value == reading.value);
    }
    if (!result.readings.empty()) {
        Check(result.body.has_value());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane::photo;
    if (size < 3) {
        return 0;
    }
    const bool noise = (data[0] & kNoiseMode) != 0;
    const int width = 1 + data[1] % kMostSide;
    const int height = 1 + data[2] % kMostSide;
    const std::span<const std::uint8_t> rest(data + 3, size - 3);
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 3, 0);
    if (noise) {
        Noise generator(Seed(rest));
        std::generate(pixels.begin(), pixels.end(), [&] { return generator.Next(); });
    } else {
        std::copy_n(rest.begin(), std::min(rest.size(), pixels.size()), pixels.begin());
    }
    ReaderOptions options;
    options.maxReadings = 1 + data[0] / 2 % 5;
    const PhotoResult result =
        ReadResistor(ImageView{pixels.data(), width, height, std::ptrdiff_t{width} * 3}, options);
    CheckReadingsHoldTogether(result, options.maxReadings);
    if (noise) {
        for (const auto& reading : result.readings) {
            Check(reading.confidence < kMostNoiseConfidence);
        }
    }
    return 0;
}

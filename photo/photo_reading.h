#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "iec_colour.h"
#include "milliohms.h"

namespace zorvane::photo {

// A place in the picture, in pixels from its top-left corner; x to the right, y down.
struct PixelPoint {
    double x = 0;
    double y = 0;
};

// Pixels the reader looks at without owning them: 8-bit blue, green, red, `stride` bytes a row.
struct ImageView {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    std::ptrdiff_t stride = 0;
};

// One way of reading the part: its bands and what they stand for, how likely it is, and where
// each band was seen.
struct PhotoReading {
    std::vector<IecColour> bands;  // first band first
    Milliohms value = 0;
    std::optional<double> tolerancePercent;
    double confidence = 0;                // the probability that the part reads this way
    std::vector<PixelPoint> bandCentres;  // one a band, in the order of `bands`
};

// Where the body was found: ends[0] is the end the best reading starts from.
struct BodyOutline {
    std::array<PixelPoint, 2> ends;
    double width = 0;
};

enum class ReadFailure {
    NoResistor,         // nothing in the picture looks like a resistor's body
    BandsNotSeparable,  // a body, but no set of bands that reads as a code
    Stopped,            // the caller's stop token asked the reader to give up
};

struct PhotoResult {
    std::vector<PhotoReading> readings;  // likeliest first; empty when the reading failed
    std::optional<BodyOutline> body;     // also set when only the bands failed
    std::optional<ReadFailure> failure;
};

// Which end the first band is nearer, when the caller gives the ends.
enum class ReadingDirection {
    Either,         // as the evidence says
    FromFirstEnd,   // the first band is nearer ends[0]
    FromSecondEnd,  // the first band is nearer ends[1]
};

struct ReaderOptions {
    int maxReadings = 5;
    // The body's two ends, when the caller knows them better than the search does.
    std::optional<std::array<PixelPoint, 2>> ends;
    ReadingDirection direction = ReadingDirection::Either;  // heeded only with `ends`
    std::stop_token stop;
};

// The sentence that says why a picture could not be read.
[[nodiscard]] std::string FailureText(ReadFailure failure);

// The readings of the one through-hole resistor in the picture. Pictures below 16 pixels a side
// or with a side over 100 times the other find no resistor.
[[nodiscard]] PhotoResult ReadResistor(const ImageView& image, const ReaderOptions& options = {});

}  // namespace zorvane::photo

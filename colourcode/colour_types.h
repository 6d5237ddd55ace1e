#pragma once

#include <cstdint>

namespace zorvane {

// A colour as the picture stores it: 0x00BBGGRR, red in the lowest byte.
using TColor = std::uint32_t;

// Colour index: 0..9 are the digit colours black..white, 10 is silver, 11 is gold.
inline constexpr int kColourCount = 12;
inline constexpr int kSilver = 10;
inline constexpr int kGold = 11;

// Band3 selects the 4-band code, Band4 the 5-band code.
enum class BandCode { FourBand, FiveBand };

// SetTol5 is the first tolerance button (5% or 1%), SetTol10 the second (10% or 2%).
enum class ToleranceChoice { First, Second };

}  // namespace zorvane

#pragma once

#include <optional>

#include "photo_reading.h"

namespace zorvane::live {

// How many readings in a row must agree, and how sure each must be, before a part held under
// the camera counts as read.
inline constexpr int kSteadyReadings = 3;
inline constexpr double kSteadyConfidence = 0.5;

struct Steadiness {
    bool steady = false;       // the best reading has held for kSteadyReadings readings
    bool newlySteady = false;  // and this reading made it so: the moment to announce it
};

// Follows the best readings of a stream of frames and says when one value has won often enough
// to trust: a part held still names itself once, and again only after it has been taken away
// or another has taken its place.
class SteadyReading {
  public:
    Steadiness Follow(const photo::PhotoResult& result);
    void Forget();

  private:
    std::optional<Milliohms> mValue;
    int mAgreeing = 0;
};

}  // namespace zorvane::live

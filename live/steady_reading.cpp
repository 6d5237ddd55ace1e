/*
 * Counts the sure best readings in a row that give the same value; an empty or unsure result
 * clears the count.
 */
#include "steady_reading.h"

namespace zorvane::live {

Steadiness SteadyReading::Follow(const photo::PhotoResult& result) {
    if (result.readings.empty() || result.readings.front().confidence < kSteadyConfidence) {
        Forget();
        return {};
    }
    const Milliohms value = result.readings.front().value;
    if (mValue == value) {
        ++mAgreeing;
    } else {
        mValue = value;
        mAgreeing = 1;
    }
    // The third agreeing reading gives {true, true}, the fourth {true, false}.
    return {mAgreeing >= kSteadyReadings, mAgreeing == kSteadyReadings};
}

void SteadyReading::Forget() {
    mValue.reset();
    mAgreeing = 0;
}

}  // namespace zorvane::live

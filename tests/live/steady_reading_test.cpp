// When a stream of readings names a part: agreeing values in a row, each sure enough.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "steady_reading.h"

namespace zorvane::live {
namespace {

// A reading of `value` as sure as `confidence`; a value of 0 is a frame with no resistor.
struct Frame {
    Milliohms value;
    double confidence;
};

[[nodiscard]] photo::PhotoResult ResultOf(const Frame& frame) {
    photo::PhotoResult result;
    if (frame.value == 0) {
        result.failure = photo::ReadFailure::NoResistor;
        return result;
    }
    photo::PhotoReading reading;
    reading.value = frame.value;
    reading.confidence = frame.confidence;
    result.readings.push_back(reading);
    return result;
}

struct Case {
    std::string name;
    std::vector<Frame> frames;
    std::string steady;  // per frame: '-' not steady, 'N' newly steady, 's' still steady
};

class SteadyCases : public testing::TestWithParam<Case> {};

TEST_P(SteadyCases, NamesThePartOnceItHolds) {
    SteadyReading steady;
    std::string seen;
    for (const Frame& frame : GetParam().frames) {
        const Steadiness now = steady.Follow(ResultOf(frame));
        seen += now.newlySteady ? 'N' : now.steady ? 's' : '-';
    }
    EXPECT_EQ(seen, GetParam().steady);
}

constexpr Milliohms k4K7 = 4'700'000;
constexpr Milliohms k1K = 1'000'000;

INSTANTIATE_TEST_SUITE_P(
    Readings, SteadyCases,
    testing::Values(
        Case{"ThreeAgreeing", {{k4K7, 0.9}, {k4K7, 0.8}, {k4K7, 0.7}, {k4K7, 0.9}}, "--Ns"},
        Case{"AnotherValueStartsOver",
             {{k4K7, 0.9}, {k4K7, 0.9}, {k1K, 0.9}, {k4K7, 0.9}, {k4K7, 0.9}, {k4K7, 0.9}},
             "-----N"},
        Case{"UnsureReadingBreaksTheRun",
             {{k4K7, 0.9}, {k4K7, 0.9}, {k4K7, 0.3}, {k4K7, 0.9}, {k4K7, 0.9}, {k4K7, 0.9}},
             "-----N"},
        Case{"ExactlyAtTheThresholdCounts", {{k1K, 0.5}, {k1K, 0.5}, {k1K, 0.5}}, "--N"},
        Case{"PartTakenAwayAndBackIsNamedAgain",
             {{k1K, 0.9}, {k1K, 0.9}, {k1K, 0.9}, {0, 0}, {k1K, 0.9}, {k1K, 0.9}, {k1K, 0.9}},
             "--N---N"},
        Case{"ChangedValueOnceSteadyIsNamedAnew",
             {{k1K, 0.9}, {k1K, 0.9}, {k1K, 0.9}, {k4K7, 0.9}, {k4K7, 0.9}, {k4K7, 0.9}},
             "--N--N"}),
    [](const testing::TestParamInfo<Case>& named) { return named.param.name; });

}  // namespace
}  // namespace zorvane::live

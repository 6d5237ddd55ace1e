// Real photos of the development set: the reader must name the labelled value, first or among
// its first three readings. They span both band counts and bodies, the backgrounds, both reading
// directions and blur.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <filesystem>
#include <string>

#include "milliohms.h"
#include "photo_file.h"
#include "photo_reading.h"

namespace zorvane::photo {
namespace {

struct Expected {
    const char* file;
    Milliohms value;
    std::size_t within;  // the right value must be among this many first readings
};

constexpr Milliohms kOhm = 1000;

class DevelopmentPhoto : public testing::TestWithParam<Expected> {};

TEST_P(DevelopmentPhoto, ReadsTheLabelledValue) {
    const Expected& expected = GetParam();
    const PhotoLoad load = LoadPhoto(std::filesystem::path(ZORVANE_PHOTOS_DIR) / expected.file);
    ASSERT_TRUE(load.photo.has_value()) << load.message;
    const PhotoResult result = ReadResistor(load.photo->View());
    ASSERT_FALSE(result.failure.has_value()) << FailureText(*result.failure);
    const std::size_t looked = std::min(expected.within, result.readings.size());
    const auto end = result.readings.begin() + static_cast<std::ptrdiff_t>(looked);
    const auto found = std::find_if(result.readings.begin(), end, [&](const PhotoReading& r) {
        return r.value == expected.value;
    });
    EXPECT_NE(found, end) << "best reading " << result.readings.front().value / kOhm << " ohm";
}

std::string Named(const testing::TestParamInfo<Expected>& info) {
    std::string name = info.param.file;
    name = name.substr(0, name.find('.'));
    std::replace(name.begin(), name.end(), '-', '_');
    return name;
}

// Backgrounds: wood, green paper, printed circuit drawings, grey card and crumpled foil.
INSTANTIATE_TEST_SUITE_P(
    Labelled, DevelopmentPhoto,
    testing::Values(Expected{"4B-27R-T5-1.jpg", 27 * kOhm, 1},         // wood
                    Expected{"4B-120K-T5-1.jpg", 120'000 * kOhm, 1},   // wood
                    Expected{"5B-4R7-T1-6.jpg", 4'700, 1},             // wood
                    Expected{"5B-2K2-T1-6.jpg", 2'200 * kOhm, 1},      // wood
                    Expected{"4B-33R-T5-8.jpg", 33 * kOhm, 1},         // green paper
                    Expected{"4B-33K-T5-8.jpg", 33'000 * kOhm, 1},     // green paper
                    Expected{"4B-15K-T5-3.jpg", 15'000 * kOhm, 1},     // green paper
                    Expected{"4B-47K-T5-8.jpg", 47'000 * kOhm, 1},     // green paper
                    Expected{"5B-2M2-T1-3.jpg", 2'200'000 * kOhm, 1},  // green paper
                    Expected{"4B-4K7-T5-5.jpg", 4'700 * kOhm, 1},      // circuit drawing
                    Expected{"4B-33R-T5-10.jpg", 33 * kOhm, 1},        // circuit drawing
                    Expected{"4B-820K-T5-10.jpg", 820'000 * kOhm, 1},  // circuit drawing
                    Expected{"5B-2K2-T1-5.jpg", 2'200 * kOhm, 1},      // circuit drawing
                    Expected{"4B-2M2-T5-2.jpg", 2'200'000 * kOhm, 1},  // grey card
                    Expected{"5B-5R1-T1-2.jpg", 5'100, 1},             // grey card
                    Expected{"5B-820R-T1-7.jpg", 820 * kOhm, 1},       // grey card, blurred
                    Expected{"4B-33R-T5-9.jpg", 33 * kOhm, 1},         // foil
                    Expected{"5B-300K-T1-4.jpg", 300'000 * kOhm, 1},   // foil
                    Expected{"5B-2K-T1-4.jpg", 2'000 * kOhm, 1},       // foil
                    // Its blue band is taken for the blue print behind it, and the part cut
                    // short there reads as three bands first.
                    Expected{"5B-680K-T1-9.jpg", 680'000 * kOhm, 2},   // foil
                    Expected{"4B-150R-T5-10.jpg", 150 * kOhm, 3},      // circuit drawing
                    Expected{"4B-1K-T5-10.jpg", 1'000 * kOhm, 3},      // circuit drawing
                    // Bodies the stripes and blobs miss (a lead, a printed line or glare on
                    // foil is taken instead) and the silhouette search finds.
                    Expected{"5B-9K1-T1-9.jpg", 9'100 * kOhm, 1},      // foil
                    Expected{"4B-270R-T5-4.jpg", 270 * kOhm, 1},       // foil, printed letters
                    Expected{"4B-33K-T5-5.jpg", 33'000 * kOhm, 1},     // circuit drawing
                    Expected{"4B-1K5-T5-9.jpg", 1'500 * kOhm, 1},      // foil, printed letters
                    Expected{"5B-22R-T1-9.jpg", 22 * kOhm, 1},         // foil
                    Expected{"4B-2R7-T5-9.jpg", 2'700, 1}),            // foil
    Named);

}  // namespace
}  // namespace zorvane::photo

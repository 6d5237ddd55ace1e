// A band and its body as another camera or light would show them, for teaching the colour model
// more than the development photos' one light.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "light_variation.h"

namespace zorvane::photo {
namespace {

// A dark brown band on a beige body in the development photos' dim light: the log of the summed
// linear channels, then red and green as tenths of the sum; the band first, then the body.
constexpr std::array<double, 6> kBrownOnBeige = {-3.4, 4.1, 3.2, -2.1, 4.6, 3.4};

TEST(LightVariation, NoVariationLeavesTheColoursAlone) {
    const auto varied = UnderLight(kBrownOnBeige, LightVariation{});
    for (std::size_t i = 0; i < varied.size(); ++i) {
        EXPECT_NEAR(varied[i], kBrownOnBeige[i], 1e-9) << i;
    }
}

TEST(LightVariation, ExposureBrightensBandAndBodyAlikeAndKeepsTheirHues) {
    LightVariation brighter;
    brighter.exposure = 4;
    const auto varied = UnderLight(kBrownOnBeige, brighter);
    EXPECT_NEAR(varied[0], kBrownOnBeige[0] + std::log(4.0), 1e-9);
    EXPECT_NEAR(varied[3], kBrownOnBeige[3] + std::log(4.0), 1e-9);
    for (const std::size_t hue : {1, 2, 4, 5}) {
        EXPECT_NEAR(varied[hue], kBrownOnBeige[hue], 1e-9) << hue;
    }
}

TEST(LightVariation, AChannelPastFullScaleClips) {
    LightVariation glaring;
    glaring.exposure = 1000;
    const auto varied = UnderLight(kBrownOnBeige, glaring);
    EXPECT_LE(varied[3], std::log(3.0) + 1e-9);
    EXPECT_NEAR(varied[4], 10.0 / 3, 1e-6) << "every channel clipped shows white";
}

TEST(LightVariation, LessFlareDarkensADarkBandMoreThanItsBody) {
    LightVariation cleaner;
    cleaner.flare = 0.1;
    const auto varied = UnderLight(kBrownOnBeige, cleaner);
    EXPECT_LT(varied[0] - varied[3], kBrownOnBeige[0] - kBrownOnBeige[3]);
    EXPECT_LT(varied[3], kBrownOnBeige[3]);
}

TEST(LightVariation, WarmerBalanceReddensBandAndBody) {
    LightVariation warm;
    warm.balance = {1.2, 1.0, 0.8};
    const auto varied = UnderLight(kBrownOnBeige, warm);
    EXPECT_GT(varied[1], kBrownOnBeige[1]);
    EXPECT_GT(varied[4], kBrownOnBeige[4]);
}

}  // namespace
}  // namespace zorvane::photo

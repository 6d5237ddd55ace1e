// Resistors drawn by our own art library, whose bands are known exactly, turned, scaled, lit
// warm or cold and noised as a camera would: the reader must read them right and in the right
// direction. They are flat, sharp and far brighter than the development photos' dim light, so
// they also stand for cameras and lights the reader never learned from.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <ostream>
#include <random>
#include <vector>

#include "case_name.h"
#include "code_texts.h"
#include "iec_colour.h"
#include "photo_reading.h"
#include "resistor_art.h"

namespace zorvane::photo {
namespace {

using enum IecColour;

// One drawing and the light it is seen in. The bands stand in reading order, first band first,
// because the test compares the reader's answer with this list position by position. The noise
// must be above zero, since std::normal_distribution requires a positive spread.
struct DrawnResistor {
    const char* name;
    std::vector<IecColour> bands;
    art::BodyStyle body;
    double angleDegrees;
    int bodyLength;                 // pixels from lead end to lead end
    std::array<double, 3> light;    // gain on red, green and blue
    double noise;                   // spread of the noise added to each channel
    std::array<int, 3> background;  // red, green, blue
};

// googletest finds this overload through the argument's namespace and uses it when it prints a
// parameter. Without it a failure would show the raw bytes of the struct, which say nothing about
// which drawing failed.
void PrintTo(const DrawnResistor& drawn, std::ostream* out) {
    *out << drawn.name;
}

// Band paints as real parts wear them, in the order of the colours (black to white, silver, gold,
// pink): not the pure screen colours the window names them by.
constexpr std::array<std::array<int, 3>, 13> kRealPaints = {{{25, 25, 25},
                                                             {110, 60, 30},
                                                             {200, 30, 30},
                                                             {235, 110, 25},
                                                             {235, 200, 30},
                                                             {40, 140, 60},
                                                             {40, 70, 180},
                                                             {120, 60, 150},
                                                             {128, 128, 128},
                                                             {240, 240, 240},
                                                             {190, 190, 195},
                                                             {190, 150, 60},
                                                             {230, 120, 160}}};

// Looks each band up by the numeric value of its colour, so kRealPaints has to stay in the order
// of the IecColour enumerators. There is no range check: a colour numbered past the table's 13
// entries would read beyond its end. The result keeps the order and the count of the bands, and an
// empty list gives an empty result.
std::vector<QColor> RealPaints(const std::vector<IecColour>& bands) {
    std::vector<QColor> paints;
    for (const IecColour band : bands) {
        const auto& [red, green, blue] = kRealPaints[static_cast<std::size_t>(band)];
        paints.emplace_back(red, green, blue);
    }
    return paints;
}

// The longest drawing below is 440 pixels, shorter than the smaller side of 480, so a resistor
// centred here keeps both of its lead ends inside the picture at whatever angle it is turned.
constexpr int kPictureWidth = 640;
constexpr int kPictureHeight = 480;
// Gains on red, green and blue. None is above 1, so a light can only dim a channel and only the
// noise can push a value past 255. A background of 235 in each channel becomes about 235, 207 and
// 165 in the warm light, and 188, 216 and 235 in the cold one.
constexpr std::array<double, 3> kWhiteLight = {1.0, 1.0, 1.0};
constexpr std::array<double, 3> kWarmLight = {1.0, 0.88, 0.7};
constexpr std::array<double, 3> kColdLight = {0.8, 0.92, 1.0};

// The picture a camera would take: 8-bit blue, green and red, as the reader takes it.
std::vector<std::uint8_t> Photograph(const DrawnResistor& drawn) {
    // Three bytes per pixel in the order red, green, blue, which is also the order of the light's
    // gains. The loop below relies on both when it uses one index for the two.
    QImage image(kPictureWidth, kPictureHeight, QImage::Format_RGB888);
    image.fill(QColor(drawn.background[0], drawn.background[1], drawn.background[2]));
    {
        // The painter lives in a block of its own so that it is destroyed, and has finished
        // painting, before the pixels are read and before the image it paints on goes away.
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        // The origin moves to the middle of the picture before the turn, so the drawing turns
        // about its own centre. In the other order the shift itself would be turned and the
        // resistor would land off centre.
        painter.translate(kPictureWidth / 2.0, kPictureHeight / 2.0);
        // Positive angles turn clockwise, as y grows downwards. Past 90 degrees the drawing's left
        // end comes to lie on the right: at 120 degrees and a length of 380, the end painted at x
        // = -190 lands at -190 * cos(120) = +95. Such a case shows whether the reader finds the
        // direction from the bands and not from the side they start on.
        painter.rotate(drawn.angleDegrees);
        const double length = drawn.bodyLength;
        // The height follows from the length and the art's own proportions, so a change of
        // bodyLength scales the drawing without stretching it.
        const double height = length / art::ResistorArt::kNaturalAspect;
        art::ResistorArt(RealPaints(drawn.bands), drawn.body)
            .Paint(painter, QRectF(-length / 2, -height / 2, length, height));
    }
    // The fixed seed gives the same noise on each run, so a failure can be repeated. The generator
    // is local, which keeps one case's noise independent of which other cases ran before it.
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, drawn.noise);
    // Rows follow each other without padding, 640 * 3 = 1920 bytes apart, and the test passes this
    // same stride to the reader.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(kPictureWidth) * kPictureHeight * 3);
    for (int y = 0; y < kPictureHeight; ++y) {
        // Rows are fetched one at a time because QImage may pad them to a multiple of four bytes.
        // The const version also avoids a needless detach of the image's data.
        const std::uint8_t* line = image.constScanLine(y);
        for (int x = 0; x < kPictureWidth; ++x) {
            for (int c = 0; c < 3; ++c) {
                // The gain acts on the stored 8-bit value, and the noise is added after it, as a
                // sensor's would be, so a dimmer light does not shrink the noise. A background
                // blue of 160 in the warm light gives 160 * 0.7 = 112 before noise.
                const double lit = line[x * 3 + c] * drawn.light[static_cast<std::size_t>(c)];
                // Noise can carry a value below 0 or above 255. Without the clamp the cast to
                // eight bits would wrap, and a white of 258 would turn into a nearly black 2.
                const double seen = std::clamp(lit + noise(random), 0.0, 255.0);
                // The reader takes blue first.
                pixels[(static_cast<std::size_t>(y) * kPictureWidth + x) * 3 + (2 - c)] =
                    static_cast<std::uint8_t>(std::lround(seen));
            }
        }
    }
    return pixels;
}

class Drawn : public testing::TestWithParam<DrawnResistor> {};

// Takes the picture, reads it and compares only the front reading, so the right value in second
// place fails here.
TEST_P(Drawn, IsReadRightFirstBandFirst) {
    const DrawnResistor& drawn = GetParam();
    // Kept in a named variable because the view below only points at these bytes, so they have to
    // outlive the call that reads them.
    const auto pixels = Photograph(drawn);
    const PhotoResult result =
        ReadResistor(ImageView{pixels.data(), kPictureWidth, kPictureHeight, kPictureWidth * 3});
    // The message dereferences the failure, but googletest evaluates it only when the assertion
    // fails, that is when there are no readings. It therefore relies on the reader to give a
    // failure whenever it gives no reading.
    ASSERT_FALSE(result.readings.empty()) << FailureText(*result.failure);
    // Comparing the bands as words shows both lists in a failure. Order counts: yellow, violet,
    // red, gold read backwards gives gold, red, violet, yellow and fails.
    EXPECT_EQ(BandWordsLine(result.readings.front().bands), BandWordsLine(drawn.bands));
}

// The four-band cases all end in gold, which cannot stand for a first digit and so gives the
// direction away. The last five-band case begins and ends with brown, so its end colours say
// nothing about the direction. CaseName supplies the suffix of each test's name, which googletest
// requires to be unique and made of ASCII letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Pictures, Drawn,
                         testing::Values(DrawnResistor{"FourBandsLevel",
                                                       {Yellow, Violet, Red, Gold},
                                                       art::BodyStyle::Neutral,
                                                       0,
                                                       420,
                                                       kWhiteLight,
                                                       3,
                                                       {235, 235, 235}},
                                         DrawnResistor{"FourBandsTurnedWarm",
                                                       {Brown, Black, Orange, Gold},
                                                       art::BodyStyle::Neutral,
                                                       30,
                                                       380,
                                                       kWarmLight,
                                                       4,
                                                       {90, 120, 160}},
                                         DrawnResistor{"FourBandsLevelCold",
                                                       {Green, Blue, Brown, Gold},
                                                       art::BodyStyle::Neutral,
                                                       0,
                                                       420,
                                                       kColdLight,
                                                       3,
                                                       {235, 235, 235}},
                                         DrawnResistor{"FourBandsTurnedCold",
                                                       {Brown, Black, Red, Gold},
                                                       art::BodyStyle::Neutral,
                                                       20,
                                                       400,
                                                       kColdLight,
                                                       4,
                                                       {220, 220, 215}},
                                         DrawnResistor{"FourBandsSteepCold",
                                                       {Yellow, Violet, Orange, Gold},
                                                       art::BodyStyle::Neutral,
                                                       -40,
                                                       360,
                                                       kColdLight,
                                                       4,
                                                       {200, 200, 190}},
                                         DrawnResistor{"FourBandsSteeperColdSmaller",
                                                       {Green, Blue, Brown, Gold},
                                                       art::BodyStyle::Neutral,
                                                       -75,
                                                       300,
                                                       kColdLight,
                                                       4,
                                                       {200, 200, 190}},
                                         DrawnResistor{"FourBandsWarmWithGrey",
                                                       {Grey, Red, Brown, Gold},
                                                       art::BodyStyle::Neutral,
                                                       -20,
                                                       380,
                                                       kWarmLight,
                                                       4,
                                                       {235, 235, 235}},
                                         DrawnResistor{"FiveBandsLevel",
                                                       {Yellow, Violet, Black, Brown, Brown},
                                                       art::BodyStyle::Blue,
                                                       0,
                                                       440,
                                                       kWhiteLight,
                                                       3,
                                                       {235, 235, 235}},
                                         DrawnResistor{"FiveBandsTurnedColdOnDark",
                                                       {Brown, Black, Black, Brown, Brown},
                                                       art::BodyStyle::Blue,
                                                       120,
                                                       380,
                                                       kColdLight,
                                                       4,
                                                       {60, 60, 60}}),
                         CaseName<DrawnResistor>);

}  // namespace
}  // namespace zorvane::photo

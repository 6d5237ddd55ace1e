// The picture described for assistive technology follows what it shows: the value drawn or
// decoded and the colour in each band slot, whatever path painted them.

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "colour_buttons.h"
#include "logic_fixture.h"
#include "picture_description.h"

namespace zorvane {
namespace {

struct DescriptionCase {
    const char* name;
    // After start-up, one step a word pair: "new VALUE", "tolerance 1|2", "bands 4|5",
    // "body neutral|blue", "decode -", "click TAG".
    std::vector<const char*> steps;
    const char* expected;
};

// GoogleTest prints the case through this, so failures show its name.
std::ostream& operator<<(std::ostream& out, const DescriptionCase& c) {
    return out << c.name;
}

class PictureDescriptionTest : public LogicTest,
                               public testing::WithParamInterface<DescriptionCase> {
  protected:
    // Turns one step of a script into the matching event. The first word selects the handler and
    // the second is its argument; "decode" ignores the argument, so its dash is only a filler.
    void Do(const std::string& step) {
        std::istringstream words(step);
        std::string verb;
        std::string argument;
        words >> verb >> argument;
        if (verb == "new") {
            NewValue(argument);
        } else if (verb == "tolerance") {
            Run([&] {
                // Any argument other than "1" means the second choice. The band and body steps
                // fall back in the same way, so a misspelt argument is not reported.
                logic->SelectTolerance(argument == "1" ? ToleranceChoice::First
                                                       : ToleranceChoice::Second);
            });
        } else if (verb == "bands") {
            Run([&] {
                logic->SelectBandCode(argument == "4" ? BandCode::FourBand : BandCode::FiveBand);
            });
        } else if (verb == "body") {
            Run([&] {
                logic->SelectBody(argument == "blue" ? BodyColour::Blue : BodyColour::Neutral);
            });
        } else if (verb == "decode") {
            Run([this] { logic->EnterUnknown1Click(); });
        } else if (verb == "click") {
            const int tag = std::stoi(argument);
            // The tag is also the index into the button colours, so it must lie within that table.
            // Tag 4 is yellow and tag 11 is gold.
            Run([&] { logic->B0Click(tag, kButtonColours[static_cast<std::size_t>(tag)]); });
        } else {
            // FAIL ends this call only; the test's loop goes on with the next step but is already
            // marked as failed.
            FAIL() << "unknown step " << step;
        }
    }
};

// The description is built from the state alone, once the whole script has run, so it shows the
// final picture and not the steps between.
TEST_P(PictureDescriptionTest, FollowsThePicture) {
    Start();
    for (const char* step : GetParam().steps) {
        Do(step);
    }
    EXPECT_EQ(PictureDescription(State()), GetParam().expected);
}

// Five-band codes have three digits before the multiplier: 4K7 is 470 times 10, giving yellow,
// violet, black, brown, and 1M2 is 120 times 10000, giving brown, red, black, yellow. With four
// bands R47 is 47 times 0.01, hence the silver multiplier. While decoding, the value appears only
// once the multiplier is clicked, so two bands are listed by colour alone. A refused value leaves
// the old text, and entering decode mode again drops the bands clicked so far.
INSTANTIATE_TEST_SUITE_P(
    Scripts, PictureDescriptionTest,
    testing::Values(
        DescriptionCase{"StartUp", {}, "4K7: yellow, violet, red, gold"},
        DescriptionCase{"NewValue", {"new 5k6"}, "5K6: green, blue, red, gold"},
        DescriptionCase{"SilverMultiplier", {"new R47"}, "R47: yellow, violet, silver, gold"},
        DescriptionCase{"SecondTolerance", {"tolerance 2"}, "4K7: yellow, violet, red, silver"},
        DescriptionCase{"FiveBands", {"bands 5"}, "4K7: yellow, violet, black, brown, brown"},
        DescriptionCase{"FiveBandsSecondTolerance",
                        {"bands 5", "tolerance 2", "new 1M2"},
                        "1M2: brown, red, black, yellow, red"},
        DescriptionCase{"BackToFourBands",
                        {"bands 5", "new 10K", "bands 4"},
                        "10K: brown, black, orange, gold"},
        DescriptionCase{
            "RefusedValueKeepsThePicture", {"new 5x6"}, "4K7: yellow, violet, red, gold"},
        DescriptionCase{"BodyColour", {"new 68R", "body blue"}, "68R: blue, grey, black, gold"},
        DescriptionCase{"DecodeStartsBare", {"decode -"}, "no bands"},
        DescriptionCase{"DecodeHalfWay", {"decode -", "click 4", "click 7"}, "yellow, violet"},
        DescriptionCase{"DecodeMultiplier",
                        {"decode -", "click 4", "click 7", "click 2"},
                        "4K7: yellow, violet, red"},
        DescriptionCase{"DecodeComplete",
                        {"decode -", "click 4", "click 7", "click 2", "click 11"},
                        "4K7: yellow, violet, red, gold"},
        DescriptionCase{
            "DecodeFiveBands",
            {"bands 5", "decode -", "click 1", "click 0", "click 0", "click 1", "click 1"},
            "1K: brown, black, black, brown, brown"},
        DescriptionCase{"DecodeRestartedByClear",
                        {"decode -", "click 4", "click 7", "decode -", "click 2"},
                        "red"}),
    [](const testing::TestParamInfo<DescriptionCase>& param) { return param.param.name; });

}  // namespace
}  // namespace zorvane

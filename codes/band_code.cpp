/*
 * Turns a resistance into colour bands and back. EncodeResistor settles the band count first,
 * since the checks, the default tolerance and the number of digits depend on it, and then appends
 * digits, multiplier, tolerance and coefficient in the order they are printed. DecodeBands reads
 * the same layout from the front. Values are held in whole milliohms while a multiplier counts in
 * ohms, so both directions shift the exponent by kLowestExponent. What does not fit is refused by
 * throwing CodeRefused, so a caller gets a complete code or none.
 */
#include "band_code.h"

#include <optional>
#include <string>

#include "letter_notation.h"
#include "significant_figures.h"

namespace zorvane {
namespace {

// Pink x0.001 on the smallest digits, white x10^9 on the largest.
constexpr int kLowestExponent = -3;
constexpr int kHighestExponent = 9;

constexpr double kNoBandTolerance = 20.0;
constexpr double kFourBandTolerance = 5.0;
constexpr double kFiveBandTolerance = 1.0;
constexpr double kFiveBandLoosest = 2.0;

[[nodiscard]] int FiguresOf(int bands) {
    return bands <= 4 ? 2 : 3;
}

[[nodiscard]] std::string BandsText(int bands) {
    return bands == 1 ? "1 band" : std::to_string(bands) + " bands";
}

// Must not be called for 1 band: value_or evaluates its argument even when a tolerance was asked
// for, and DefaultTolerance(1) holds nothing to dereference. EncodeResistor returns the zero-ohm
// link before it gets here.
[[nodiscard]] double ChooseTolerance(int bands, const BandCodeRequest& request) {
    const double tolerance = request.tolerancePercent.value_or(*DefaultTolerance(bands));
    if (bands == 3 && tolerance != kNoBandTolerance) {
        throw CodeRefused("3 bands have no tolerance band and stand for 20%, not " +
                              ToleranceText(tolerance) + ".",
                          RefusalKind::Request);
    }
    if (bands != 3 && !ToleranceColour(tolerance)) {
        throw CodeRefused(
            tolerance == kNoBandTolerance
                ? "20% is shown by leaving the tolerance band out, that is by 3 bands."
                : "No band colour stands for a tolerance of " + ToleranceText(tolerance) +
                      "; the tolerances are " + ToleranceChoicesText() + ".",
            RefusalKind::Request);
    }
    return tolerance;
}

// Establishes what EncodeResistor relies on afterwards: 1 band goes with zero and with no other
// value, and a coefficient is set exactly when there are 6 bands and has a colour. That is why the
// coefficient's colour can be dereferenced there without another test.
void CheckRequest(Milliohms value, int bands, const BandCodeRequest& request) {
    if (bands != 1 && bands != 3 && bands != 4 && bands != 5 && bands != 6) {
        throw CodeRefused(
            "A resistor has 1, 3, 4, 5 or 6 bands, not " + std::to_string(bands) + ".",
            RefusalKind::Request);
    }
    if (value < 0) {
        throw CodeRefused("A resistance cannot be negative.");
    }
    if (bands == 1 && value != 0) {
        throw CodeRefused("1 band is the zero-ohm link; " + LetterNotation(value) +
                          " needs 3 bands or more.");
    }
    if (bands != 1 && value == 0) {
        throw CodeRefused("Zero ohm is shown by 1 black band, not by " + BandsText(bands) + ".");
    }
    if (bands == 1 && request.tolerancePercent) {
        throw CodeRefused("The zero-ohm link has no tolerance band.", RefusalKind::Request);
    }
    if (request.tcrPpm && bands != 6) {
        throw CodeRefused("A temperature coefficient needs 6 bands, not " + BandsText(bands) + ".",
                          RefusalKind::Request);
    }
    if (!request.tcrPpm && bands == 6) {
        throw CodeRefused("6 bands need a temperature coefficient.", RefusalKind::Request);
    }
    if (request.tcrPpm && !TcrColour(*request.tcrPpm)) {
        throw CodeRefused("No band colour stands for " + std::to_string(*request.tcrPpm) +
                              " ppm/K; the coefficients are " + TcrChoicesText() + ".",
                          RefusalKind::Request);
    }
}

// Why the band count cannot show a positive value, naming what it can show; nothing when it can.
[[nodiscard]] std::optional<std::string> CannotShow(Milliohms value, int bands) {
    const int figures = FiguresOf(bands);
    const std::string count = BandsText(bands);
    // Milliohms are 10^-3 ohm, the pink multiplier: the digits' exponent in milliohms runs from 0.
    const Milliohms smallest = PowerOfTen(figures - 1);
    // Two figures reach from 10 milliohms (0.01 ohm) to 99 * 10^12 milliohms (99 gigaohm), three
    // figures from 0.1 ohm to 999 gigaohm.
    const Milliohms largest = (PowerOfTen(figures) - 1) * PowerOfTen(kHighestExponent + 3);
    if (value < smallest) {
        return count + " show nothing below " + LetterNotation(smallest) + ", so not " +
               LetterNotation(value) + ".";
    }
    if (value > largest) {
        return count + " show nothing above " + LetterNotation(largest) + ", so not " +
               LetterNotation(value) + ".";
    }
    // Both ends of the range are values the bands can show, so once the range tests have passed,
    // the neighbours named here lie within it too. For 1234 ohm on 4 bands they are 1200 and 1300
    // ohm.
    if (!ExactSignificand(value, figures)) {
        return count + " show " + std::to_string(figures) + " significant figures, so not " +
               LetterNotation(value) + "; the nearest values they show are " +
               LetterNotation(RoundDownToFigures(value, figures)) + " and " +
               LetterNotation(RoundUpToFigures(value, figures)) + ".";
    }
    return std::nullopt;
}

// The digits of the value as the band count shows them.
[[nodiscard]] Significand ShownDigits(Milliohms value, int bands) {
    // No refusal means that ExactSignificand succeeded for this same number of figures, so the
    // dereference below has a value.
    if (const auto refusal = CannotShow(value, bands)) {
        throw CodeRefused(*refusal);
    }
    return *ExactSignificand(value, FiguresOf(bands));
}

[[nodiscard]] std::string BandName(std::size_t index, IecColour colour) {
    return "Band " + std::to_string(index + 1) + " is " + std::string(ColourWord(colour));
}

// Builds one decimal number from the left: brown, black, red gives 1, 10, 102. The span has to
// start at the first band of the code, because its index is used both for the band number in
// messages and for the ban on a leading 0.
[[nodiscard]] std::int64_t ReadDigits(std::span<const IecColour> bands) {
    std::int64_t digits = 0;
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto digit = DigitOf(bands[i]);
        if (!digit) {
            throw CodeRefused(BandName(i, bands[i]) + ", which stands for no digit.");
        }
        if (i == 0 && *digit == 0) {
            throw CodeRefused(BandName(i, bands[i]) +
                              ", but the first digit is never 0 (one black band alone is the "
                              "zero-ohm link).");
        }
        digits = digits * 10 + *digit;
    }
    return digits;
}

}  // namespace

// A count named in the request is returned unchecked; CheckRequest judges it later. The order of
// the tests decides conflicts: zero with a coefficient gets 1 band here, and CheckRequest then
// refuses the pair.
int BandCountFor(Milliohms value, const BandCodeRequest& request) {
    if (request.bands) {
        return *request.bands;
    }
    if (value == 0) {
        return 1;
    }
    if (request.tcrPpm) {
        return 6;
    }
    if (request.tolerancePercent == kNoBandTolerance) {
        return 3;
    }
    // A tolerance of 1% takes 5 bands even for 4700 ohm, which 4 bands could show, while 5% leaves
    // the choice to the value. The second test below catches 100 gigaohm: its digits would fit 4
    // bands, but it lies above their 99 gigaohm.
    const bool tight = request.tolerancePercent && *request.tolerancePercent <= kFiveBandLoosest;
    if (tight || (CannotShow(value, 4) && !CannotShow(value, 5))) {
        return 5;
    }
    // Where neither shows it, the refusal of the count with as many figures as the value has
    // names the nearest values.
    return ExactSignificand(value, 2) ? 4 : 5;
}

std::optional<double> DefaultTolerance(int bands) {
    if (bands == 1) {
        return std::nullopt;
    }
    return bands == 3 ? kNoBandTolerance : bands == 4 ? kFourBandTolerance : kFiveBandTolerance;
}

ResistorCode EncodeResistor(Milliohms value, const BandCodeRequest& request) {
    const int bands = BandCountFor(value, request);
    CheckRequest(value, bands, request);
    if (bands == 1) {
        return ResistorCode{0, {IecColour::Black}, std::nullopt, std::nullopt};
    }
    const double tolerance = ChooseTolerance(bands, request);
    // 4700 ohm on 4 bands is 4,700,000 milliohms, so digits 47 and exponent 5. The shift by -3
    // makes that 2, the red x100, and with the default 5% the bands are yellow, violet, red, gold.
    const Significand digits = ShownDigits(value, bands);
    ResistorCode code{value, {}, tolerance, request.tcrPpm};
    const std::string text = std::to_string(digits.digits);
    // Black to white have the enum values 0 to 9, the same as their digits, so a character's
    // distance from '0' is its colour.
    for (const char c : text) {
        code.bands.push_back(static_cast<IecColour>(c - '0'));
    }
    // The range test in CannotShow keeps the exponent between 0 and 12, which the shift turns into
    // -3 to 9, and each of these has a colour.
    code.bands.push_back(*MultiplierColour(digits.exponent + kLowestExponent));
    if (bands != 3) {
        code.bands.push_back(*ToleranceColour(tolerance));
    }
    if (request.tcrPpm) {
        code.bands.push_back(*TcrColour(*request.tcrPpm));
    }
    return code;
}

ResistorCode DecodeBands(std::span<const IecColour> bands) {
    const std::size_t count = bands.size();
    if (count == 1) {
        if (bands[0] != IecColour::Black) {
            throw CodeRefused("Band 1 is " + std::string(ColourWord(bands[0])) +
                              ", but a single band is the zero-ohm link, which is black.");
        }
        return ResistorCode{0, {IecColour::Black}, std::nullopt, std::nullopt};
    }
    if (count != 3 && count != 4 && count != 5 && count != 6) {
        throw CodeRefused("A resistor has 1, 3, 4, 5 or 6 bands, not " + std::to_string(count) +
                          ".");
    }
    const std::size_t digitCount = count <= 4 ? 2 : 3;
    const std::int64_t digits = ReadDigits(bands.first(digitCount));
    const IecColour multiplier = bands[digitCount];
    const int exponent = MultiplierExponent(multiplier) - kLowestExponent;
    // Yellow, violet, red gives 47 and exponent 2 + 3 = 5, so 4,700,000 milliohms. The tolerance
    // starts as the 20% that 3 bands stand for and is replaced below when there is a tolerance
    // band.
    ResistorCode code{digits * PowerOfTen(exponent),
                      std::vector<IecColour>(bands.begin(), bands.end()), kNoBandTolerance,
                      std::nullopt};
    if (count >= 4) {
        const IecColour band = bands[digitCount + 1];
        code.tolerancePercent = ToleranceOf(band);
        if (!code.tolerancePercent) {
            throw CodeRefused(BandName(digitCount + 1, band) + ", which stands for no tolerance.");
        }
    }
    if (count == 6) {
        const IecColour band = bands[5];
        code.tcrPpm = TcrOf(band);
        if (!code.tcrPpm) {
            throw CodeRefused(BandName(5, band) + ", which stands for no temperature coefficient.");
        }
    }
    return code;
}

}  // namespace zorvane

/*
 * Gives natural logarithms of how likely a colour code is before the picture is considered: by the
 * number of bands, by the colour in each place and by the digits taken together. The digit places
 * only rule colours out and otherwise return 0, so the weight of the digits comes from
 * FiguresLogPrior alone. The code relies on the numeric values of the colours, which serve as
 * digits up to White.
 */
#include "code_prior.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "e_series.h"

namespace zorvane::photo {
namespace {

constexpr double kFromSeries = 0.95;

// The enum value is the digit itself, so reordering the colours would change the figures read.
int Figure(IecColour colour) {
    return static_cast<int>(colour);
}

bool IsDigit(IecColour colour) {
    return Figure(colour) <= Figure(IecColour::White);
}

// The values must be in ascending order for the binary search.
bool InSeries(const std::vector<int>& values, int figures) {
    return std::binary_search(values.begin(), values.end(), figures);
}

// The prior of one figures value of a series of `members` among `possible` values: most parts
// are made in the series.
double SeriesLogPrior(const std::vector<int>& series, double possible, bool member) {
    // The series values share 0.95 evenly and the rest share 0.05. With the 24 values of E24 among
    // 90, a member gets about 0.0396 and an outsider about 0.00076, some 52 times less.
    const auto members = static_cast<double>(series.size());
    return member ? std::log(kFromSeries / members)
                  : std::log((1 - kFromSeries) / (possible - members));
}

// Two tables, each adding up to 1: gold dominates with up to four bands, brown with more. Colours
// not listed are ruled out.
double ToleranceLogPrior(IecColour colour, int bandCount) {
    if (bandCount <= 4) {
        switch (colour) {
            case IecColour::Gold:
                return std::log(0.85);
            case IecColour::Silver:
                return std::log(0.08);
            case IecColour::Brown:
                return std::log(0.03);
            case IecColour::Red:
                return std::log(0.02);
            case IecColour::Green:
            case IecColour::Blue:
            case IecColour::Violet:
            case IecColour::Grey:
                return std::log(0.005);
            default:
                return kImpossible;
        }
    }
    switch (colour) {
        case IecColour::Brown:
            return std::log(0.6);
        case IecColour::Red:
            return std::log(0.1);
        case IecColour::Gold:
            return std::log(0.12);
        case IecColour::Silver:
            return std::log(0.03);
        case IecColour::Green:
            return std::log(0.06);
        case IecColour::Blue:
            return std::log(0.04);
        case IecColour::Violet:
            return std::log(0.03);
        case IecColour::Grey:
            return std::log(0.02);
        default:
            return kImpossible;
    }
}

}  // namespace

double PlaceLogPrior(BandRole role, IecColour colour, int bandCount) {
    switch (role) {
        case BandRole::FirstDigit:
            // Black would make a leading zero. The 0 is the logarithm of 1, so an allowed digit
            // costs nothing here.
            return IsDigit(colour) && colour != IecColour::Black ? 0 : kImpossible;
        case BandRole::Digit:
            return IsDigit(colour) ? 0 : kImpossible;
        case BandRole::Multiplier:
            // Black to Blue with gold and silver make nine equal shares; the other colours stay
            // possible at a small weight.
            if (Figure(colour) <= Figure(IecColour::Blue) || colour == IecColour::Gold ||
                colour == IecColour::Silver) {
                return std::log(1.0 / 9);
            }
            return colour == IecColour::Pink ? std::log(0.001) : std::log(0.003);
        case BandRole::Tolerance:
            return ToleranceLogPrior(colour, bandCount);
        case BandRole::Coefficient:
            switch (colour) {
                case IecColour::Black:
                case IecColour::Brown:
                case IecColour::Red:
                case IecColour::Orange:
                case IecColour::Yellow:
                case IecColour::Green:
                case IecColour::Blue:
                case IecColour::Violet:
                case IecColour::Grey:
                    return std::log(1.0 / 9);
                default:
                    return kImpossible;
            }
        case BandRole::ZeroLink:
            return kImpossible;
    }
    // A role that matches no case ends up here.
    return kImpossible;
}

// The digits must come first and in reading order, with at least two bands given. Yellow and
// violet make 47, which is in E24, so the result is log(0.95 / 24), about -3.23.
double FiguresLogPrior(std::span<const IecColour> bands) {
    static const std::vector<int> twoFigures = DecadeValues(ESeries::E24);
    static const std::vector<int> threeFigures = [] {
        std::vector<int> values = DecadeValues(ESeries::E96);
        for (const int value : DecadeValues(ESeries::E24)) {
            // E24 values have two figures, so 47 becomes 470 to stand beside the three-figure E96
            // values.
            values.push_back(value * 10);
        }
        std::sort(values.begin(), values.end());
        // A value such as 100 is in both series; the list's size divides the prior, so each value
        // must count once.
        values.erase(std::unique(values.begin(), values.end()), values.end());
        return values;
    }();
    const int count = bands.size() <= 4 ? 2 : 3;
    int figures = 0;
    for (int i = 0; i < count; ++i) {
        figures = figures * 10 + Figure(bands[static_cast<std::size_t>(i)]);
    }
    // Two figures without a leading zero run from 10 to 99, 90 values; three run from 100 to 999,
    // 900 values.
    static const std::array<double, 2> inSeries = {SeriesLogPrior(twoFigures, 90, true),
                                                   SeriesLogPrior(threeFigures, 900, true)};
    static const std::array<double, 2> outside = {SeriesLogPrior(twoFigures, 90, false),
                                                  SeriesLogPrior(threeFigures, 900, false)};
    const std::size_t kind = count == 2 ? 0 : 1;
    return InSeries(kind == 0 ? twoFigures : threeFigures, figures) ? inSeries[kind]
                                                                    : outside[kind];
}

// Four and five bands are almost even, about 0.1 apart in logarithm, while three start 500 times
// behind four. Other counts are ruled out.
double BandCountLogPrior(int bandCount) {
    switch (bandCount) {
        case 3:
            return std::log(0.001);
        case 4:
            return std::log(0.5);
        case 5:
            return std::log(0.45);
        case 6:
            return std::log(0.02);
        default:
            return kImpossible;
    }
}

}  // namespace zorvane::photo

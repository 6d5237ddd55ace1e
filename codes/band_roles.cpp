/*
 * Describes the layout of a code by its band count and lists the colours each place may hold.
 * ColoursFor asks the same lookups that DecodeBands uses, so a colour listed for a role is one
 * that decoding accepts in that place; a change to the rules of one has to be made in the other.
 */
#include "band_roles.h"

#include "band_meaning.h"

namespace zorvane {

std::vector<BandRole> BandRoles(int bandCount) {
    using enum BandRole;
    switch (bandCount) {
        case 1:
            return {ZeroLink};
        case 3:
            return {FirstDigit, Digit, Multiplier};
        case 4:
            return {FirstDigit, Digit, Multiplier, Tolerance};
        case 5:
            return {FirstDigit, Digit, Digit, Multiplier, Tolerance};
        case 6:
            return {FirstDigit, Digit, Digit, Multiplier, Tolerance, Coefficient};
        default:
            return {};
    }
}

std::vector<IecColour> ColoursFor(BandRole role) {
    std::vector<IecColour> colours;
    for (const IecColour colour : kAllIecColours) {
        const auto digit = DigitOf(colour);
        bool allowed = false;
        switch (role) {
            case BandRole::ZeroLink:
                allowed = colour == IecColour::Black;
                break;
            case BandRole::FirstDigit:
                // Testing the optional first drops silver, gold and pink before the dereference;
                // black then falls out as 0, which leaves brown to white.
                allowed = digit && *digit != 0;
                break;
            case BandRole::Digit:
                allowed = digit.has_value();
                break;
            case BandRole::Multiplier:
                allowed = true;
                break;
            case BandRole::Tolerance:
                allowed = ToleranceOf(colour).has_value();
                break;
            case BandRole::Coefficient:
                allowed = TcrOf(colour).has_value();
                break;
        }
        if (allowed) {
            colours.push_back(colour);
        }
    }
    return colours;
}

}  // namespace zorvane

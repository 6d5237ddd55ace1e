/*
 * Works out the power in each part of a divider and the rating that carries it, all in exact
 * fractions. PowerOf gets the current from the voltage and the total resistance, and LegPower
 * sends it down each leg, keeping the highest figure per value.
 */
#include "divider_power.h"

#include <algorithm>
#include <map>

namespace zorvane {
namespace {

constexpr int kMilliohmsInAnOhm = 1000;

[[nodiscard]] ExactValue Ohms(const ExactValue& milliohms) {
    return milliohms / kMilliohmsInAnOhm;
}

// Adds what each part of `network` dissipates with `amperes` through it.
void Dissipate(const Network& network, const ExactValue& amperes,
               std::map<Milliohms, ExactValue>& most) {
    if (network.IsPart()) {
        const ExactValue watts = amperes * amperes * Ohms(ExactPart(network.PartValue()));
        auto [at, added] = most.try_emplace(network.PartValue(), watts);
        if (!added && watts > at->second) {
            at->second = watts;
        }
        return;
    }
    // Members side by side share this voltage, so each draws its own current. With 3 A into 1 and
    // 2 ohms in parallel, the joint is 2/3 ohm at 2 V, the members draw 2 A and 1 A, and they
    // dissipate 4 W and 2 W.
    const ExactValue volts = amperes * Ohms(ExactResistance(network));
    for (const Network& member : network.Members()) {
        Dissipate(member,
                  network.JointKind() == Joint::Series
                      ? amperes
                      : ExactValue(volts / Ohms(ExactResistance(member))),
                  most);
    }
}

}  // namespace

ExactValue UsualRating() {
    return {1, 4};
}

const std::vector<ExactValue>& CommonRatings() {
    static const std::vector<ExactValue> ratings = {
        ExactValue(1, 8), ExactValue(1, 4), ExactValue(1, 2), ExactValue(1),
        ExactValue(2),    ExactValue(3),    ExactValue(5)};
    return ratings;
}

std::optional<ExactValue> RatingFor(const ExactValue& watts) {
    const ExactValue needed = watts * kPowerMargin;
    const auto& ratings = CommonRatings();
    // Taking the first match relies on the ratings being in ascending order. A part at 0.1 W needs
    // 0.2 W and gets 1/4 W; above 2.5 W nothing fits.
    const auto rating = std::find_if(ratings.begin(), ratings.end(),
                                     [&needed](const ExactValue& r) { return r >= needed; });
    return rating == ratings.end() ? std::nullopt : std::optional(*rating);
}

bool PartPower::NeedsMoreThanUsual() const {
    // No rating at all also counts as more than usual.
    return !rating || *rating > UsualRating();
}

std::vector<PartPower> LegPower(const Network& leg, const ExactValue& amperes) {
    std::map<Milliohms, ExactValue> most;
    Dissipate(leg, amperes, most);
    std::vector<PartPower> parts;
    // The map is ordered by value, which gives the smallest-first order.
    for (const auto& [value, watts] : most) {
        parts.push_back({value, watts, RatingFor(watts)});
    }
    return parts;
}

DividerPower PowerOf(const Divider& divider, const ExactValue& volts) {
    const ExactValue total =
        Ohms(ExactResistance(divider.top)) + Ohms(ExactResistance(divider.bottom));
    const ExactValue amperes = volts / total;
    return {LegPower(divider.top, amperes), LegPower(divider.bottom, amperes)};
}

}  // namespace zorvane

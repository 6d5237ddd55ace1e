#pragma once

#include <optional>
#include <string>
#include <vector>

#include "divider_power.h"
#include "divider_search.h"
#include "e_series.h"

namespace zorvane {

// How a divider is asked for and answered in words, by `divider` and the Divider page.

// A number as typed, to six significant figures: "0.5", "3.3", "1.23457e+06".
[[nodiscard]] std::string ShortNumberText(double value);

// The significant figures of the ratio or output voltage a divider reaches.
inline constexpr int kReachedFigures = 6;

// A ratio or voltage a divider reaches, rounded from its exact value: "0.66", "3.2971".
[[nodiscard]] std::string ReachedText(const ExactValue& value);

// Why a ratio cannot be a divider's, in one sentence; nothing for a ratio between 0 and 1.
[[nodiscard]] std::optional<std::string> RatioRefusal(double ratio);

// Why an input and an output voltage cannot be a divider's; nothing when 0 < vout < vin and
// vout / vin is no ratio too small for a double.
[[nodiscard]] std::optional<std::string> VoltagesRefusal(double vin, double vout);

// "within a factor of 2 of 10 kilohms": the bound on R1 + R2.
[[nodiscard]] std::string SpreadText(const DividerAim& aim);

// "No divider of E24 values keeps R1 + R2 within a factor of 2 of 10 kilohms."
[[nodiscard]] std::string NoDividerSentence(ESeries series, const DividerAim& aim);

// A power to three significant figures in W, mW, µW or nW, as people say it: "7.45 W",
// "164 mW", "75.6 µW".
[[nodiscard]] std::string PowerText(const ExactValue& watts);

// "6K8 7.45 W (needs more than 5 W)", "150R 164 mW (needs 0.5 W)": a part, what it dissipates
// and the rating it needs.
[[nodiscard]] std::string PartPowerText(const PartPower& part);

// The parts of a leg as PartPowerText gives them, ", " apart.
[[nodiscard]] std::string LegPowerText(const std::vector<PartPower>& leg);

// The warning for parts the usual resistor would not carry, with `volts` across each divider
// found: "Warning: a part dissipates 7.45 W, more than the usual 0.25 W resistor carries with a
// margin of two." for the hottest of them; nothing when the usual one carries every part.
[[nodiscard]] std::optional<std::string> PowerWarning(
    const std::vector<std::optional<Divider>>& dividers, const ExactValue& volts);

}  // namespace zorvane

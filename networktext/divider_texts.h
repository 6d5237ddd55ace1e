#pragma once

#include <optional>
#include <string>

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

// Why an input and an output voltage cannot be a divider's; nothing when 0 < vout < vin.
[[nodiscard]] std::optional<std::string> VoltagesRefusal(double vin, double vout);

// "within a factor of 2 of 10 kilohms": the bound on R1 + R2.
[[nodiscard]] std::string SpreadText(const DividerAim& aim);

// "No divider of E24 values keeps R1 + R2 within a factor of 2 of 10 kilohms."
[[nodiscard]] std::string NoDividerSentence(ESeries series, const DividerAim& aim);

}  // namespace zorvane

#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorvane {

// The preferred-number series of IEC 60063.
enum class ESeries { E3, E6, E12, E24, E48, E96, E192 };

inline constexpr std::array<ESeries, 7> kAllESeries = {ESeries::E3,  ESeries::E6,  ESeries::E12,
                                                       ESeries::E24, ESeries::E48, ESeries::E96,
                                                       ESeries::E192};

// "E3", "E6", ... "E192".
[[nodiscard]] std::string_view SeriesName(ESeries series);

// The series whose name is exactly `name` ("E24"), or nothing.
[[nodiscard]] std::optional<ESeries> SeriesNamed(std::string_view name);

// 2 for E3 to E24, 3 for E48 to E192: the digits a value needs, so the 3-digit series only have
// a faithful picture in the 5-band code.
[[nodiscard]] int SignificantFigures(ESeries series);

// The series' values from 1 ohm to 10 megohm in value notation, smallest first: seven decades,
// then "10M". E3, E6, E12 and E24 are written like E24Values() ("1R0", "10R", "100R", ...), and E24
// is E24Values() itself; E48, E96 and E192 with three digits ("1R00", "10R2", "102R", "1K02", ...).
[[nodiscard]] std::vector<std::string> SeriesValues(ESeries series);

// The series' values in one decade as whole numbers of its significant figures, smallest first:
// 10, 22, 47 for E3; 100, 102, ..., 976 for E96.
[[nodiscard]] std::vector<int> DecadeValues(ESeries series);

}  // namespace zorvane

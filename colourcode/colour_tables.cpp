/*
 * Turns a colour index into its tolerance text, keeping a colour without a tolerance (nullopt)
 * apart from an index that is no colour (exception).
 */
#include "colour_tables.h"

#include <stdexcept>
#include <string>

namespace zorvane {

std::optional<std::string_view> StandardTolerance(int index) {
    // Ordered by colour index, so silver is entry 10.
    static constexpr std::array<std::optional<std::string_view>, kColourCount> kTolerances = {
        std::nullopt, "1%",   "2%",    std::nullopt, std::nullopt, "0.5%",
        "0.25%",      "0.1%", "0.05%", std::nullopt, "10%",        "5%",
    };
    if (index < 0 || index >= kColourCount) {
        throw std::out_of_range("colour index " + std::to_string(index));
    }
    return kTolerances[static_cast<std::size_t>(index)];
}

}  // namespace zorvane

/*
 * Prefers the table's standard tolerance and falls back to the bare index as a percentage.
 */
#include "decoded_tolerance.h"

#include "colour_tables.h"

namespace zorvane {

std::string DecodedToleranceText(int index) {
    if (const auto standard = StandardTolerance(index)) {
        return std::string(*standard);
    }
    return std::to_string(index) + "%";
}

}  // namespace zorvane

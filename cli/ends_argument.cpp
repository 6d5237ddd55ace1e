/*
 * Reads four comma-separated numbers as two points, and wraps the same reading in a CLI11 check,
 * so text that passes the check can also be read by ReadEnds.
 */
#include "ends_argument.h"

#include <cmath>
#include <vector>

#include "number_grammar.h"
#include "outside_text.h"

namespace zorvane {

std::optional<std::array<photo::PixelPoint, 2>> ReadEnds(std::string_view text) {
    std::vector<double> numbers;
    // Each pass reads up to the next comma, the last one to the end. A trailing comma leaves an
    // empty piece that is still read, not skipped.
    while (true) {
        const auto comma = text.find(',');
        const NumberRead read = ReadNumber(text.substr(0, comma));
        // A NaN is not below 0, so only the finite test stops it.
        if (read.status != NumberRead::Status::Ok || read.value < 0 || !std::isfinite(read.value)) {
            return std::nullopt;
        }
        numbers.push_back(read.value);
        if (comma == std::string_view::npos) {
            break;
        }
        text.remove_prefix(comma + 1);
    }
    if (numbers.size() != 4) {
        return std::nullopt;
    }
    return std::array<photo::PixelPoint, 2>{photo::PixelPoint{numbers[0], numbers[1]},
                                            photo::PixelPoint{numbers[2], numbers[3]}};
}

CLI::Validator EndsCheck() {
    return CLI::Validator(
        [](std::string& value) -> std::string {
            const auto ends = ReadEnds(value);
            if (!ends) {
                return "takes four numbers X1,Y1,X2,Y2 such as 120,80,610,300, not " +
                       Quoted(value);
            }
            // Compares numbers, not spelling: "1,2,1.0,2" names one point twice.
            if ((*ends)[0].x == (*ends)[1].x && (*ends)[0].y == (*ends)[1].y) {
                return "takes two different points, not " + Quoted(value);
            }
            return {};
        },
        "");
}

}  // namespace zorvane

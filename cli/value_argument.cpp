#include "value_argument.h"

#include "refused_input.h"
#include "resistance_reading.h"
#include "usage_error.h"

namespace zorvane {

Milliohms ReadValueArgument(const std::vector<std::string>& values, const std::string& command) {
    if (values.size() != 1) {
        throw UsageError(command + " takes one VALUE, not " + std::to_string(values.size()));
    }
    const std::string& text = values.front();
    const auto reading = ReadResistance(text);
    if (!reading) {
        throw RefusedInput("\"" + text +
                           "\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.");
    }
    if (!reading->exact) {
        throw RefusedInput("\"" + text +
                           "\" is not a whole number of milliohms from 0 to 999 gigaohm.");
    }
    return *reading->exact;
}

}  // namespace zorvane

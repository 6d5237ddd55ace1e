/*
 * Hands a command's single argument to ResistanceFromText; the count is checked first because
 * front() on an empty list is undefined.
 */
#include "value_argument.h"

#include "resistance_reading.h"
#include "usage_error.h"

namespace zorvane {

Milliohms ReadValueArgument(const std::vector<std::string>& values, const std::string& command) {
    if (values.size() != 1) {
        throw UsageError(command + " takes one VALUE, not " + std::to_string(values.size()));
    }
    return ResistanceFromText(values.front());
}

}  // namespace zorvane

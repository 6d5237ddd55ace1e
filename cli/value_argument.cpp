#include "value_argument.h"

#include "resistance_reading.h"
#include "usage_error.h"

namespace zorvane {

Milliohms ReadValueArgument(const std::vector<std::string>& values, const std::string& command,
                            const std::string& name) {
    if (values.empty()) {
        throw UsageError(command + " needs a " + name);
    }
    if (values.size() > 1) {
        throw UsageError(command + " takes one " + name + ", not " + std::to_string(values.size()));
    }
    return ResistanceFromText(values.front());
}

}  // namespace zorvane

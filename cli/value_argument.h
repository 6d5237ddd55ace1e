#pragma once

#include <string>
#include <vector>

#include "milliohms.h"

namespace zorvane {

// The one VALUE of a command: the resistance it types, in whole milliohms. Throws UsageError
// when there is not exactly one, CodeRefused when it is no resistance or not a whole number of
// milliohms up to 999 gigaohm.
[[nodiscard]] Milliohms ReadValueArgument(const std::vector<std::string>& values,
                                          const std::string& command);

}  // namespace zorvane

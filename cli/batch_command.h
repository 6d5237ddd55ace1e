#pragma once

#include "command_info.h"

namespace zorvane {

// zorvane-cli batch: a picture for every value of an E series, as Batch makes them for E24.
[[nodiscard]] const CommandInfo& BatchCommand();

}  // namespace zorvane

#pragma once

#include "command_info.h"

namespace zorvane {

// zorvane-cli table: the colour code table as aligned text.
[[nodiscard]] const CommandInfo& TableCommand();

}  // namespace zorvane

#pragma once

#include "command_info.h"

namespace zorvane {

// zorvane-cli draw VALUE: one picture, as New Value and Save make it.
[[nodiscard]] const CommandInfo& DrawCommand();

}  // namespace zorvane

#pragma once

#include "command_info.h"

namespace zorvane {

// zorvane-cli decode COLOUR...: the value that band colours stand for, as decode mode reads it.
[[nodiscard]] const CommandInfo& DecodeCommand();

}  // namespace zorvane

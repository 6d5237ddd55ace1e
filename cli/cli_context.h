#pragma once

#include <filesystem>
#include <ostream>

namespace zorvane {

// What a command may reach beyond its arguments.
struct CliContext {
    std::ostream& out;
    std::ostream& err;
    std::filesystem::path defaultTemplates;  // used when --templates is not given
    bool errIsTerminal = false;              // a progress bar only where someone watches it
};

}  // namespace zorvane

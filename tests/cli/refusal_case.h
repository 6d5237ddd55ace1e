#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace zorvane {

// A command line a command refuses: its arguments, the exit status and what stderr says.
struct RefusalCase {
    std::string name;
    std::vector<std::string> args;
    int status;
    std::string err;
};

inline void PrintTo(const RefusalCase& c, std::ostream* out) {
    *out << c.name;
}

}  // namespace zorvane

#pragma once

namespace zorvane {

// What the program's exit status tells a script.
enum class ExitStatus : int {
    Ok = 0,
    PlatformFailure = 1,  // a template picture could not be read or a file could not be written
    Refused = 2,          // the value or the colours have no picture or no value
    Usage = 64,           // the command line itself is wrong
};

}  // namespace zorvane

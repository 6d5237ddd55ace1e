#pragma once

namespace zorvane {

// What the program's exit status tells a script, by one rule for every command.
enum class ExitStatus : int {
    Ok = 0,
    FileFailure = 1,  // a file cannot be read or written
    Refused = 2,      // an input cannot be read or shown: a value, a colour, a code, a line of a
                      // file
    Usage = 64,       // the command line is wrong: an unknown command or option, a missing or
                      // surplus argument, an option value outside its choices or not a number,
                      // options that exclude each other
};

}  // namespace zorvane

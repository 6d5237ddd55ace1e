// zorvane-cli: the drawing, decoding and batch commands of the Zorvane window on the command
// line. Each command drives the window's own logic, so pictures, texts and file names are the
// window's.

#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "command_line.h"
#include "template_folder.h"

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const zorvane::CliContext context{std::cout, std::cerr, zorvane::DefaultTemplateFolder(),
                                      ::isatty(STDERR_FILENO) == 1};
    return zorvane::RunCommandLine(args, context);
}

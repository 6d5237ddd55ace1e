// Draws the six pictures the program reads at run time (two resistor bodies and four gold and
// silver band pictures) and writes them as BMP files into the folder given as the argument.

#include <exception>
#include <iostream>

#include "template_files.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zorvane-templates FOLDER\n";
        return 2;
    }
    try {
        zorvane::templates::WriteTemplateFiles(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "zorvane-templates: " << error.what() << '\n';
        return 1;
    }
    return 0;
}

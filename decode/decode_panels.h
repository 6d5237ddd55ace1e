#pragma once

#include <string>

namespace zorvane {

// The two panel texts a decode step reads back and extends: the panels themselves are the only
// record of the value text and the description.
struct DecodePanels {
    std::string panel2;  // value panel below the picture
    std::string panel5;  // description panel above the picture
};

}  // namespace zorvane

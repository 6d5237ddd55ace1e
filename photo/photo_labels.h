#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "iec_colour.h"
#include "milliohms.h"

namespace zorvane::photo {

// One labelled photo: its file, its bands first band first, its value.
struct LabelledPhoto {
    std::string file;
    std::vector<IecColour> bands;
    Milliohms value = 0;
    // The part the photo shows: photos of one part share it ("4B-4K7-T5" for "4B-4K7-T5-3.jpg").
    std::string part;
};

// The rows of a labels file "file,bands,value_ohms,band_count" (bands as colour words separated
// by blanks). Throws std::runtime_error naming the line that does not read.
[[nodiscard]] std::vector<LabelledPhoto> ReadPhotoLabels(const std::filesystem::path& labels);

}  // namespace zorvane::photo

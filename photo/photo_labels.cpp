/*
 * Turns a comma-separated labels file into labelled photos, row by row. Each row is split into
 * file name, colour words and ohms, which are then converted; the first row that fails throws, so
 * the caller gets the whole list or nothing.
 */
#include "photo_labels.h"

#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace zorvane::photo {
namespace {

// Cuts at the last dash, so dashes within the part stay; a name without one is returned whole,
// extension included.
std::string PartOf(const std::string& file) {
    const auto dash = file.rfind('-');
    return dash == std::string::npos ? file : file.substr(0, dash);
}

}  // namespace

std::vector<LabelledPhoto> ReadPhotoLabels(const std::filesystem::path& labels) {
    std::ifstream in(labels);
    if (!in) {
        throw std::runtime_error("Cannot open " + labels.string() + ".");
    }
    std::vector<LabelledPhoto> photos;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before the skips below, so errors give the line's true place in the file.
        ++number;
        // A file with CRLF line ends leaves the carriage return here, and a blank line would not
        // look empty.
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        if (number == 1 || line.empty()) {
            continue;
        }
        std::stringstream fields(line);
        std::string file, bands, ohms;
        std::getline(fields, file, ',');
        std::getline(fields, bands, ',');
        std::getline(fields, ohms, ',');
        LabelledPhoto photo;
        photo.file = file;
        photo.part = PartOf(file);
        std::stringstream words(bands);
        std::string word;
        while (words >> word) {
            const auto colour = ColourNamed(word);
            if (!colour) {
                throw std::runtime_error(labels.string() + " line " + std::to_string(number) +
                                         ": \"" + word + "\" is no colour.");
            }
            photo.bands.push_back(*colour);
        }
        try {
            // Rounded, as many decimal fractions have no exact binary form; an empty field makes
            // stod throw.
            photo.value = static_cast<Milliohms>(std::llround(std::stod(ohms) * kMilliohmsPerOhm));
        } catch (const std::exception&) {
            throw std::runtime_error(labels.string() + " line " + std::to_string(number) +
                                     ": the value does not read.");
        }
        if (file.empty() || photo.bands.empty()) {
            throw std::runtime_error(labels.string() + " line " + std::to_string(number) +
                                     " does not read.");
        }
        photos.push_back(std::move(photo));
    }
    return photos;
}

}  // namespace zorvane::photo

/*
 * Stores photo evidence as plain text and reads it back. The first line holds the number of
 * bodies, and each body then takes one line: its fixed fields, its number of pieces, and five
 * numbers per piece. Fields have no names, so writer and reader must list them in the same order,
 * and a change to one needs the same change in the other.
 */
#include "evidence_file.h"

#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zorvane::photo {

void WriteEvidence(std::ostream& out, const PhotoEvidence& evidence) {
    // Nine significant digits bring a float back exactly; a double is rounded to them. The
    // precision stays set on the caller's stream.
    out << evidence.bodies.size() << "\n" << std::setprecision(9);
    for (const BodyEvidence& b : evidence.bodies) {
        out << b.origin.x << ' ' << b.origin.y << ' ' << b.step.x << ' ' << b.step.y << ' '
            << b.width << ' ' << b.start << ' ' << b.end << ' ' << b.bodyLab[0] << ' '
            << b.bodyLab[1] << ' ' << b.bodyLab[2] << ' ' << b.aspect << ' ' << b.strongBands << ' '
            << b.sideInside << ' ' << b.sideOutside << ' ' << (b.bounded ? 1 : 0) << ' '
            << b.relativeWidth << ' ' << b.offCentre << ' ' << b.shapeScore << ' '
            << static_cast<int>(b.source) << ' ' << b.pieces.size();
        // The count written just before tells the reader how many groups of five follow.
        for (const PieceEvidence& p : b.pieces) {
            out << ' ' << p.start << ' ' << p.end << ' ' << p.lab[0] << ' ' << p.lab[1] << ' '
                << p.lab[2];
        }
        out << "\n";
    }
}

PhotoEvidence ReadEvidence(std::istream& in) {
    PhotoEvidence evidence;
    std::string line;
    if (!std::getline(in, line)) {
        throw std::runtime_error("The evidence ends before its count.");
    }
    const auto count = std::stoul(line);
    for (unsigned long i = 0; i < count; ++i) {
        if (!std::getline(in, line)) {
            throw std::runtime_error("The evidence ends before its bodies.");
        }
        // Parsing each line by itself keeps a short body from taking numbers from the next one.
        std::istringstream fields(line);
        BodyEvidence b;
        int bounded = 0, source = 0;
        std::size_t pieces = 0;
        fields >> b.origin.x >> b.origin.y >> b.step.x >> b.step.y >> b.width >> b.start >> b.end >>
            b.bodyLab[0] >> b.bodyLab[1] >> b.bodyLab[2] >> b.aspect >> b.strongBands >>
            b.sideInside >> b.sideOutside >> bounded >> b.relativeWidth >> b.offCentre >>
            b.shapeScore >> source >> pieces;
        b.bounded = bounded != 0;
        b.source = static_cast<BodySource>(source);
        for (std::size_t k = 0; k < pieces; ++k) {
            PieceEvidence p;
            fields >> p.start >> p.end >> p.lab[0] >> p.lab[1] >> p.lab[2];
            b.pieces.push_back(p);
        }
        // A failed extraction leaves the stream failed, so one check covers every field: a line
        // that announces three pieces but holds two is refused here.
        if (!fields) {
            throw std::runtime_error("A body of the evidence does not read.");
        }
        evidence.bodies.push_back(std::move(b));
    }
    return evidence;
}

}  // namespace zorvane::photo

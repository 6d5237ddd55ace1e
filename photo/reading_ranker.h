#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "body_evidence.h"
#include "candidate_bands.h"
#include "colour_model.h"
#include "iec_colour.h"

namespace zorvane::photo {

// One reading of a body: which candidate runs are its bands, first band first, and their colours.
struct RankedReading {
    std::vector<IecColour> bands;
    std::vector<std::size_t> runs;
    double probability = 0;  // among the readings of this body
};

struct BodyReadings {
    std::vector<RankedReading> readings;  // likeliest first, at most the number asked for
    double logEvidence = 0;               // log of the summed likelihood of every reading
};

// Every way the candidates can be read as a code of 3 to 6 bands in either direction, judged by
// the bands' colours, the runs left as plain body, the bands' spacing and how often makers print
// such codes; identical codes read from different runs are counted together.
// `direction` keeps only readings whose first band is nearer the body's first column
// (FromFirstEnd) or its last (FromSecondEnd).
[[nodiscard]] BodyReadings RankReadings(const BodyEvidence& body,
                                        const std::vector<CandidateBand>& candidates,
                                        const ColourModel& model, std::size_t keep,
                                        ReadingDirection direction = ReadingDirection::Either);

// The spacing of bands read in this order: the last gap against the others, how even the other
// gaps are, how even the widths are, the span of the bands over the body's length, and the room
// before the first band against the room after the last.
[[nodiscard]] std::array<double, 5> BandSpacing(const BodyEvidence& body,
                                                const std::vector<CandidateBand>& candidates,
                                                const std::vector<std::size_t>& runsInOrder);

// What tells the body that holds the part from the others: its shape, its place in the search,
// how much better its runs fit the colour model than runs in general, and how sure its best
// reading is.
[[nodiscard]] std::vector<double> BodyChoiceFeatures(const BodyEvidence& body, std::size_t rank,
                                                     const std::vector<CandidateBand>& candidates,
                                                     const BodyReadings& readings,
                                                     const ColourModel& model);

}  // namespace zorvane::photo

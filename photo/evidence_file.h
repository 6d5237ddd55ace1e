#pragma once

#include <istream>
#include <ostream>

#include "body_evidence.h"

namespace zorvane::photo {

// Evidence as text, one body a line after a line with the count, so that the tools that learn
// from many photos can keep what the slow search found between runs.
void WriteEvidence(std::ostream& out, const PhotoEvidence& evidence);

// The evidence written by WriteEvidence; throws std::runtime_error when the text does not read.
[[nodiscard]] PhotoEvidence ReadEvidence(std::istream& in);

}  // namespace zorvane::photo

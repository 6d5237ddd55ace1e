#pragma once

#include <vector>

#include "body_evidence.h"

namespace zorvane::photo {

// What the reader sees in pictures that show no resistor: noise of several grains, sizes and
// shapes, the same every time. Learning from them, the choice between bodies learns that a body
// found in such a picture holds no part, so that noise is never read with confidence.
[[nodiscard]] std::vector<PhotoEvidence> EvidenceWithoutParts();

}  // namespace zorvane::photo

#pragma once

#include <vector>

#include "body_candidate.h"
#include "search_image.h"

namespace zorvane::photo {

// Places where colour stripes run straight across a short ribbon and stop at its sides, as a
// resistor's bands do across its body; best first, at most `count`.
[[nodiscard]] std::vector<BodyCandidate> FindStripedBodies(const SearchImage& image, int count);

}  // namespace zorvane::photo

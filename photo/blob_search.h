#pragma once

#include <vector>

#include "body_candidate.h"
#include "search_image.h"

namespace zorvane::photo {

// Thick elongated patches that stand out from their surroundings once lines thinner than a body
// (leads, printed lines, wood grain) are wiped out; best first, at most `count`.
[[nodiscard]] std::vector<BodyCandidate> FindThickBlobs(const SearchImage& image, int count);

}  // namespace zorvane::photo

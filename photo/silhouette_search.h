#pragma once

#include <vector>

#include "body_candidate.h"
#include "search_image.h"

namespace zorvane::photo {

// Thick elongated shapes whose colours the picture's border does not show: the border is
// nearly always background, so what differs from every colour seen there and is thicker than a
// lead is a body's silhouette. Best first, at most `count`.
[[nodiscard]] std::vector<BodyCandidate> FindSilhouettes(const SearchImage& image, int count);

}  // namespace zorvane::photo

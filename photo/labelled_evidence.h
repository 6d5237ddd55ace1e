#pragma once

#include <filesystem>
#include <functional>
#include <vector>

#include "body_evidence.h"
#include "photo_labels.h"

namespace zorvane::photo {

// What the reader sees in each labelled photo of `folder`, in the order of `photos`. With a
// cache file, evidence found before is read from it and new evidence is written to it, so that
// learning and measuring again skip the slow search. `progress` hears how many photos are done.
// Throws std::runtime_error when a photo cannot be read.
[[nodiscard]] std::vector<PhotoEvidence> GatherLabelledEvidence(
    const std::filesystem::path& folder, const std::vector<LabelledPhoto>& photos,
    const std::filesystem::path& cache, const std::function<void(std::size_t)>& progress);

}  // namespace zorvane::photo

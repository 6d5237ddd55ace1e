/*
 * Takes guesses greedily from the highest score down, keeping one only if no better guess already
 * kept lies too near.
 */
#include "body_candidate.h"

#include <algorithm>

namespace zorvane::photo {

std::vector<BodyCandidate> DistinctCandidates(std::vector<BodyCandidate> all, int count,
                                              double spacing) {
    std::stable_sort(all.begin(), all.end(), [](const BodyCandidate& a, const BodyCandidate& b) {
        return a.score > b.score;
    });
    std::vector<BodyCandidate> kept;
    for (const BodyCandidate& candidate : all) {
        if (static_cast<int>(kept.size()) >= count) {
            break;
        }
        const bool repeated = std::any_of(kept.begin(), kept.end(), [&](const BodyCandidate& k) {
            // With spacing 0.5 and widths 20 and 30, centres less than 15 pixels apart count as
            // one place.
            return cv::norm(candidate.centre - k.centre) <
                   spacing * std::max(candidate.width, k.width);
        });
        if (!repeated) {
            kept.push_back(candidate);
        }
    }
    return kept;
}

}  // namespace zorvane::photo

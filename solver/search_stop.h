#pragma once

#include <stop_token>

namespace zorvane {

// Thrown inside a search when its stop token asks it to end, and caught where the search hands
// back its SearchOutcome, so the deep loops need no return codes. It never leaves the library.
struct SearchStopped {};

inline void EndIfStopped(const std::stop_token& stop) {
    if (stop.stop_requested()) {
        throw SearchStopped{};
    }
}

}  // namespace zorvane

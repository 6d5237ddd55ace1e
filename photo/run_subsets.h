#pragma once

#include <cstddef>
#include <vector>

namespace zorvane::photo {

// Every choice of `pick` indices out of 0 .. size-1, each in increasing order.
[[nodiscard]] std::vector<std::vector<std::size_t>> RunSubsets(std::size_t size, std::size_t pick);

}  // namespace zorvane::photo

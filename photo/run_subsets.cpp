/*
 * Lists the choices by taking, then skipping, each index in turn, so they come out in
 * lexicographic order.
 */
#include "run_subsets.h"

namespace zorvane::photo {
namespace {

void Extend(std::size_t from, std::size_t size, std::size_t pick, std::vector<std::size_t>& current,
            std::vector<std::vector<std::size_t>>& out) {
    if (current.size() == pick) {
        out.push_back(current);
        return;
    }
    // Too few indices remain to fill the choice. A pick larger than size thus gives no subsets,
    // while a pick of 0 gives one empty subset.
    if (from == size || size - from < pick - current.size()) {
        return;
    }
    current.push_back(from);
    Extend(from + 1, size, pick, current, out);
    current.pop_back();
    Extend(from + 1, size, pick, current, out);
}

}  // namespace

std::vector<std::vector<std::size_t>> RunSubsets(std::size_t size, std::size_t pick) {
    std::vector<std::vector<std::size_t>> subsets;
    std::vector<std::size_t> current;
    Extend(0, size, pick, current, subsets);
    return subsets;
}

}  // namespace zorvane::photo

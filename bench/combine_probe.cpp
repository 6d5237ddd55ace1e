// The work of `combine` without the command line around it: the series' stock, then the best
// networks of one to MAX parts for each target, printed so that none of it can be skipped.
//   zorvane_combine_probe SERIES MAX TARGET_MILLIOHMS...

#include <charconv>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "combination_search.h"
#include "e_series.h"

namespace {

[[nodiscard]] std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<zorvane::ESeries> series =
        argc > 2 ? zorvane::SeriesNamed(argv[1]) : std::nullopt;
    const std::optional<long long> maxParts = argc > 2 ? Number(argv[2]) : std::nullopt;
    if (!series || !maxParts) {
        std::fputs("usage: zorvane_combine_probe SERIES MAX TARGET_MILLIOHMS...\n", stderr);
        return 64;
    }
    const zorvane::Stock stock = zorvane::Stock::OfSeries(*series);
    for (int i = 3; i < argc; ++i) {
        const std::optional<long long> target = Number(argv[i]);
        if (!target || *target <= 0) {
            std::fprintf(stderr, "not a target: %s\n", argv[i]);
            return 64;
        }
        for (const zorvane::Combination& answer :
             zorvane::BestCombinations(stock, *target, static_cast<int>(*maxParts))) {
            const std::string text =
                answer.network.Text([](zorvane::Milliohms value) { return std::to_string(value); });
            std::printf("%s %.6g\n", text.c_str(), answer.relativeError * 100);
        }
    }
    return 0;
}

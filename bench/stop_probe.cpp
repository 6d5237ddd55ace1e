// How soon a search stops once asked, in a process of its own so that its tables leave the
// benchmark's own memory alone: the four-part search for one target, on a worker thread as a
// window runs it, asked to stop at moments spread over its whole course. Prints the
// microseconds from each request to the stopped outcome, one a line.
//   zorvane_stop_probe SERIES TARGET_MILLIOHMS STOPS

#include <charconv>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stop_token>
#include <string_view>
#include <thread>

#include "combination_search.h"
#include "e_series.h"

namespace {

using Clock = std::chrono::steady_clock;

[[nodiscard]] std::optional<long long> Number(std::string_view text) {
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::optional<zorvane::ESeries> series =
        argc == 4 ? zorvane::SeriesNamed(argv[1]) : std::nullopt;
    const std::optional<long long> target = argc == 4 ? Number(argv[2]) : std::nullopt;
    const std::optional<long long> stops = argc == 4 ? Number(argv[3]) : std::nullopt;
    if (!series || !target || !stops) {
        std::fputs("usage: zorvane_stop_probe SERIES TARGET_MILLIOHMS STOPS\n", stderr);
        return 64;
    }
    const zorvane::Stock stock = zorvane::Stock::OfSeries(*series);
    const Clock::time_point start = Clock::now();
    (void)zorvane::BestCombinations(stock, *target, 4);
    const Clock::duration whole = Clock::now() - start;
    for (long long i = 0; i < *stops; ++i) {
        std::stop_source source;
        bool stopped = false;
        std::thread worker([&] {
            stopped = zorvane::BestCombinations(stock, *target, 4, source.get_token()).WasStopped();
        });
        std::this_thread::sleep_for(whole * i / *stops);
        const Clock::time_point asked = Clock::now();
        source.request_stop();
        worker.join();
        if (stopped) {
            std::printf("%.0f\n",
                        std::chrono::duration<double, std::micro>(Clock::now() - asked).count());
        }
    }
    return 0;
}

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <stdexcept>
#include <stop_token>
#include <thread>
#include <vector>

#include "case_name.h"
#include "combination_search.h"
#include "divider_search.h"

namespace zorvane {
namespace {

// Runs a search on a worker thread, as a window does, and says whether it reported a stop.
using StoppableSearch = std::function<bool(std::stop_token)>;

struct StopCase {
    const char* name;
    StoppableSearch search;
};

const Stock& E192() {
    static const Stock stock = Stock::OfSeries(ESeries::E192);
    return stock;
}

// Four parts over E192 for a target no smaller network meets: the longest search there is.
const std::vector<StopCase> kSearches = {
    {"combinations",
     [](std::stop_token stop) {
         return BestCombinations(E192(), 1234567, 4, std::move(stop)).WasStopped();
     }},
    {"divider",
     [](std::stop_token stop) {
         return BestDivider(E192(), {0.667983, 10000000, 2}, 2, std::move(stop)).WasStopped();
     }},
};

class SearchStop : public testing::TestWithParam<StopCase> {};

TEST_P(SearchStop, AskedBeforeItStartsReportsAStop) {
    std::stop_source source;
    source.request_stop();
    EXPECT_TRUE(GetParam().search(source.get_token()));
}

// The worker returns at all (join) and says it was stopped; how soon is the benchmark's to
// measure. The search takes far longer than the wait in any build the tests run in.
TEST_P(SearchStop, AskedWhileItRunsReturnsAndReportsAStop) {
    std::stop_source source;
    std::optional<bool> stopped;
    std::thread worker([&] { stopped = GetParam().search(source.get_token()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    source.request_stop();
    worker.join();
    ASSERT_TRUE(stopped.has_value());
    EXPECT_TRUE(*stopped);
}

INSTANTIATE_TEST_SUITE_P(Searches, SearchStop, testing::ValuesIn(kSearches), CaseName<StopCase>);

TEST(SearchOutcome, StoppedHasNoAnswer) {
    const auto stopped = SearchOutcome<std::vector<Combination>>::Stopped();
    EXPECT_THROW((void)stopped.Value(), std::logic_error);
    const SearchOutcome answered(std::vector<Combination>{});
    EXPECT_FALSE(answered.WasStopped());
    EXPECT_NO_THROW((void)answered.Value());
}

}  // namespace
}  // namespace zorvane

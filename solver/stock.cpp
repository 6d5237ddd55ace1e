/*
 * Turns a pile of parts into distinct values, smallest first, each with its count. A typed list
 * and a whole series both end in the public constructor, so both pass the same checks. The two
 * vectors grow together: the count at an index belongs to the value at that index.
 */
#include "stock.h"

#include <algorithm>
#include <charconv>
#include <numeric>
#include <stdexcept>
#include <string>

#include "value_notation.h"

namespace zorvane {
namespace {

// No network in the search holds more parts than this, so a series never runs short.
constexpr int kSeriesCount = 4;

// FigureText gives hundredths of an ohm as whole digits.
[[nodiscard]] Milliohms SeriesValueMilliohms(const std::string& text) {
    const std::string figure = FigureText(text);
    Milliohms hundredths = 0;
    std::from_chars(figure.data(), figure.data() + figure.size(), hundredths);
    // 4.7 ohm comes as 470 hundredths and leaves as 4700 milliohms. Text that does not parse
    // leaves 0, which the constructor then refuses.
    return hundredths * 10;
}

}  // namespace

Stock::Stock(std::span<const Milliohms> parts) {
    std::vector<Milliohms> sorted(parts.begin(), parts.end());
    std::sort(sorted.begin(), sorted.end());
    // The smallest value stands first after the sort, so this one check covers the whole list.
    if (!sorted.empty() && sorted.front() <= 0) {
        throw std::invalid_argument("a part's value must be above zero");
    }
    for (const Milliohms value : sorted) {
        // Equal values are neighbours by now: 5, 5, 7 gives values 5, 7 and counts 2, 1.
        if (!mValues.empty() && mValues.back() == value) {
            ++mCounts.back();
        } else {
            mValues.push_back(value);
            mCounts.push_back(1);
        }
    }
    if (mValues.size() > kMaxDistinctValues) {
        throw std::invalid_argument("too many distinct values");
    }
}

Stock Stock::OfSeries(ESeries series) {
    std::vector<Milliohms> parts;
    for (const std::string& text : SeriesValues(series)) {
        parts.insert(parts.end(), kSeriesCount, SeriesValueMilliohms(text));
    }
    return Stock(parts);
}

int Stock::PartCount() const {
    return std::accumulate(mCounts.begin(), mCounts.end(), 0);
}

}  // namespace zorvane

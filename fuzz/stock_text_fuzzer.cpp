// Any bytes as a stock list, values read in the letter notation: the list is read or refused
// with StockTextError, never anything else; a stock it gives holds distinct values above zero,
// smallest first, each at least once; and a small stock's best networks use only parts it holds.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "combination_search.h"
#include "stock_text.h"
#include "value_notation.h"

namespace {

void Check(bool holds) {
    if (!holds) {
        std::abort();
    }
}

[[nodiscard]] std::optional<zorvane::Milliohms> LetterValue(std::string_view text) {
    std::string figure;
    try {
        figure = zorvane::FigureText(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    long long hundredths = 0;
    const auto [end, error] =
        std::from_chars(figure.data(), figure.data() + figure.size(), hundredths);
    if (error != std::errc() || end != figure.data() + figure.size() ||
        hundredths > 1'000'000'000'000'000) {
        return std::nullopt;
    }
    return hundredths * 10;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace zorvane;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<Stock> stock;
    try {
        stock.emplace(ReadStockText(text, LetterValue));
    } catch (const StockTextError&) {
        return 0;
    }
    Check(!stock->Empty());
    for (std::size_t i = 0; i < stock->Size(); ++i) {
        Check(stock->Value(i) > 0);
        Check(stock->Count(i) >= 1);
        Check(i == 0 || stock->Value(i - 1) < stock->Value(i));
    }
    if (stock->Size() > 12) {
        return 0;
    }
    const Milliohms target = stock->Values().back() / 3 + stock->Values().front() + 1;
    for (const Combination& answer : BestCombinations(*stock, target, 4)) {
        for (const Milliohms part : answer.network.Parts()) {
            Check(std::binary_search(stock->Values().begin(), stock->Values().end(), part));
        }
    }
    return 0;
}

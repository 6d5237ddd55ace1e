#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "stock.h"

namespace zorvane {

// Reads one value as the user typed it ("4K7", "4.7k"); nothing when it does not read.
using ValueReader = std::function<std::optional<Milliohms>(std::string_view)>;

// Why a stock list was refused, in one sentence for the user, and the number of the line at
// fault (from 1), or 0 when the fault is the whole list's.
class StockTextError : public std::runtime_error {
  public:
    explicit StockTextError(const std::string& sentence, std::size_t line = 0)
        : std::runtime_error(sentence), mLine(line) {}

    [[nodiscard]] std::size_t Line() const { return mLine; }

  private:
    std::size_t mLine;
};

// A line of a list of values that holds something: its number, from 1, and its text without the
// comment and the blanks around it.
struct ListedLine {
    std::size_t number = 0;
    std::string_view text;
};

// The lines of a list of values, one a line, that hold something: "#" starts a comment to the end
// of its line; blanks around a value and blank lines are left out.
[[nodiscard]] std::vector<ListedLine> ListedLines(std::string_view text);

// The parts a stock list names: one value per line (see ListedLines) in any notation `read`
// takes, a value listed twice being two parts. Throws StockTextError naming the line of a value
// that does not read or is not above zero, or when the list names no value or too many distinct
// ones.
[[nodiscard]] Stock ReadStockText(std::string_view text, const ValueReader& read);

}  // namespace zorvane

/*
 * Turns the text of a parts list into a Stock. The text is cut into numbered lines, each line that
 * holds something goes through the caller's reader, and the values end in Stock, which sorts and
 * counts them. The lines are views into the caller's text, so that text must outlive them.
 */
#include "stock_text.h"

#include <string>
#include <vector>

#include "outside_text.h"

namespace zorvane {
namespace {

// Counting '\r' as blank lets lists with CR LF line ends read like the others.
[[nodiscard]] bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\f' || c == '\v';
}

[[nodiscard]] std::string_view Trimmed(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

}  // namespace

std::vector<ListedLine> ListedLines(std::string_view text) {
    std::vector<ListedLine> lines;
    std::size_t lineNumber = 0;
    while (!text.empty()) {
        // Blank and comment lines count too, so the number matches what the user sees in an
        // editor.
        ++lineNumber;
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without '\n' gives npos; npos + 1 would wrap to 0, remove nothing and loop
        // for ever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        line = Trimmed(line.substr(0, line.find('#')));
        if (!line.empty()) {
            lines.push_back({lineNumber, line});
        }
    }
    return lines;
}

Stock ReadStockText(std::string_view text, const ValueReader& read) {
    std::vector<Milliohms> parts;
    for (const ListedLine& line : ListedLines(text)) {
        const std::optional<Milliohms> value = read(line.text);
        if (!value || *value <= 0) {
            throw StockTextError("Line " + std::to_string(line.number) + " of the stock list, " +
                                     Quoted(line.text) + ", is not a resistance above zero.",
                                 line.number);
        }
        parts.push_back(*value);
    }
    if (parts.empty()) {
        throw StockTextError("The stock list names no resistor.");
    }
    // The values are known to be above zero here, so the one complaint left to the constructor is
    // too many distinct values.
    try {
        return Stock(parts);
    } catch (const std::invalid_argument&) {
        throw StockTextError("The stock list names more than " +
                             std::to_string(Stock::kMaxDistinctValues) + " different values.");
    }
}

}  // namespace zorvane

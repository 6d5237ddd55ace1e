#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "e_series.h"
#include "label_content.h"
#include "milliohms.h"

namespace zorvane {

// What a run of drawer labels is made from: the values of a series from 1 ohm to 10 megohm, or
// those of a list (one a line, "#" comments), narrowed to `from`..`to`.
struct DrawerLabelRequest {
    std::optional<ESeries> series;  // nothing: the list
    std::string list;
    std::string listName;  // names the list in a refusal: "values.txt, line 3: ..."
    std::optional<Milliohms> from;
    std::optional<Milliohms> to;
    std::optional<int> bands;  // 4 or 5; nothing: the series' own, or as `code` chooses
};

// Why no labels can be made, in one sentence for the user, and the line of the list it is about
// (from 1; 0 when it is about no line).
class DrawerLabelsRefused : public std::runtime_error {
  public:
    explicit DrawerLabelsRefused(const std::string& sentence, std::size_t line = 0)
        : std::runtime_error(sentence), mLine(line) {}

    [[nodiscard]] std::size_t Line() const { return mLine; }

  private:
    std::size_t mLine;
};

struct DrawerLabelRun {
    std::vector<art::LabelContent> labels;
    // How many values of a list lie outside `first`..`last`, the bounds applied, and are left
    // out; always 0 for a series, whose range the bounds choose.
    std::size_t leftOut = 0;
    Milliohms first = 0;
    Milliohms last = 0;
};

// A label per value, smallest first: for a series 4 bands at 5% for E3 to E24 and 5 at 1% for
// E48 to E192, for a list as the code command chooses. Throws DrawerLabelsRefused naming the
// line of a list value that does not read or the bands cannot show, and when no value is left.
[[nodiscard]] DrawerLabelRun DrawerLabels(const DrawerLabelRequest& request);

}  // namespace zorvane

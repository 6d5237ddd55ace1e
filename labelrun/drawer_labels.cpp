/*
 * Turns a series or a typed list into sorted drawer labels. Both sources become LabelValue
 * entries, which are cut to the bounds, sorted and encoded one by one into texts and band paints.
 * A CodeRefused from reading or encoding is rethrown as DrawerLabelsRefused with the list line it
 * concerns, and a single refusal ends the whole run.
 */
#include "drawer_labels.h"

#include <QString>
#include <algorithm>

#include "band_code.h"
#include "band_paints.h"
#include "code_refused.h"
#include "code_texts.h"
#include "letter_notation.h"
#include "nearest_value.h"
#include "part_code.h"
#include "resistance_reading.h"
#include "stock_text.h"

namespace zorvane {

namespace {

constexpr Milliohms kSeriesFirst = 1'000;          // 1 ohm
constexpr Milliohms kSeriesLast = 10'000'000'000;  // 10 megohm

// A value to label and, for a list, where it was read: "values.txt, line 3".
struct LabelValue {
    Milliohms value = 0;
    std::string origin;
    std::size_t line = 0;
};

[[nodiscard]] std::vector<LabelValue> ValuesInList(const DrawerLabelRequest& request) {
    std::vector<LabelValue> values;
    for (const ListedLine& line : ListedLines(request.list)) {
        std::string origin = request.listName + ", line " + std::to_string(line.number);
        try {
            // Braces evaluate left to right, so when the reading throws, origin has not been moved
            // yet and the handler can still use it.
            values.push_back({ResistanceFromText(line.text), std::move(origin), line.number});
        } catch (const CodeRefused& refusal) {
            throw DrawerLabelsRefused(origin + ": " + refusal.what(), line.number);
        }
    }
    return values;
}

[[nodiscard]] art::LabelContent LabelOf(const LabelValue& value, const BandCodeRequest& request) {
    try {
        const ResistorCode code = EncodeResistor(value.value, request);
        return {QString::fromStdString(SpokenValue(code.value)),
                QString::fromStdString(LetterNotation(code.value)),
                QString::fromStdString(BandWordsLine(code.bands)), BandPaints(code.bands)};
    } catch (const CodeRefused& refusal) {
        throw DrawerLabelsRefused(value.origin.empty() ? std::string(refusal.what())
                                                       : value.origin + ": " + refusal.what(),
                                  value.line);
    }
}

}  // namespace

DrawerLabelRun DrawerLabels(const DrawerLabelRequest& request) {
    Milliohms first = 0;
    Milliohms last = kMaxMilliohms;
    BandCodeRequest code;
    std::vector<LabelValue> values;
    if (request.series) {
        for (const Milliohms value : StandardValues(*request.series)) {
            values.push_back({value, ""});
        }
        code = PartRequest(*request.series);
        first = kSeriesFirst;
        last = kSeriesLast;
    } else {
        // The whole list is read before the bounds apply, so an unreadable line refuses the run
        // whatever the range.
        values = ValuesInList(request);
    }
    // The bounds narrow what there is to label; they never widen a series.
    first = std::max(first, request.from.value_or(first));
    // A series asked for up to 20 megohm still stops at 10 megohm.
    last = std::min(last, request.to.value_or(last));
    // This must follow PartRequest, whose result would overwrite the requested band count.
    if (request.bands) {
        code.bands = *request.bands;
    }
    DrawerLabelRun run;
    run.first = first;
    run.last = last;
    // Both bounds are inclusive. Values outside go before encoding, so they cannot cause a refusal
    // there.
    const std::size_t outside = std::erase_if(
        values, [&](const LabelValue& v) { return v.value < first || v.value > last; });
    if (!request.series) {
        run.leftOut = outside;
    }
    // A `from` above `to` also ends here, since no value can satisfy both.
    if (values.empty()) {
        throw DrawerLabelsRefused("No value to label between " + SpokenValue(first) + " and " +
                                  SpokenValue(last) + ".");
    }
    // Equal values are all kept, in the order they were listed.
    std::ranges::stable_sort(values, {}, &LabelValue::value);
    run.labels.reserve(values.size());
    for (const LabelValue& value : values) {
        run.labels.push_back(LabelOf(value, code));
    }
    return run;
}

}  // namespace zorvane

/*
 * Rounds exact fractions and words them as text, answering zero first because RoundToFigures
 * throws for it.
 */
#include "figure_texts.h"

#include "rounded_figures.h"

namespace zorvane {

std::string SignedPercentText(const mpq_class& share) {
    if (sgn(share) == 0) {
        return "+0%";
    }
    const RoundedFigures figures = RoundToFigures(share * 100, kErrorFigures);
    // PlainDecimal writes no sign, so it is added here.
    return (figures.negative ? "-" : "+") + PlainDecimal(figures) + "%";
}

std::string DecimalText(const mpq_class& value, int figures) {
    if (sgn(value) == 0) {
        return "0";
    }
    return PlainDecimal(RoundToFigures(abs(value), figures));
}

}  // namespace zorvane

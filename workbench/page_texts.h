#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "e_series.h"

namespace zorvane::workbench {

// The libraries write UTF-8; the pages show QStrings.
[[nodiscard]] inline QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

[[nodiscard]] inline QString SeriesText(ESeries series) {
    const std::string_view name = SeriesName(series);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zorvane::workbench

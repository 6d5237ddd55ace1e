#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

#include "e_series.h"
#include "library_text.h"

namespace zorvane::workbench {

// A text of the libraries (UTF-8 English) as a page shows it: in the windows' language.
[[nodiscard]] inline QString Text(const std::string& text) {
    return LibraryText(text);
}

// A value in the notation, a file name or a line copied as the command line prints it: the same
// in every language.
[[nodiscard]] inline QString PlainText(const std::string& text) {
    return QString::fromStdString(text);
}

// Colour words one blank apart ("yellow violet red gold"), each in the windows' language.
[[nodiscard]] inline QString ColourWordsText(const std::string& words) {
    QStringList translated;
    for (const QString& word : QString::fromStdString(words).split(QLatin1Char(' '))) {
        translated << LibraryText(word);
    }
    return translated.join(QLatin1Char(' '));
}

[[nodiscard]] inline QString SeriesText(ESeries series) {
    const std::string_view name = SeriesName(series);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
}

}  // namespace zorvane::workbench

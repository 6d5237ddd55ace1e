#pragma once

#include <QColor>
#include <QString>
#include <vector>

namespace zorvane::art {

// What one label shows, prepared by the caller: the value as people say it ("4.7 kΩ"), its
// letter notation ("4K7"), the colour names of its bands and their paint colours.
struct LabelContent {
    QString spokenValue;
    QString letterNotation;
    QString colourNames;
    std::vector<QColor> bands;
};

}  // namespace zorvane::art

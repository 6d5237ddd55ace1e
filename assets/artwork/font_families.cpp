#include "font_families.h"

#include <QFontDatabase>
#include <algorithm>

namespace zorvane {

QStringList InstalledFirst(const QStringList& families) {
    // Fonts installed while the program runs are not looked for.
    static const QStringList installed = QFontDatabase::families();
    QStringList ordered = families;
    std::stable_partition(ordered.begin(), ordered.end(), [](const QString& family) {
        return installed.contains(family, Qt::CaseInsensitive);
    });
    return ordered;
}

}  // namespace zorvane

#pragma once

#include <QStringList>

namespace zorvane {

// The families in the order given, those installed on this system moved to the front. Qt looks a
// family that is not installed up through the system's substitution rules, anew for every style,
// which costs more than painting a window; asking for an installed stand-in first spares that and
// draws the very same glyphs the substitution would have found.
[[nodiscard]] QStringList InstalledFirst(const QStringList& families);

}  // namespace zorvane

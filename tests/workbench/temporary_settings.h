#pragma once

#include <QSettings>
#include <QString>
#include <QTemporaryDir>

namespace zorvane::workbench {

// Points the user's settings at a fresh folder for the life of the test program, so no test
// reads or writes the real ones. Make it before the first QSettings.
class TemporarySettings {
  public:
    TemporarySettings() {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mFolder.path());
    }

    // Forgets everything stored so far.
    static void Clear() { QSettings(QStringLiteral("zorvane"), QStringLiteral("Zorvane")).clear(); }

    // Where the program's settings land: organisation "zorvane", application "Zorvane".
    [[nodiscard]] QString File() const {
        return mFolder.filePath(QStringLiteral("zorvane/Zorvane.conf"));
    }

  private:
    QTemporaryDir mFolder;
};

}  // namespace zorvane::workbench

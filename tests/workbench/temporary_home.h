#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zorvane::workbench {

// Points the user's home at a fresh folder for the life of the test program, holding the
// folders named (a "Documents", a "Pictures"), so that no file dialog starts in the real ones
// and tests can tell which folder a dialog starts in.
class TemporaryHome {
  public:
    explicit TemporaryHome(const QStringList& folders) {
        qputenv("HOME", mHome.path().toLocal8Bit());
        // The user's folders are read from the home's own configuration only.
        qunsetenv("XDG_CONFIG_HOME");
        for (const QString& folder : folders) {
            QDir(mHome.path()).mkpath(folder);
        }
    }

    [[nodiscard]] QString Path(const QString& folder = {}) const {
        return QDir(mHome.path()).absoluteFilePath(folder);
    }

  private:
    QTemporaryDir mHome;
};

}  // namespace zorvane::workbench

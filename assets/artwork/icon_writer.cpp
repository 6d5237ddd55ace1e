// Writes the window icon as hicolor theme PNGs: DIR/<size>x<size>/apps/<name>.png.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QString>
#include <cstdio>

#include "resistor_icon.h"

// Renders the icon at each size in kAppIconSizes and saves it under the given directory, creating
// folders as needed. It returns 2 for a wrong argument count and 1 at the first size that fails,
// leaving sizes already written in place.
int main(int argc, char** argv) {
    // A build machine has no display; the icon needs none.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        // This must precede the QGuiApplication, which picks its platform plugin when constructed.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    const QStringList arguments = QGuiApplication::arguments();
    if (arguments.size() != 2) {
        std::fputs("usage: zorvane-icons DIR\n", stderr);
        return 2;
    }
    const QDir root(arguments.at(1));
    for (const int size : zorvane::kAppIconSizes) {
        // Both markers take the same number, so 48 gives "48x48/apps".
        const QString folder = QStringLiteral("%1x%1/apps").arg(size);
        const QString file =
            root.filePath(folder + QLatin1Char('/') + QLatin1String(zorvane::kAppIconName) +
                          QStringLiteral(".png"));
        if (!root.mkpath(folder) || !zorvane::ResistorIcon(size).save(file, "PNG")) {
            std::fprintf(stderr, "zorvane-icons: cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

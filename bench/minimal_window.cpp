// The least a Qt Widgets program does to put one window on the screen: the start-up benchmark's
// reference. It shows an empty main window of the real one's client size and ends after its
// first paint. With --label the window holds one line of text, so that the cost of setting up
// fonts, which an empty window never pays before its first paint, can be told apart.

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <cstring>

#include "first_paint_watcher.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(616, 288);
    QWidget* shown = &window;
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        shown = new QLabel(QStringLiteral("4K7"), &window);
        window.setCentralWidget(shown);
    }
    const zorvane::bench::FirstPaintWatcher watcher(shown, [] { return true; });
    window.show();
    return QApplication::exec();
}

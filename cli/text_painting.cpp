#include "text_painting.h"

namespace zorvane {

namespace {

// Qt's notes about its setup (no runtime folder, no window system) are not the user's business;
// the command's own errors still reach stderr.
void DropQtNotes(QtMsgType /*type*/, const QMessageLogContext& /*context*/,
                 const QString& /*message*/) {}

}  // namespace

std::unique_ptr<QGuiApplication> StartTextPainting() {
    if (QGuiApplication::instance() != nullptr) {
        return nullptr;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    qInstallMessageHandler(DropQtNotes);
    // Qt keeps references to both for the application object's life.
    static int argc = 1;
    static char name[] = "zorvane-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace zorvane

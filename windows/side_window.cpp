#include "side_window.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QStyle>

#include "placement.h"

namespace zorvane {

namespace {

// Frame of a window on the platform the sizes come from: 4-pixel borders and a 19-pixel caption.
constexpr int kFrameWidth = 8;
constexpr int kFrameHeight = 27;

}  // namespace

SideWindow::SideWindow(QWidget* mainWindow) : QDialog(mainWindow) {
    setSizeGripEnabled(false);
}

void SideWindow::OpenModal() {
    setWindowModality(Qt::ApplicationModal);
    setResult(QDialog::Rejected);
    show();
    raise();
    activateWindow();
}

void SideWindow::setVisible(bool visible) {
    if (visible && !mPlaced) {
        PlaceOverMainWindow();
        mPlaced = true;
    }
    QDialog::setVisible(visible);
}

void SideWindow::SetOuterSize(int width, int height) {
    resize(width - kFrameWidth, height - kFrameHeight);
}

QPushButton* SideWindow::AddCloseButton(const QRect& geometry, const QFont& font) {
    auto* button =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton), tr("&Close"), this);
    button->setObjectName(QStringLiteral("BitBtn1"));
    button->setGeometry(geometry);
    button->setFont(font);
    // Return in an entry box must not close the window; keyPressEvent lets Return press the
    // button only while the button itself has the focus.
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

void SideWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Escape:
            // Only the close button and the close box close these windows.
            event->accept();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
                button->click();
                event->accept();
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(event);
}

void SideWindow::PlaceOverMainWindow() {
    if (parentWidget() == nullptr) {
        return;
    }
    const QWidget* mainWindow = parentWidget()->window();
    const QRect mainFrame = mainWindow->frameGeometry();
    // Not shown yet, this window has no frame of its own: assume the main window's decoration.
    const QSize decoration = mainFrame.size() - mainWindow->size();
    const QSize outer = size() + decoration;
    const WindowPosition place =
        FirstPlacement({mainFrame.left(), mainFrame.top(), mainFrame.width(), mainFrame.height()},
                       outer.width(), outer.height());
    move(place.left, place.top);
}

}  // namespace zorvane

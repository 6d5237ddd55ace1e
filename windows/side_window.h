#pragma once

#include <QDialog>

class QFont;
class QKeyEvent;
class QPushButton;
class QRect;

namespace zorvane {

// A window that is created once, hidden, and opened modally again and again. Closing only hides
// it, so its controls keep their state. The first showing centres it over the main window (the
// window of its parent); later showings leave it where it was.
class SideWindow : public QDialog {
    Q_OBJECT

  public:
    // Shows the window modal to the whole program and returns at once, without an event loop of
    // its own: the menu press that opens it (a screen reader's among them) is answered while the
    // window is up. Closing it leaves the result Rejected, as nothing is chosen here.
    void OpenModal();

    void setVisible(bool visible) override;

  protected:
    explicit SideWindow(QWidget* mainWindow);

    // Sizes given are those of a framed window; the client area loses the borders and the caption.
    void SetOuterSize(int width, int height);

    // The "&Close" button, which closes the window the way the close box does.
    QPushButton* AddCloseButton(const QRect& geometry, const QFont& font);

    void keyPressEvent(QKeyEvent* event) override;

  private:
    void PlaceOverMainWindow();

    bool mPlaced = false;
};

}  // namespace zorvane

#pragma once

// The Tools window: a list of pages beside the page chosen, each page a thin shell over the
// plain-C++ libraries. It is modeless and made on first use. Its size, place and page, and every
// page's inputs, are kept in the user's settings as they change. Each page scrolls inside it, so
// no page makes the window larger than the screen, and nothing is out of reach on a small one.
// A main window of its own, so assistive technology announces it as a window (a frame).

#include <QMainWindow>
#include <QSettings>
#include <QString>

class QListWidget;
class QStackedWidget;

namespace zorvane::workbench {

class WorkbenchWindow : public QMainWindow {
    Q_OBJECT

  public:
    // A window of its own that stays with `mainWindow`: above it, and closed with it.
    explicit WorkbenchWindow(QWidget* mainWindow = nullptr);
    // The pages go first: they write their inputs into the settings as they close.
    ~WorkbenchWindow() override;
    WorkbenchWindow(const WorkbenchWindow&) = delete;
    WorkbenchWindow& operator=(const WorkbenchWindow&) = delete;

    // Turns to the page of that key; an unknown key leaves the page as it is.
    void ShowPage(const QString& key);
    [[nodiscard]] QString CurrentPage() const;

  protected:
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    // The size of a first opening: as large as the pages like, no larger than the screen.
    [[nodiscard]] QSize FirstSize() const;
    void StorePlace();

    QSettings mSettings;
    QListWidget* mList = nullptr;
    QStackedWidget* mPages = nullptr;
};

}  // namespace zorvane::workbench

#pragma once

#include <QHash>
#include <QString>
#include <QVariant>
#include <QWidget>

class QLabel;
class QSettings;
class QTimer;

namespace zorvane::workbench {

class AccessKeyGuard;

// One page of the Tools window. A page keeps its inputs in its own group of the window's
// settings: it reads them when it is made and writes them once the user pauses, and when it is
// closed, so a page made again starts where the user left it. Writing at every keystroke would
// make the settings file flush to disk on the GUI thread while the user types.
class WorkbenchPage : public QWidget {
    Q_OBJECT

  public:
    WorkbenchPage(QSettings& settings, QString group);
    // Writes what is still waiting.
    ~WorkbenchPage() override;
    WorkbenchPage(const WorkbenchPage&) = delete;
    WorkbenchPage& operator=(const WorkbenchPage&) = delete;

  protected:
    [[nodiscard]] QVariant Stored(const QString& key, const QVariant& fallback) const;
    void Store(const QString& key, const QVariant& value);
    [[nodiscard]] QSettings& Settings() const { return mSettings; }
    // The settings key of `key` in this page's group.
    [[nodiscard]] QString Key(const QString& key) const;

    // A caption for an input or a result beside it, as its buddy: a screen reader names the
    // input, or reads the result, by it, and the caption's access letter moves to an input.
    [[nodiscard]] static QLabel* Caption(const QString& text, QWidget* buddy);

    // Before the page first shows, every label it holds gets room for its glyphs, and every
    // input is kept from taking a letter typed with Alt.
    bool event(QEvent* event) override;

  private:
    void WritePending();

    QSettings& mSettings;
    QString mGroup;
    QHash<QString, QVariant> mPending;
    QTimer* mPause = nullptr;
    AccessKeyGuard* mAccessKeys = nullptr;
};

}  // namespace zorvane::workbench

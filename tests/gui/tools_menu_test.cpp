// The Tools menu of the main window, with the program's real windows: which items it holds and
// what each opens. The Tools window is made on first use only.

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "program_windows.h"
#include "scratch_setup.h"
#include "workbench_window.h"

namespace zorvane {

namespace {

// Holds the program's windows together with the scratch setup they are built from. The windows are
// declared last and so are destroyed first, before the setup goes.
struct Program {
    ScratchSetup scratch;
    std::unique_ptr<ProgramWindows> windows;

    void Open() {
        windows = std::make_unique<ProgramWindows>(scratch.Setup());
        windows->Form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows->Form1()));
        // Waits for the narrowing at the end of start-up, so that each test begins with a settled
        // main window.
        QTRY_COMPARE(windows->Form1().width(), kDrawingWidth - 8);
    }
    [[nodiscard]] QMenu* Tools() const {
        return windows->Form1().findChild<QMenu*>(QStringLiteral("Tools1"));
    }
    // The text must match exactly, with the & and the dots. An unknown text gives nullptr, which
    // the tests call trigger() on unchecked, so a renamed item ends in a crash.
    [[nodiscard]] QAction* Item(const QString& text) const {
        for (QAction* action : Tools()->actions()) {
            if (action->text() == text) {
                return action;
            }
        }
        return nullptr;
    }
};

}  // namespace

class ToolsMenuTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void init();
    void theBarHoldsThreeMenus();
    void toolsItemsStandInOrder();
    void startUpMakesNoToolsWindow();
    void itemsOpenTheToolsWindowOnTheirPage_data();
    void itemsOpenTheToolsWindowOnTheirPage();
    void aSecondChoiceTurnsTheOpenWindowToItsPage();

  private:
    QTemporaryDir mConfig;
};

// Sends the user settings to a temporary folder. It must run before any QSettings object is made,
// because setPath affects only those created later. Without it the tests would read and clear the
// settings of whoever runs them.
void ToolsMenuTest::initTestCase() {
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, mConfig.path());
}

// Runs before each test and before each data row, so a setting stored by one row cannot influence
// the next.
void ToolsMenuTest::init() {
    QSettings(QStringLiteral("zorvane"), QStringLiteral("Zorvane")).clear();
}

void ToolsMenuTest::theBarHoldsThreeMenus() {
    Program program;
    program.Open();
    QStringList bar;
    for (const QAction* action : program.windows->Form1().menuBar()->actions()) {
        bar << action->text();
    }
    QCOMPARE(bar, (QStringList{"&About", "Options", "&Tools"}));
}

void ToolsMenuTest::toolsItemsStandInOrder() {
    Program program;
    program.Open();
    QStringList items;
    for (const QAction* action : program.Tools()->actions()) {
        // A separator has no text of its own, so it is written as a bar to keep its place in the
        // compared list.
        items << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    QCOMPARE(items, (QStringList{"Colour &Code...", "&SMD Marking...", "&Nearest Value...",
                                 "Com&binations...", "&Divider...", "Drawer &Labels...",
                                 "&Read a Photo...", "|", "Resistors in &Parallel..."}));
}

void ToolsMenuTest::startUpMakesNoToolsWindow() {
    const QString settingsFile = mConfig.filePath(QStringLiteral("zorvane/Zorvane.conf"));
    // The clearing in init() may have left a file behind. Removing it first means that a file
    // found at the end was made by start-up.
    QFile::remove(settingsFile);
    Program program;
    program.Open();
    QVERIFY(program.windows->Workbench().Window() == nullptr);
    // Window() tells only what the Workbench object knows of. Looking through all widgets also
    // catches a Tools window made anywhere else.
    for (const QWidget* widget : QApplication::allWidgets()) {
        QVERIFY(qobject_cast<const workbench::WorkbenchWindow*>(widget) == nullptr);
    }
    // Nor is the user's settings file read or written on the way.
    QVERIFY(!QFileInfo::exists(settingsFile));
}

// The item is the menu text, the page is the key that CurrentPage() returns, and the title is the
// item without its & and dots: "Com&binations..." becomes "Combinations".
void ToolsMenuTest::itemsOpenTheToolsWindowOnTheirPage_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("title");  // the page's name in the window's list
    QTest::newRow("code") << "Colour &Code..."
                          << "code"
                          << "Colour Code";
    QTest::newRow("smd") << "&SMD Marking..."
                         << "smd"
                         << "SMD Marking";
    QTest::newRow("nearest") << "&Nearest Value..."
                             << "nearest"
                             << "Nearest Value";
    QTest::newRow("combinations") << "Com&binations..."
                                  << "combinations"
                                  << "Combinations";
    QTest::newRow("divider") << "&Divider..."
                             << "divider"
                             << "Divider";
    QTest::newRow("labels") << "Drawer &Labels..."
                            << "labels"
                            << "Drawer Labels";
    QTest::newRow("photo") << "&Read a Photo..."
                           << "photo"
                           << "Read a Photo";
}

void ToolsMenuTest::itemsOpenTheToolsWindowOnTheirPage() {
    QFETCH(QString, item);
    QFETCH(QString, page);
    QFETCH(QString, title);
    Program program;
    program.Open();
    program.Item(item)->trigger();
    // The pointer is taken after the trigger, as no Tools window exists until an item is chosen.
    workbench::WorkbenchWindow* window = program.windows->Workbench().Window();
    QVERIFY(window != nullptr);
    // Showing a window takes effect through events, so its state is checked only once it is on the
    // screen.
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvane Tools"));
    QCOMPARE(window->CurrentPage(), page);
    // The item and the page it opens carry one name.
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("PageList"));
    QCOMPARE(list->currentItem()->text(), title);
    QVERIFY(!window->isModal());
    // Looks at the whole application, so a modal dialog opened by something other than the Tools
    // window would fail here as well.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The main window stays usable beside it.
    QVERIFY(program.windows->Form1().isEnabled());
}

void ToolsMenuTest::aSecondChoiceTurnsTheOpenWindowToItsPage() {
    Program program;
    program.Open();
    program.Item(QStringLiteral("&SMD Marking..."))->trigger();
    workbench::WorkbenchWindow* first = program.windows->Workbench().Window();
    QVERIFY(QTest::qWaitForWindowExposed(first));
    program.Item(QStringLiteral("&Nearest Value..."))->trigger();
    // The same pointer means that the open window was reused. A second window would also show the
    // right page, so the page check alone could not tell the two apart.
    QCOMPARE(program.windows->Workbench().Window(), first);
    QCOMPARE(first->CurrentPage(), QStringLiteral("nearest"));
    QVERIFY(first->isVisible());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::ToolsMenuTest)
#include "tools_menu_test.moc"

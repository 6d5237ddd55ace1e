#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "about_box.h"
#include "colour_table_window.h"
#include "parallel_window.h"

using zorvane::SideWindow;

namespace {

enum class Kind { Table, About, Parallel };

// The caller owns the window. Tests declare the main window first, so that locals, destroyed in
// reverse order, take the side window down before the widget it was built on. The null return is
// reached just for a value outside the enum.
std::unique_ptr<SideWindow> MakeWindow(Kind kind, QWidget* mainWindow) {
    switch (kind) {
        case Kind::Table:
            return std::make_unique<zorvane::ColourTableWindow>(mainWindow);
        case Kind::About:
            return std::make_unique<zorvane::AboutBox>(mainWindow);
        case Kind::Parallel:
            return std::make_unique<zorvane::ParallelWindow>(mainWindow);
    }
    return nullptr;
}

// Finds the button by object name, so the windows have to keep the name "BitBtn1" for it. The
// result is null when there is no such child, and callers use it unchecked.
QPushButton* CloseButton(const SideWindow& window) {
    return window.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
}

// A plain widget stands in for the main window; sizes are outer sizes of the old platform, so
// the client area loses its borders and caption (and a menu bar lies inside it).
void PlaceMainWindow(QWidget& mainWindow, int left, int top, int outerWidth) {
    mainWindow.move(left, top);
    // An outer width of 464 gives a client width of 456; the height is always 334 - 27 = 307.
    mainWindow.resize(outerWidth - 8, 334 - 27);
}

// A dialog shares its parent's activation, so wait until it is the active window itself.
bool WaitUntilActive(QWidget* window) {
    // Processes events while it polls, and returns false once the default timeout has passed.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// closing_data() pairs each kind with three ways of closing, which makes nine rows.
const std::array<std::pair<const char*, Kind>, 3> kKinds = {{
    {"table", Kind::Table},
    {"about", Kind::About},
    {"parallel", Kind::Parallel},
}};

}  // namespace

// Lets a Kind travel through the data table, which stores its cells by meta-type. The macro has to
// stand at global scope, hence its place after the namespace.
Q_DECLARE_METATYPE(Kind)

class SideWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void firstOpeningCentresOverMainWindow_data();
    void firstOpeningCentresOverMainWindow();
    void laterOpeningsDoNotMove_data();
    void laterOpeningsDoNotMove();
    void closing_data();
    void closing();
    void focusStartsOnFirstControlThenReturnsWhereItWas_data();
    void focusStartsOnFirstControlThenReturnsWhereItWas();
    void returnPressesOnlyAFocusedButton();
    void modalOpeningReturnsAtOnceAndEndsWithCloseButton();
};

void SideWindowTest::firstOpeningCentresOverMainWindow_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<int>("mainLeft");
    QTest::addColumn<int>("mainWidth");
    QTest::addColumn<QPoint>("expected");

    // Main window at top 200; the table and parallel windows are as tall as it, 623 wide.
    QTest::newRow("table, drawing mode") << Kind::Table << 300 << 464 << QPoint(221, 200);
    // 300 + (621 - 623) / 2 = 299: the two widths are almost equal, so the table shifts by a
    // single pixel.
    QTest::newRow("table, decode mode") << Kind::Table << 300 << 621 << QPoint(299, 200);
    // 50 - 79 = -29, which is held at 0.
    QTest::newRow("table, clamped at the left") << Kind::Table << 50 << 464 << QPoint(0, 200);
    // For a box of 229 by 195, left is 300 + (464 - 229) / 2 = 417 and top is 200 + (334 - 195) /
    // 2 = 269.
    QTest::newRow("about, drawing mode") << Kind::About << 300 << 464 << QPoint(417, 269);
    QTest::newRow("about, decode mode") << Kind::About << 300 << 621 << QPoint(496, 269);
    QTest::newRow("parallel, drawing mode") << Kind::Parallel << 300 << 464 << QPoint(221, 200);
}

void SideWindowTest::firstOpeningCentresOverMainWindow() {
    QFETCH(Kind, kind);
    QFETCH(int, mainLeft);
    QFETCH(int, mainWidth);
    QFETCH(QPoint, expected);

    QWidget mainWindow;
    PlaceMainWindow(mainWindow, mainLeft, 200, mainWidth);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    const auto window = MakeWindow(kind, &mainWindow);

    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The frame's corner is compared, not the client area's, since the expected places are those
    // of the outer window.
    QCOMPARE(window->frameGeometry().topLeft(), expected);
}

void SideWindowTest::laterOpeningsDoNotMove_data() {
    QTest::addColumn<bool>("userMovesIt");
    QTest::newRow("left where it was") << false;
    QTest::newRow("moved by the user") << true;
}

void SideWindowTest::laterOpeningsDoNotMove() {
    QFETCH(bool, userMovesIt);

    QWidget mainWindow;
    PlaceMainWindow(mainWindow, 300, 200, 464);
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    zorvane::ColourTableWindow table(&mainWindow);

    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    if (userMovesIt) {
        table.move(40, 30);
    }
    const QPoint before = table.pos();
    CloseButton(table)->click();

    // Decode mode widens the main window; the table stays where it was all the same.
    PlaceMainWindow(mainWindow, 300, 200, 621);
    table.show();
    QVERIFY(QTest::qWaitForWindowExposed(&table));
    QCOMPARE(table.pos(), before);
    // The comparison above would also pass if the first placement or the user's move had gone
    // wrong; this one pins the place itself.
    QCOMPARE(table.pos(), userMovesIt ? QPoint(40, 30) : QPoint(221, 200));
}

void SideWindowTest::closing_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("closes");

    for (const auto& [name, kind] : kKinds) {
        QTest::addRow("%s, close button", name) << kind << "button" << true;
        QTest::addRow("%s, close box", name) << kind << "box" << true;
        QTest::addRow("%s, escape key", name) << kind << "escape" << false;
    }
}

void SideWindowTest::closing() {
    QFETCH(Kind, kind);
    QFETCH(QString, how);
    QFETCH(bool, closes);

    QWidget mainWindow;
    const auto window = MakeWindow(kind, &mainWindow);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Accepted serves as a mark: a real closing has to turn it into Rejected, and an ignored
    // Escape has to leave it alone. The mark is needed because a fresh dialog's result already
    // equals Rejected.
    window->setResult(QDialog::Accepted);

    if (how == QLatin1String("button")) {
        CloseButton(*window)->click();
    } else if (how == QLatin1String("box")) {
        window->close();
    } else {
        // A plain QDialog rejects itself on Escape; these windows are expected to stay open.
        QTest::keyClick(window.get(), Qt::Key_Escape);
    }

    QCOMPARE(window->isVisible(), !closes);
    QCOMPARE(window->result(), closes ? int{QDialog::Rejected} : int{QDialog::Accepted});
    // Hidden, not destroyed: it can be shown again.
    window->show();
    QVERIFY(window->isVisible());
}

void SideWindowTest::focusStartsOnFirstControlThenReturnsWhereItWas_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("later");

    QTest::newRow("table") << Kind::Table << "BitBtn1"
                           << "Memo1";
    QTest::newRow("parallel") << Kind::Parallel << "Edit2"
                              << "Edit4";
}

void SideWindowTest::focusStartsOnFirstControlThenReturnsWhereItWas() {
    QFETCH(Kind, kind);
    QFETCH(QString, first);
    QFETCH(QString, later);

    QWidget mainWindow;
    mainWindow.show();
    QVERIFY(WaitUntilActive(&mainWindow));
    const auto window = MakeWindow(kind, &mainWindow);

    window->show();
    // focusWidget() is null while no window of the application has the focus, and the next line
    // dereferences it.
    QVERIFY(WaitUntilActive(window.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), first);
    window->findChild<QWidget*>(later)->setFocus();
    window->close();
    QVERIFY(!window->isVisible());

    window->show();
    QVERIFY(WaitUntilActive(window.get()));
    QCOMPARE(QApplication::focusWidget()->objectName(), later);
}

void SideWindowTest::returnPressesOnlyAFocusedButton() {
    zorvane::ParallelWindow window;
    window.show();
    QVERIFY(WaitUntilActive(&window));
    auto* edit = window.findChild<QLineEdit*>(QStringLiteral("Edit2"));
    QCOMPARE(QApplication::focusWidget(), edit);

    // In a QDialog, Return in an edit normally presses the default or an auto-default button,
    // which here could close the window. The test expects it to stay.
    QTest::keyClick(edit, Qt::Key_Return);
    QVERIFY(window.isVisible());

    QPushButton* close = CloseButton(window);
    close->setFocus();
    QTest::keyClick(close, Qt::Key_Return);
    QVERIFY(!window.isVisible());
}

void SideWindowTest::modalOpeningReturnsAtOnceAndEndsWithCloseButton() {
    QWidget mainWindow;
    auto* button = new QPushButton(QStringLiteral("Press"), &mainWindow);
    int presses = 0;
    QObject::connect(button, &QPushButton::clicked, [&presses] { ++presses; });
    mainWindow.show();
    QVERIFY(QTest::qWaitForWindowExposed(&mainWindow));
    zorvane::AboutBox about(&mainWindow);
    about.setResult(QDialog::Accepted);

    // No event loop of its own: the opening returns with the window up and modal.
    about.OpenModal();
    QVERIFY(about.isVisible());
    QVERIFY(QTest::qWaitFor([&about] { return QApplication::activeModalWidget() == &about; }));
    QCOMPARE(about.windowModality(), Qt::ApplicationModal);
    // The main window takes no clicks while it is up.
    const auto clickButton = [&mainWindow, button] {
        // The click goes to the native window, not to the button, because events sent straight to
        // a widget skip the modal block. The button is a direct child of the main window, so its
        // geometry is already in that window's coordinates.
        QTest::mouseClick(mainWindow.windowHandle(), Qt::LeftButton, {},
                          button->geometry().center());
    };
    clickButton();
    QCOMPARE(presses, 0);

    CloseButton(about)->click();
    QCOMPARE(about.result(), int{QDialog::Rejected});
    QVERIFY(!about.isVisible());
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // The same click now counts, which shows that the zero above came from the block and not from
    // a missed button.
    clickButton();
    QCOMPARE(presses, 1);
}

QTEST_MAIN(SideWindowTest)
#include "side_window_test.moc"

/*
 * Drives the parallel window as a user would, with key clicks, pasting and button clicks, and
 * checks what its boxes then hold. Edit2, Edit3 and Edit4 take the entries for R1, R2 and R3, and
 * Edit1 shows RX. The entry boxes filter their text, and each change to them updates Edit1. A
 * fresh window is built and shown before each test function and each data row, so text left by one
 * cannot affect the next.
 */
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "parallel_window.h"

using zorvane::ParallelWindow;

namespace {

// Gives null when no line edit has that name; the callers use the result unchecked, so names
// passed here must exist in the window.
QLineEdit* Edit(const ParallelWindow& window, const QString& name) {
    return window.findChild<QLineEdit*>(name);
}

const QStringList kEntryBoxes = {QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                                 QStringLiteral("Edit4")};
// Edit1 comes first, so a loop that fills all boxes writes the result box before the entries that
// recompute it.
const QStringList kAllBoxes = {QStringLiteral("Edit1"), QStringLiteral("Edit2"),
                               QStringLiteral("Edit3"), QStringLiteral("Edit4")};

// Types like a keyboard would, also characters that have no key of their own here.
void Type(QWidget* widget, const QString& text) {
    // keyClick takes a plain char, which suits ASCII. For other characters, such as an accented
    // letter, the event carries the text itself with an unknown key code.
    for (const QChar ch : text) {
        if (ch.unicode() < 0x80) {
            QTest::keyClick(widget, ch.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), {});
        }
    }
}

}  // namespace

class ParallelWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();

    void typing_data();
    void typing();
    void pasting_data();
    void pasting();
    void refusesTheTwentyFirstCharacter();
    void keepsTheCursorWhenNothingIsDropped();
    void resultBoxIsNotFiltered();
    void resultFollowsTheEntryBoxes_data();
    void resultFollowsTheEntryBoxes();
    void boxesAreEmptiedAtEachOpening();
    void tabOrder();
    void boxesAreNamedForAssistiveTechnology();
    void gradientShowsBehindTheControls();

  private:
    // Owned here and replaced by init, so pointers to its boxes must not be kept from one test to
    // the next.
    std::unique_ptr<ParallelWindow> mWindow;
};

// Qt Test calls init before each test function and again for each data row. If the QVERIFY below
// fails, that test function is not run.
void ParallelWindowTest::init() {
    mWindow = std::make_unique<ParallelWindow>();
    mWindow->show();
    QVERIFY(QTest::qWaitForWindowExposed(mWindow.get()));
}

void ParallelWindowTest::typing_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");

    for (const QString& box : kEntryBoxes) {
        // Returns the QTestData so that the caller can stream the remaining columns; the box
        // column is already filled. Tags come out as "Edit2 comma", which tells the same case
        // apart between boxes.
        const auto row = [&box](const char* name) -> QTestData& {
            return QTest::addRow("%s %s", qPrintable(box), name) << box;
        };
        row("4k7 upper-cased") << ""
                               << "4k7"
                               << "4K7";
        row("all three letters") << ""
                                 << "1r5k2m"
                                 << "1R5K2M";
        row("full stop") << "4K"
                         << "."
                         << "4K";
        row("comma") << "4K"
                     << ","
                     << "4K";
        row("blank") << "4K"
                     << " "
                     << "4K";
        row("other letter") << "4K"
                            << "a"
                            << "4K";
        row("other capital") << "4K"
                             << "Z"
                             << "4K";
        row("accented letter") << "4K" << QString::fromUtf8("é") << "4K";
        // Character by character: 4 and 7 stay, the point, blank, hyphen, o and h are dropped, and
        // k and m become capitals, which leaves 47KM.
        row("mixed") << ""
                     << "4.7 k-ohm"
                     << "47KM";
    }
}

void ParallelWindowTest::typing() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QString, typed);
    QFETCH(QString, expected);

    QLineEdit* edit = Edit(*mWindow, box);
    // The starting text is typed through the filter as well, and the check after it separates a
    // failed setup from a failure of the case itself.
    Type(edit, before);
    QCOMPARE(edit->text(), before);
    Type(edit, typed);
    QCOMPARE(edit->text(), expected);
}

void ParallelWindowTest::pasting_data() {
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("expected");

    QTest::newRow("value with point and blank") << "1.2 M"
                                                << "12M";
    QTest::newRow("lower case") << "4k7"
                                << "4K7";
    QTest::newRow("longer than the box") << "1234567890123456789012345"
                                         << "12345678901234567890";
    // The box's limit cuts the pasted text before the filter drops anything.
    QTest::newRow("limit before filter") << "1.2.3.4.5.6.7.8.9.0.1.2"
                                         << "1234567890";
}

// The last row settles the order of limit and filter. Its clipboard text has 23 characters;
// cutting to 20 leaves ten digits and ten points, so 1234567890 remains. Filtering first would
// have kept all twelve digits.
void ParallelWindowTest::pasting() {
    QFETCH(QString, clipboard);
    QFETCH(QString, expected);

    QApplication::clipboard()->setText(clipboard);
    QLineEdit* edit = Edit(*mWindow, QStringLiteral("Edit2"));
    // The platform's own paste shortcut is used, so the text goes in the way a user's paste does
    // and not through setText.
    QTest::keySequence(edit, QKeySequence::Paste);
    QCOMPARE(edit->text(), expected);
}

void ParallelWindowTest::refusesTheTwentyFirstCharacter() {
    for (const QString& box : kEntryBoxes) {
        QLineEdit* edit = Edit(*mWindow, box);
        // Exactly 20 characters, all of them allowed, so nothing but the length limit can refuse
        // the next one.
        Type(edit, QStringLiteral("1234567890R234567890"));
        QCOMPARE(edit->text().size(), 20);
        Type(edit, QStringLiteral("5"));
        QCOMPARE(edit->text(), QStringLiteral("1234567890R234567890"));
    }
}

void ParallelWindowTest::keepsTheCursorWhenNothingIsDropped() {
    QLineEdit* edit = Edit(*mWindow, QStringLiteral("Edit3"));
    Type(edit, QStringLiteral("47"));
    // Puts the cursor between 4 and 7, so that k lands in the middle of the text.
    edit->setCursorPosition(1);
    Type(edit, QStringLiteral("k"));
    QCOMPARE(edit->text(), QStringLiteral("4K7"));
    // The cursor must stand right after the K. Writing the capital back with a plain setText would
    // move it to the end, at 3.
    QCOMPARE(edit->cursorPosition(), 2);
}

void ParallelWindowTest::resultBoxIsNotFiltered() {
    QLineEdit* edit = Edit(*mWindow, QStringLiteral("Edit1"));
    // Holds lower case, blanks, punctuation and more than 20 characters, each of which an entry
    // box would change or refuse. The entry boxes stay untouched, so no new result replaces the
    // text.
    const QString typed = QStringLiteral("4k7 ohm, more than twenty characters.");
    Type(edit, typed);
    QCOMPARE(edit->text(), typed);
}

// The columns are named after the resistors, not the boxes: r1, r2 and r3 go to Edit2, Edit3 and
// Edit4, and rx is expected in Edit1.
void ParallelWindowTest::resultFollowsTheEntryBoxes_data() {
    QTest::addColumn<QString>("r1");
    QTest::addColumn<QString>("r2");
    QTest::addColumn<QString>("r3");
    QTest::addColumn<QString>("rx");
    QTest::newRow("R1 alone") << "4k7"
                              << ""
                              << ""
                              << "4K7";
    QTest::newRow("R3 alone") << ""
                              << ""
                              << "10K"
                              << "10K";
    QTest::newRow("R1 and R2") << "10k"
                               << "10k"
                               << ""
                               << "5K";
    QTest::newRow("all three") << "3K3"
                               << "4K7"
                               << "10K"
                               << "1K62";
    // KK passes the letter filter but is not a value, so the result must be that of R1 alone.
    QTest::newRow("unreadable R2 left out") << "4K7"
                                            << "KK"
                                            << ""
                                            << "4K7";
    QTest::newRow("none readable") << "R"
                                   << "M"
                                   << ""
                                   << "";
}

void ParallelWindowTest::resultFollowsTheEntryBoxes() {
    QFETCH(QString, r1);
    QFETCH(QString, r2);
    QFETCH(QString, r3);
    QFETCH(QString, rx);
    Type(Edit(*mWindow, QStringLiteral("Edit2")), r1);
    Type(Edit(*mWindow, QStringLiteral("Edit3")), r2);
    Type(Edit(*mWindow, QStringLiteral("Edit4")), r3);
    QCOMPARE(Edit(*mWindow, QStringLiteral("Edit1"))->text(), rx);
    // Emptied again, the boxes leave no result behind.
    for (const QString& box : kEntryBoxes) {
        // clear changes the text without any key press, so this also shows that the result follows
        // changes made by code.
        Edit(*mWindow, box)->clear();
    }
    QCOMPARE(Edit(*mWindow, QStringLiteral("Edit1"))->text(), QString());
}

// Uses its own window because the one from init is already shown, and the boxes have to be filled
// before the first opening.
void ParallelWindowTest::boxesAreEmptiedAtEachOpening() {
    ParallelWindow window;
    for (const QString& box : kAllBoxes) {
        Edit(window, box)->setText(QStringLiteral("12K"));
    }
    // The first round proves that text set before any opening is removed, the second that text
    // typed during an opening is.
    for (int opening = 1; opening <= 2; ++opening) {
        window.show();
        for (const QString& box : kAllBoxes) {
            QVERIFY2(Edit(window, box)->text().isEmpty(), qPrintable(box));
        }
        for (const QString& box : kAllBoxes) {
            Type(Edit(window, box), QStringLiteral("1K5"));
        }
        window.findChild<QPushButton*>(QStringLiteral("BitBtn1"))->click();
        QVERIFY(!window.isVisible());
        // Closed, the boxes still hold what was typed; only the next opening empties them.
        QCOMPARE(Edit(window, QStringLiteral("Edit2"))->text(), QStringLiteral("1K5"));
    }
}

void ParallelWindowTest::tabOrder() {
    // Edit2 stands at both ends to show that the chain closes. The result box comes second,
    // between R1 and R2, so the order is not that of the box names.
    const QStringList expected = {QStringLiteral("Edit2"),   QStringLiteral("Edit1"),
                                  QStringLiteral("Edit3"),   QStringLiteral("Edit4"),
                                  QStringLiteral("BitBtn1"), QStringLiteral("Edit2")};
    QStringList order;
    QWidget* widget = Edit(*mWindow, QStringLiteral("Edit2"));
    order.append(widget->objectName());
    while (order.size() < expected.size()) {
        widget = widget->nextInFocusChain();
        // The focus chain also holds widgets that Tab skips, such as labels. isVisibleTo asks
        // whether a widget would show along with the window, which leaves out hidden children.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(mWindow.get())) {
            order.append(widget->objectName());
        }
    }
    QCOMPARE(order, expected);
}

void ParallelWindowTest::boxesAreNamedForAssistiveTechnology() {
    QStringList names;
    // Listed in the order R1, R2, R3, RX, so that the collected names line up with the expected
    // list.
    for (const QString& box : {QStringLiteral("Edit2"), QStringLiteral("Edit3"),
                               QStringLiteral("Edit4"), QStringLiteral("Edit1")}) {
        // Asks for the interface that assistive technology reads, so the test covers the name it
        // announces and not just a property of the box.
        QAccessibleInterface* accessible =
            QAccessible::queryAccessibleInterface(Edit(*mWindow, box));
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        names << accessible->text(QAccessible::Name);
    }
    QCOMPARE(names, (QStringList{"R1", "R2", "R3", "RX"}));
}

void ParallelWindowTest::gradientShowsBehindTheControls() {
    const QImage image = mWindow->grab().toImage();
    QCOMPARE(image.size(), QSize(615, 307));
    // Both points lie on bare background: y 1 is above the topmost label and x 5 is left of the R
    // labels.
    const QColor top = image.pixelColor(300, 1);
    const QColor bottom = image.pixelColor(5, 305);
    // The end colours may be off by 3 per channel. A channel at 0xFF can only fall short, so a
    // lower bound of 0xFC is enough; likewise red at the bottom can only be too high. One row in
    // from the edge, green has moved by less than 1 (127 over 307 rows).
    QVERIFY2(qAbs(top.red() - 0x80) <= 3 && top.green() >= 0xFC && top.blue() >= 0xFC,
             qPrintable(top.name()));
    QVERIFY2(
        bottom.red() <= 3 && qAbs(bottom.green() - 0x80) <= 3 && qAbs(bottom.blue() - 0xC0) <= 3,
        qPrintable(bottom.name()));
}

QTEST_MAIN(ParallelWindowTest)
#include "parallel_window_test.moc"

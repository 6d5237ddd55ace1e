// The Tools window: its list of pages, its look, and what it remembers between runs.

#include <QAccessible>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <functional>
#include <memory>

#include "temporary_settings.h"
#include "typing.h"
#include "workbench_page.h"
#include "workbench_window.h"

namespace zorvane::workbench {

// Opens the real Tools window again and again and checks it from outside: through its list and
// page stack, through the accessibility tree, by simulated keys, and by the settings it leaves
// behind. The tests of memory follow one path: a first window is changed and destroyed, then a
// second one is opened and must show the same. That works because settings go to a temporary
// folder that is cleared before each test and row, but not between the two windows. Pages and
// inputs are found by object name, so a renamed widget fails here.
class WorkbenchWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void listsEveryPageWithIconAndName();
    void isAModelessResizableWindowOfItsOwn();
    void isAWindowToAssistiveTechnology();
    void nothingHiddenReadsAsShowing_data();
    void nothingHiddenReadsAsShowing();
    void choosingInTheListTurnsThePage();
    void lettersTypedWithAltNeverReachATextBox_data();
    void lettersTypedWithAltNeverReachATextBox();
    void remembersEachPagesInputsAndThePage_data();
    void remembersEachPagesInputsAndThePage();
    void remembersSizeAndPlace();
    void keepsItsSettingsInTheUsersConfigFile();

  private:
    // Returns null when the window does not appear in time; QVERIFY cannot be used here, as it
    // returns without a value, so each caller checks the result. The caller owns the window, and
    // the end of its scope destroys it.
    [[nodiscard]] std::unique_ptr<WorkbenchWindow> Opened() const {
        auto window = std::make_unique<WorkbenchWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            return nullptr;
        }
        return window;
    }

    TemporarySettings mSettings;
};

void WorkbenchWindowTest::init() {
    TemporarySettings::Clear();
}

void WorkbenchWindowTest::listsEveryPageWithIconAndName() {
    const auto window = Opened();
    QVERIFY(window);
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("PageList"));
    QVERIFY(list != nullptr);
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names << list->item(row)->text();
        // Every icon is drawn: it has pixels that are not transparent.
        const QImage icon = list->item(row)->icon().pixmap(32, 32).toImage();
        // A missing icon gives an empty image, so the loops do not run and the count stays 0,
        // which fails just as a blank icon does.
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        QVERIFY2(drawn > 40, qPrintable(names.last()));
    }
    QCOMPARE(names, (QStringList{"Colour Code", "SMD Marking", "Nearest Value", "Combinations",
                                 "Divider", "Drawer Labels", "Read a Photo"}));
}

void WorkbenchWindowTest::isAModelessResizableWindowOfItsOwn() {
    const auto window = Opened();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvane Tools"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    // A window of fixed size has equal minimum and maximum, so each direction must leave room
    // between them.
    QVERIFY(window->minimumWidth() < window->maximumWidth());
    QVERIFY(window->minimumHeight() < window->maximumHeight());
    const QSize before = window->size();
    window->resize(before + QSize(120, 90));
    // The window system may apply the new size later, so the comparison is retried for a while.
    QTRY_COMPARE(window->size(), before + QSize(120, 90));
}

void WorkbenchWindowTest::isAWindowToAssistiveTechnology() {
    const auto window = Opened();
    QVERIFY(window);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Window);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Zorvane Tools"));
}

void WorkbenchWindowTest::nothingHiddenReadsAsShowing_data() {
    QTest::addColumn<QString>("page");
    for (const char* page : {"code", "smd", "nearest", "combinations", "divider", "labels"}) {
        QTest::newRow(page) << page;
    }
}

void WorkbenchWindowTest::nothingHiddenReadsAsShowing() {
    QFETCH(QString, page);
    const auto window = Opened();
    QVERIFY(window);
    window->ShowPage(page);
    if (page == QStringLiteral("code")) {
        // Five bands, then four: the fifth band's row, filled once, is hidden again.
        auto* value =
            window->findChild<QWidget*>(page)->findChild<QLineEdit*>(QStringLiteral("value"));
        value->setText(QStringLiteral("4K75"));
        value->setText(QStringLiteral("4K7"));
    }
    QStringList leaks;
    QStringList shown;
    // Walks the accessibility tree from the window down. withinHidden tells whether some ancestor
    // was invisible; a node below one that does not itself report invisible is a leak, such as a
    // label on a page not turned to. A std::function is needed so that the lambda can call itself.
    const std::function<void(QAccessibleInterface*, bool)> walk = [&](QAccessibleInterface* node,
                                                                      bool withinHidden) {
        const bool hidden = node->state().invisible;
        if (withinHidden && !hidden) {
            leaks << node->text(QAccessible::Name);
        }
        if (qobject_cast<WorkbenchPage*>(node->object()) != nullptr && !hidden) {
            shown << node->object()->objectName();
        }
        // A choice box on the screen lists its items as showing while its list is closed,
        // as every one does; of a hidden box nothing may show.
        if (node->role() == QAccessible::ComboBox && !hidden) {
            // The box itself has been checked by now; only its items are passed over.
            return;
        }
        for (int at = 0; at < node->childCount(); ++at) {
            if (QAccessibleInterface* child = node->child(at)) {
                // Once true the flag stays true on the way down, so one hidden ancestor counts for
                // the whole branch below it.
                walk(child, withinHidden || hidden);
            }
        }
    };
    walk(QAccessible::queryAccessibleInterface(window.get()), false);
    QCOMPARE(shown, QStringList{page});
    QVERIFY2(leaks.isEmpty(), qPrintable(leaks.join(QStringLiteral(", "))));
}

void WorkbenchWindowTest::choosingInTheListTurnsThePage() {
    const auto window = Opened();
    QVERIFY(window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("PageList"));
    const auto* pages = window->findChild<QStackedWidget*>();
    const QStringList keys = {"code", "smd", "nearest"};
    // Going down from row 2 makes each step a real change, even when the window opens on row 0.
    for (int row = static_cast<int>(keys.size()) - 1; row >= 0; --row) {
        list->setCurrentRow(row);
        QCOMPARE(pages->currentWidget()->findChild<WorkbenchPage*>()->objectName(), keys[row]);
        QCOMPARE(window->CurrentPage(), keys[row]);
    }
    // Now the other way round: the loop left row 0 chosen, so the list stands at 2 only if
    // ShowPage moved it.
    window->ShowPage(QStringLiteral("nearest"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(pages->currentWidget()->findChild<WorkbenchPage*>()->objectName(),
             QStringLiteral("nearest"));
}

void WorkbenchWindowTest::lettersTypedWithAltNeverReachATextBox_data() {
    QTest::addColumn<QString>("page");
    for (const char* page : {"code", "smd", "nearest", "combinations", "divider", "labels"}) {
        QTest::newRow(page) << page;
    }
}

void WorkbenchWindowTest::lettersTypedWithAltNeverReachATextBox() {
    QFETCH(QString, page);
    const auto window = Opened();
    QVERIFY(window);
    window->ShowPage(page);
    const auto* shown = window->findChild<QWidget*>(page);
    // The stock and values lists too, which show for their choice only.
    for (auto* parts : shown->findChildren<QComboBox*>()) {
        // findText gives -1 for a missing text, so the larger index is that of the entry present:
        // -1 and 3 give 3. A box with neither stays as it is.
        const int list = std::max(parts->findText(QStringLiteral("My stock")),
                                  parts->findText(QStringLiteral("Values list")));
        if (list >= 0) {
            parts->setCurrentIndex(list);
        }
    }
    QStringList boxes;
    for (QWidget* box : shown->findChildren<QWidget*>()) {
        const auto* edit = qobject_cast<QLineEdit*>(box);
        const auto* list = qobject_cast<QPlainTextEdit*>(box);
        // A user cannot type into boxes that are hidden or disabled. qt_spinbox_lineedit is the
        // name Qt gives the line edit inside a spin box.
        if ((edit == nullptr && list == nullptr) || !box->isVisible() || !box->isEnabled() ||
            box->objectName() == QStringLiteral("qt_spinbox_lineedit")) {
            continue;
        }
        const auto text = [edit, list] {
            return edit != nullptr ? edit->text() : list->toPlainText();
        };
        const QString before = text();
        box->setFocus();
        // Letters no caption takes, and C, which Copy takes only while it is enabled.
        for (const Qt::Key key : {Qt::Key_Z, Qt::Key_Q, Qt::Key_C}) {
            QTest::keyClick(box, key, Qt::AltModifier);
        }
        QCOMPARE(text(), before);
        boxes << box->objectName();
    }
    // Without this, a page whose boxes were all passed over would succeed untested.
    QVERIFY(!boxes.isEmpty());
}

void WorkbenchWindowTest::remembersEachPagesInputsAndThePage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("answer");  // a text typed, or a choice's text or a radio's name
    QTest::newRow("code value") << "code"
                                << "value"
                                << "2.2 MΩ";
    QTest::newRow("code bands") << "code"
                                << "bands"
                                << "5";
    QTest::newRow("code tolerance") << "code"
                                    << "tolerance"
                                    << "±0.25%";
    QTest::newRow("code coefficient") << "code"
                                      << "coefficient"
                                      << "15 ppm/K";
    // For a radio button the input is the button's own name, and the answer says that it is
    // chosen.
    QTest::newRow("code body") << "code"
                               << "blue"
                               << "checked";
    QTest::newRow("smd marking") << "smd"
                                 << "marking"
                                 << "01C";
    QTest::newRow("smd value") << "smd"
                               << "value"
                               << "4.99k";
    QTest::newRow("nearest value") << "nearest"
                                   << "value"
                                   << "1234";
    QTest::newRow("nearest series") << "nearest"
                                    << "series"
                                    << "E96";
}

void WorkbenchWindowTest::remembersEachPagesInputsAndThePage() {
    QFETCH(QString, page);
    QFETCH(QString, input);
    QFETCH(QString, answer);
    // Searches inside the page, since "value" names an input on three of them.
    const auto find = [&](const WorkbenchWindow& window) {
        return window.findChild<QWidget*>(page)->findChild<QWidget*>(input);
    };
    const auto answerOf = [](QWidget* widget) -> QString {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return edit->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return combo->currentText();
        }
        return qobject_cast<QRadioButton*>(widget)->isChecked() ? QStringLiteral("checked")
                                                                : QString();
    };
    {
        // The block's end destroys this window, so that the one opened after it can only know the
        // answer from the settings.
        const auto window = Opened();
        QVERIFY(window);
        window->ShowPage(page);
        QWidget* widget = find(*window);
        QVERIFY(widget != nullptr);
        // The answer must differ from what a fresh window shows; otherwise the second window would
        // pass without remembering anything.
        QVERIFY(answerOf(widget) != answer);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            // Types by keys instead of setText(), which does not emit textEdited as a user's
            // typing does.
            Retype(edit, answer);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const int index = combo->findText(answer);
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
        } else {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
        QCOMPARE(answerOf(widget), answer);
    }
    const auto again = Opened();
    QVERIFY(again);
    QCOMPARE(again->CurrentPage(), page);
    QCOMPARE(answerOf(find(*again)), answer);
}

void WorkbenchWindowTest::remembersSizeAndPlace() {
    QRect geometry;
    {
        const auto window = Opened();
        QVERIFY(window);
        window->setGeometry(QRect(window->pos() + QPoint(37, 21), QSize(911, 633)));
        QTRY_COMPARE(window->size(), QSize(911, 633));
        // Read back from the window instead of taken from the request, as the window system may
        // not place it just where asked.
        geometry = window->geometry();
    }
    const auto again = Opened();
    QVERIFY(again);
    QCOMPARE(again->geometry(), geometry);
}

void WorkbenchWindowTest::keepsItsSettingsInTheUsersConfigFile() {
    {
        const auto window = Opened();
        QVERIFY(window);
        window->ShowPage(QStringLiteral("smd"));
    }
    // Opened only once the window is gone, so that settings stored as late as its destruction
    // count too.
    QFile file(mSettings.File());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(mSettings.File()));
    // Searches the raw text, so the key "page" and its value are fixed by this test.
    QVERIFY(file.readAll().contains("page=smd"));
}

}  // namespace zorvane::workbench

// QTEST_MAIN makes the application object before the test object; the moc include after it is
// needed because the Q_OBJECT class is declared in a source file.
QTEST_MAIN(zorvane::workbench::WorkbenchWindowTest)
#include "workbench_window_test.moc"

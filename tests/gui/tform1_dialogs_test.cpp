// The main window with its real dialogs and side windows: what the user meets when New Value,
// About or Show Table opens a modal window.

#include <QApplication>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "program_windows.h"
#include "scratch_setup.h"

namespace zorvane {

namespace {

// Acts on the application's modal window as soon as one is up, from inside its event loop.
class ModalWatcher {
  public:
    // Must be created before the call that opens the window: a modal window blocks that call, and
    // this timer goes on firing in the window's own event loop. Destroying the watcher stops the
    // polling, so it must live until the window has come up. The timer is declared after mAct and
    // so is destroyed before it.
    explicit ModalWatcher(std::function<void(QWidget*)> act) : mAct(std::move(act)) {
        QObject::connect(&mTimer, &QTimer::timeout, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                // Stopped before acting, so that mAct runs once even if it lets events run while
                // the window is still up.
                mTimer.stop();
                mAct(modal);
            }
        });
        mTimer.start(10);
    }

  private:
    std::function<void(QWidget*)> mAct;
    QTimer mTimer;
};

// Matches the whole text, including the ampersand of a shortcut if the label has one, and gives
// null when no button matches.
QPushButton* DialogButton(QWidget* dialog, const QString& text) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

// Runs the tests on the ProgramWindows object, with real dialogs in place of scripted answers. The
// windows are declared after the scratch folder and so are destroyed before it.
struct Program {
    ScratchSetup scratch;
    std::unique_ptr<ProgramWindows> windows;

    void Open() {
        windows = std::make_unique<ProgramWindows>(scratch.Setup());
        windows->Form1().show();
        QVERIFY(QTest::qWaitForWindowExposed(&windows->Form1()));
        // The widget itself is 8 pixels narrower than the drawing width.
        QTRY_COMPARE(windows->Form1().width(), kDrawingWidth - 8);
    }
    [[nodiscard]] TForm1& Form() const { return windows->Form1(); }
    template <typename T>
    T* Find(const char* name) const {
        return Form().findChild<T*>(QString::fromLatin1(name));
    }
    [[nodiscard]] QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
    // Clicks New Value and lets `answer` deal with the input dialog.
    void NewValue(const std::function<void(QInputDialog*)>& answer) const {
        // Capturing answer by reference is sound because the watcher ends with this function, and
        // the click below returns only after the dialog has closed.
        const ModalWatcher watcher([&answer](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            // Any other modal window is closed without calling answer. Left open, it would keep
            // the click below from ever returning.
            if (dialog == nullptr) {
                modal->close();
                return;
            }
            answer(dialog);
        });
        QTest::mouseClick(Find<QPushButton>("Button1"), Qt::LeftButton);
    }
};

void TypeAndConfirm(QInputDialog* dialog, const QString& text) {
    // Replaces the whole text, so the default already in the field does not mix with the new
    // value.
    dialog->findChild<QLineEdit*>()->setText(text);
    DialogButton(dialog, QStringLiteral("OK"))->click();
}

}  // namespace

class TForm1DialogsTest : public QObject {
    Q_OBJECT

  private slots:
    void newValueDialogAsksWithTheDefaultSelected();
    void newValueDialogAnswers_data();
    void newValueDialogAnswers();
    void menuCommandsOpenTheirWindowModally_data();
    void menuCommandsOpenTheirWindowModally();
    void sideWindowIsMadeWhenFirstOpenedThenKept_data();
    void sideWindowIsMadeWhenFirstOpenedThenKept();
};

void TForm1DialogsTest::newValueDialogAsksWithTheDefaultSelected() {
    Program program;
    program.Open();
    QString caption;
    QString prompt;
    QString text;
    QString selected;
    int maxLength = 0;
    // The dialog's contents are copied out and compared only after it has closed. A failing
    // QCOMPARE inside the callback would return before Cancel is clicked and leave the dialog
    // waiting.
    program.NewValue([&](QInputDialog* dialog) {
        caption = dialog->windowTitle();
        prompt = dialog->labelText();
        const auto* edit = dialog->findChild<QLineEdit*>();
        text = edit->text();
        selected = edit->selectedText();
        maxLength = edit->maxLength();
        DialogButton(dialog, QStringLiteral("Cancel"))->click();
    });
    QCOMPARE(caption, QStringLiteral("Enter Resistor Value"));
    QCOMPARE(prompt,
             QStringLiteral("Use R K or M\nIn place of the Decimal point\n EG= 4R7 5K6 1M2 etc"));
    QCOMPARE(text, QStringLiteral("4K7"));
    QCOMPARE(selected, QStringLiteral("4K7"));
    // The limit has to be set by the program, as a QLineEdit on its own allows 32767 characters.
    QCOMPARE(maxLength, 255);
}

void TForm1DialogsTest::newValueDialogAnswers_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("panel2");
    QTest::newRow("OK with 5k6") << "OK"
                                 << "5K6";
    // Cancelling does not keep the earlier value: the test enters 1M2 first and still expects the
    // default 4K7, both here and for the close box.
    QTest::newRow("Cancel") << "Cancel"
                            << "4K7";
    QTest::newRow("close box") << "close box"
                               << "4K7";
}

void TForm1DialogsTest::newValueDialogAnswers() {
    QFETCH(QString, way);
    QFETCH(QString, panel2);
    Program program;
    program.Open();
    // Another value first, so that the default shows only where the dialog gives it.
    program.NewValue([](QInputDialog* dialog) { TypeAndConfirm(dialog, QStringLiteral("1M2")); });
    QCOMPARE(program.Text("Panel2"), QStringLiteral("1M2"));

    program.NewValue([way](QInputDialog* dialog) {
        if (way == QStringLiteral("OK")) {
            TypeAndConfirm(dialog, QStringLiteral("5k6"));
            return;
        }
        // What was typed before cancelling must not count.
        dialog->findChild<QLineEdit*>()->setText(QStringLiteral("9k1"));
        if (way == QStringLiteral("Cancel")) {
            DialogButton(dialog, way)->click();
        } else {
            // Closing the window by its frame takes another route than the Cancel button but must
            // give the same result.
            dialog->close();
        }
    });
    QCOMPARE(program.Text("Panel2"), panel2);
    // The label and the logic must agree; a value shown but not stored would pass the check above
    // and fail here.
    QCOMPARE(QString::fromStdString(program.Form().Logic().CurrentValue()), panel2);
}

void TForm1DialogsTest::menuCommandsOpenTheirWindowModally_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("inDecodeMode");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "About1" << false << "AboutBox";
    QTest::newRow("Show Table") << "ShowTable1" << false << "Form2";
    QTest::newRow("About in decode mode") << "About1" << true << "AboutBox";
    QTest::newRow("Show Table in decode mode") << "ShowTable1" << true << "Form2";
    // Actions are found by object name, so the spelling here must match the name set in the form
    // exactly; a corrected spelling would find nothing.
    QTest::newRow("Resistors in Parallel") << "ResistorsinParrallel1" << false << "Form3";
    QTest::newRow("Resistors in Parallel in decode mode")
        << "ResistorsinParrallel1" << true << "Form3";
}

void TForm1DialogsTest::menuCommandsOpenTheirWindowModally() {
    QFETCH(QString, action);
    QFETCH(bool, inDecodeMode);
    QFETCH(QString, window);
    Program program;
    program.Open();
    if (inDecodeMode) {
        program.Find<QAction>("EnterUnknown1")->trigger();
    }
    // Records the main window's state after any switch to decode mode, so that the checks at the
    // end show that opening and closing the other window changed none of it.
    const int width = program.Form().width();
    const QString panel2 = program.Text("Panel2");
    const QString panel5 = program.Text("Panel5");
    const bool colourPanel = program.Find<QWidget>("ColourPanel")->isVisible();
    const bool saveButton = program.Find<QWidget>("SaveBtn")->isVisible();

    QString opened;
    bool modal = false;
    {
        // The callback closes the window itself. Otherwise its modal loop would keep the wait
        // below from finishing.
        const ModalWatcher watcher([&](QWidget* shown) {
            opened = shown->objectName();
            modal = shown->isModal();
            shown->close();
        });
        program.Form().findChild<QAction*>(action)->trigger();
        // The window opens once the menu command has returned.
        QTRY_VERIFY(!opened.isEmpty());
    }
    QCOMPARE(opened, window);
    QVERIFY(modal);
    QCOMPARE(program.Form().width(), width);
    // DecodeMode() is a number, 1 in decode mode and 0 in drawing mode, hence the conversion from
    // bool.
    QCOMPARE(program.Form().Logic().DecodeMode(), inDecodeMode ? 1 : 0);
    QCOMPARE(program.Text("Panel2"), panel2);
    QCOMPARE(program.Text("Panel5"), panel5);
    QCOMPARE(program.Find<QWidget>("ColourPanel")->isVisible(), colourPanel);
    QCOMPARE(program.Find<QWidget>("SaveBtn")->isVisible(), saveButton);
}

void TForm1DialogsTest::sideWindowIsMadeWhenFirstOpenedThenKept_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("window");
    QTest::newRow("About") << "About1"
                           << "AboutBox";
    QTest::newRow("Show Table") << "ShowTable1"
                                << "Form2";
}

void TForm1DialogsTest::sideWindowIsMadeWhenFirstOpenedThenKept() {
    QFETCH(QString, action);
    QFETCH(QString, window);
    Program program;
    program.Open();
    // Start-up makes none of them.
    for (const char* name : {"AboutBox", "Form2", "Form3"}) {
        // The side windows are looked for as children of the main form, and a failure prints the
        // name of the one found too early.
        QVERIFY2(program.Form().findChild<QWidget*>(QString::fromLatin1(name)) == nullptr, name);
    }

    QWidget* first = nullptr;
    QPoint movedTo;
    {
        const ModalWatcher watcher([&](QWidget* shown) {
            first = shown;
            // The move marks this window: one built anew at the second opening would not be
            // expected at this place. The position is read back rather than calculated, as the
            // window system may adjust it.
            shown->move(shown->pos() + QPoint(17, 11));
            movedTo = shown->pos();
            shown->close();
        });
        program.Form().findChild<QAction*>(action)->trigger();
        QTRY_VERIFY(first != nullptr);
    }
    QVERIFY(first != nullptr);
    QCOMPARE(first->objectName(), window);

    QWidget* second = nullptr;
    QPoint reopenedAt;
    {
        const ModalWatcher watcher([&](QWidget* shown) {
            second = shown;
            // Read before closing, while the window is where the user would see it.
            reopenedAt = shown->pos();
            shown->close();
        });
        program.Form().findChild<QAction*>(action)->trigger();
        QTRY_VERIFY(second != nullptr);
    }
    // Equal pointers alone would not prove that the window was kept, since a new one could be
    // given the address of one deleted. The remembered position settles that, and the count of 1
    // shows that no second copy was made beside it.
    QCOMPARE(second, first);
    QCOMPARE(reopenedAt, movedTo);
    QCOMPARE(program.Form().findChildren<QWidget*>(window).size(), 1);
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TForm1DialogsTest)
#include "tform1_dialogs_test.moc"

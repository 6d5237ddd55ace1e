// The real dialogs, driven as a user would: the New Value prompt is answered and the message box
// that follows is read while it is up, then closed.

#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>
#include <optional>

#include "error_message_box.h"
#include "scratch_setup.h"
#include "tform1.h"

namespace zorvane {

namespace {

// Follows the typed value directly in the message, hence the space at its start.
const QString kInvalidValueTail = QStringLiteral(
    " INVALID VALUE\nMUST CONTAIN R K OR M\nIN PLACE OF THE DECIMAL POINT.\n\nE.G. R47 470R 4K7 "
    "4M7 ETC.\n\n4 BAND RESISTORS BETWEEN\nR01 AND M99 ONLY ARE VALID\n\n5 BAND RESISTORS "
    "BETWEEN\n1R AND 999000M ONLY ARE VALID.");

// What a dialog showed while it was up.
struct SeenDialog {
    QString title;
    QString labelText;
    QString shownText;  // the text as laid out on screen, markup already read if it was
    Qt::TextFormat labelFormat = Qt::AutoText;
    bool wordWrap = false;
    // Includes the window frame, so it can be compared with the width available on the screen.
    int frameWidth = 0;
    int screenWidth = 0;
    int textWidth = 0;  // the widest laid-out line
    int textHeight = 0;
    QRect labelArea;
};

// Copies what the tests need while the dialog is still up, because the driver closes it straight
// afterwards. The label is used unchecked and must exist.
SeenDialog Look(QDialog* dialog, QLabel* label) {
    SeenDialog seen;
    seen.title = dialog->windowTitle();
    seen.labelText = label->text();
    seen.labelFormat = label->textFormat();
    seen.wordWrap = label->wordWrap();
    seen.frameWidth = dialog->frameGeometry().width();
    seen.screenWidth = dialog->screen()->availableGeometry().width();
    seen.labelArea = label->contentsRect();
    static_cast<void>(label->grab());  // lays the text out as it is painted
    // Without a text document inside the label, shownText stays empty and the text sizes stay 0,
    // so a comparison with the expected text fails.
    if (const auto* document = label->findChild<QTextDocument*>()) {
        seen.shownText = document->toPlainText();
        // Rounded up, so that a line even a fraction of a pixel too wide counts as too wide.
        seen.textWidth = qCeil(document->idealWidth());
        seen.textHeight = qCeil(document->size().height());
    }
    return seen;
}

// Answers the New Value prompt with a scripted text and records the prompt and the message box
// that come up, closing each once it has been read.
class DialogDriver : public QObject {
  public:
    // Must be created before the dialog is opened: the call that opens it does not return until it
    // is closed, and this timer, running in the dialog's own event loop, is what closes it.
    // Without an answer the prompt is cancelled.
    explicit DialogDriver(std::optional<QString> answer) : mAnswer(std::move(answer)) {
        connect(&mTimer, &QTimer::timeout, this, [this] { Poll(); });
        mTimer.start(10);
    }

    // Both stay empty if their dialog never comes up, so a test checks has_value before reading
    // one.
    std::optional<SeenDialog> prompt;
    std::optional<SeenDialog> box;

  private:
    // Handles at most one dialog per tick. Accepting the prompt lets the form go on, and a later
    // tick finds the message box if one follows.
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        // A dialog not yet visible is left for a later tick, since its sizes are not final.
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (auto* input = qobject_cast<QInputDialog*>(modal)) {
            // Read before accept or reject, which close the dialog.
            prompt = Look(input, input->findChild<QLabel*>());
            if (mAnswer) {
                input->setTextValue(*mAnswer);
                input->accept();
            } else {
                input->reject();
            }
        } else if (auto* message = qobject_cast<QMessageBox*>(modal)) {
            // Looked up by the object name Qt gives the text label, because a message box can also
            // hold a label for its icon.
            box = Look(message, message->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            message->accept();
        }
    }

    // Optional, so that cancelling the prompt differs from entering an empty text.
    std::optional<QString> mAnswer;
    QTimer mTimer;
};

}  // namespace

class DialogTextTest : public QObject {
    Q_OBJECT

  private:
    // Members are destroyed in reverse order, so the form goes before the scratch setup it was
    // built from.
    struct Window {
        ScratchSetup scratch;
        std::unique_ptr<TForm1> form;

        void Open() {
            form = std::make_unique<TForm1>(scratch.Setup());
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            // Layout is finished by the event loop, so this keeps checking until the drawing has
            // its full width.
            QTRY_COMPARE(form->Logic().State().width, kDrawingWidth);
        }
        // Returns once the prompt, and any message box after it, has been closed, so a
        // DialogDriver must already be running.
        void NewValue() const {
            QTest::mouseClick(form->findChild<QPushButton*>(QStringLiteral("Button1")),
                              Qt::LeftButton);
        }
    };

  private slots:
    // Qt Test calls a slot ending in _data first and then runs the slot of the same name once per
    // row.
    void invalidValueBoxShowsMarkupLiterally_data();
    void invalidValueBoxShowsMarkupLiterally();
    void longValueBoxStaysWithinTheScreen();
    void errorBoxShowsMarkupLiterally_data();
    void errorBoxShowsMarkupLiterally();
    void newValuePromptWrapsItsText();
};

// The box shows the typed text in capitals, so the expected column has <B>4K7 for <b>4k7.
void DialogTextTest::invalidValueBoxShowsMarkupLiterally_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shownValue");
    QTest::newRow("bold tag") << "<b>4k7"
                              << "<B>4K7";
    QTest::newRow("italic tag alone") << "<i>"
                                      << "<I>";
    QTest::newRow("line break tag") << "<br>X"
                                    << "<BR>X";
}

void DialogTextTest::invalidValueBoxShowsMarkupLiterally() {
    QFETCH(QString, typed);
    QFETCH(QString, shownValue);
    Window window;
    window.Open();
    DialogDriver driver(typed);
    window.NewValue();
    QVERIFY(driver.box.has_value());
    const QString expected = shownValue + kInvalidValueTail;
    QCOMPARE(driver.box->title, QStringLiteral("INVALID VALUE"));
    QCOMPARE(driver.box->labelFormat, Qt::PlainText);
    QCOMPARE(driver.box->labelText, expected);
    // The label text would hold the tags even if they were read as markup. The laid-out text would
    // lose them, so it is this comparison that shows they appear literally.
    QCOMPARE(driver.box->shownText, expected);
}

void DialogTextTest::longValueBoxStaysWithinTheScreen() {
    Window window;
    window.Open();
    // One run of 255 digits with no space to break at, so wrapping between words alone would not
    // keep it within the box.
    const QString value(255, QLatin1Char('4'));
    DialogDriver driver(value);
    window.NewValue();
    QVERIFY(driver.box.has_value());
    const SeenDialog& box = *driver.box;
    QCOMPARE(box.shownText, value + kInvalidValueTail);
    // A box no wider than the screen could still cut its text off, so the laid-out width and
    // height are also compared with the label's area.
    QVERIFY2(box.frameWidth <= box.screenWidth,
             qPrintable(QStringLiteral("box %1 wide on a screen of %2")
                            .arg(box.frameWidth)
                            .arg(box.screenWidth)));
    QVERIFY2(box.textWidth <= box.labelArea.width(),
             qPrintable(QStringLiteral("text %1 wide in a label of %2")
                            .arg(box.textWidth)
                            .arg(box.labelArea.width())));
    QVERIFY2(box.textHeight <= box.labelArea.height(),
             qPrintable(QStringLiteral("text %1 high in a label of %2")
                            .arg(box.textHeight)
                            .arg(box.labelArea.height())));
}

// Besides tags, the rows cover line feeds, which markup would run together as plain spaces.
void DialogTextTest::errorBoxShowsMarkupLiterally_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("tags around a file name") << "Cannot open file <b>Gold</b>.bmp.";
    QTest::newRow("line feeds and a break tag") << "first line\n<br>second line\n\nlast.";
    QTest::newRow("italic tag alone") << "<i>";
}

void DialogTextTest::errorBoxShowsMarkupLiterally() {
    QFETCH(QString, text);
    // No prompt comes up here, so there is nothing to answer; the driver just reads and closes the
    // error box.
    DialogDriver driver(std::nullopt);
    ShowErrorBox(nullptr, "Zorvane", text.toStdString());
    QVERIFY(driver.box.has_value());
    QCOMPARE(driver.box->title, QStringLiteral("Zorvane"));
    QCOMPARE(driver.box->labelFormat, Qt::PlainText);
    QCOMPARE(driver.box->shownText, text);
}

// Cancels the prompt after reading it, so the test covers both its wording and the effect of
// backing out.
void DialogTextTest::newValuePromptWrapsItsText() {
    Window window;
    window.Open();
    DialogDriver driver(std::nullopt);
    window.NewValue();
    QVERIFY(driver.prompt.has_value());
    QCOMPARE(driver.prompt->title, QStringLiteral("Enter Resistor Value"));
    QCOMPARE(driver.prompt->labelText,
             QStringLiteral("Use R K or M\nIn place of the Decimal point\n EG= 4R7 5K6 1M2 etc"));
    QCOMPARE(driver.prompt->labelFormat, Qt::PlainText);
    QVERIFY(driver.prompt->wordWrap);
    // Cancelling must leave the value panel at 4K7.
    QCOMPARE(window.form->Logic().State().panel2, std::string("4K7"));
}

}  // namespace zorvane

// Supplies main with the application object that widgets need. The moc output is included below
// because the class with Q_OBJECT is defined in a source file, not a header.
QTEST_MAIN(zorvane::DialogTextTest)
#include "dialog_text_test.moc"

// The main window's controls reach the right handlers: the ways out of decode mode, CLEAR, and
// the keyboard's path through the controls.

#include <QPushButton>
#include <QtTest>

#include "bitmap_image.h"
#include "bmp_file.h"
#include "colour_button.h"
#include "open_form.h"

namespace zorvane {

// Each test opens its own window and acts through the controls a user would reach, so a handler
// connected to the wrong button shows up as a wrong outcome.
class TForm1WiringTest : public QObject {
    Q_OBJECT

  private slots:
    void leavingDecodeModeShowsTheDrawingControls_data();
    void leavingDecodeModeShowsTheDrawingControls();
    void clearButtonRestartsDecoding();
    void tabOrder();
};

// Both ways out have to end in the same state, so one test body runs for each and the flag only
// picks the trigger.
void TForm1WiringTest::leavingDecodeModeShowsTheDrawingControls_data() {
    QTest::addColumn<bool>("byCloseButton");
    QTest::newRow("CLOSE button") << true;
    QTest::newRow("Create Image command") << false;
}

void TForm1WiringTest::leavingDecodeModeShowsTheDrawingControls() {
    QFETCH(bool, byCloseButton);
    OpenForm window;
    window.Open();
    window.Trigger("EnterUnknown1");
    // Confirms that decode mode really hid these controls. Otherwise the visibility checks after
    // leaving would pass even if leaving did nothing.
    for (const char* name : {"SaveBtn", "BatchBtn", "Panel3", "Button1"}) {
        // QVERIFY2 prints the control's name on failure, which a plain QVERIFY in a loop would not
        // tell.
        QVERIFY2(!window.Find<QWidget>(name)->isVisible(), name);
    }
    if (byCloseButton) {
        QTest::mouseClick(window.Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    } else {
        window.Trigger("CreateImage1");
    }
    for (const char* name : {"SaveBtn", "BatchBtn", "Panel3", "Panel4", "Button1"}) {
        QVERIFY2(window.Find<QWidget>(name)->isVisible(), name);
    }
    QVERIFY(!window.Find<QWidget>("ColourPanel")->isVisible());
    QCOMPARE(window.form->width(), kDrawingWidth - 8);
    QCOMPARE(window.Find<QWidget>("BitBtn1")->x(), kCloseLeftDrawing);
}

void TForm1WiringTest::clearButtonRestartsDecoding() {
    OpenForm window;
    window.Open();
    window.Trigger("EnterUnknown1");
    for (const char* name : {"B4", "B7"}) {
        QTest::mouseClick(window.Find<ColourButton>(name), Qt::LeftButton);
    }
    // The dash at the end shows that decoding is under way with two colours taken, so CLEAR has
    // something to undo.
    QCOMPARE(window.Text("Panel5"), QStringLiteral(" Yellow - Violet -"));

    QTest::mouseClick(window.Find<QPushButton>("Button2"), Qt::LeftButton);
    QCOMPARE(window.Text("Prompt"), QStringLiteral("Click First Colour"));
    QCOMPARE(window.Text("Panel2"), QString());
    QCOMPARE(window.Text("Panel5"), QString());
    // Back at step 1 the rule for the first colour holds again: B0 is disabled and crossed out,
    // while B4 can be clicked.
    QCOMPARE(window.form->Logic().DecodeState().DecodeStep(), 1);
    QVERIFY(!window.Find<ColourButton>("B0")->isEnabled());
    QCOMPARE(window.Find<ColourButton>("B0")->Caption(), QStringLiteral("X"));
    QVERIFY(window.Find<ColourButton>("B4")->isEnabled());
    // CLEAR restarts decoding without leaving the mode, so the colour panel stays and the drawing
    // controls remain hidden.
    QVERIFY(window.Find<QWidget>("ColourPanel")->isVisible());
    QVERIFY(!window.Find<QWidget>("SaveBtn")->isVisible());
    const QImage body =
        ToQImage(LoadBmpFile(window.scratch.Templates() / "4bandNull.bmp", "4bandNull.bmp"));
    // A pixmap may keep its pixels in another format than the loaded file. Converting to the
    // format of body first makes the comparison one of pixels, not of storage.
    QCOMPARE(window.Find<QLabel>("Image1")->pixmap().toImage().convertToFormat(body.format()),
             body);
}

void TForm1WiringTest::tabOrder() {
    // Button1 stands at both ends to show that the path closes into a ring: 24 controls, then the
    // first one again. B10 follows B4 and B11 follows B9, as they stand in the panel's two
    // columns.
    const QStringList expected = {
        QStringLiteral("Button1"),      QStringLiteral("BitBtn1"), QStringLiteral("SaveBtn"),
        QStringLiteral("BatchBtn"),     QStringLiteral("SetTol5"), QStringLiteral("SetTol10"),
        QStringLiteral("Band3"),        QStringLiteral("Band4"),   QStringLiteral("RadioButton1"),
        QStringLiteral("RadioButton2"), QStringLiteral("B0"),      QStringLiteral("B1"),
        QStringLiteral("B2"),           QStringLiteral("B3"),      QStringLiteral("B4"),
        QStringLiteral("B10"),          QStringLiteral("B5"),      QStringLiteral("B6"),
        QStringLiteral("B7"),           QStringLiteral("B8"),      QStringLiteral("B9"),
        QStringLiteral("B11"),          QStringLiteral("Button2"), QStringLiteral("BitBtn2"),
        QStringLiteral("Button1")};
    OpenForm window;
    window.Open();
    QWidget* widget = window.Find<QWidget>("Button1");
    QStringList order = {widget->objectName()};
    // The focus chain is a ring with no end of its own, so the step limit stops the walk if too
    // few widgets take the Tab key.
    for (int step = 0; step < 200 && order.size() < expected.size(); ++step) {
        widget = widget->nextInFocusChain();
        // The chain also holds labels, panels and hidden widgets. Those that do not accept Tab are
        // skipped, but the hidden decode buttons are kept, so one walk covers both modes.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0) {
            order.append(widget->objectName());
        }
    }
    QCOMPARE(order, expected);
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TForm1WiringTest)
#include "tform1_wiring_test.moc"

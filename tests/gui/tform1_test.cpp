/*
 * Drives a real TForm1 with simulated mouse clicks and menu triggers, then reads the outcome back
 * from its child widgets, found by object name. Each test builds its own Window, so no state
 * passes from one to the next. Questions and error boxes go to a FakePrompts object: a test queues
 * its answers before the click that asks for them and looks at the recorded messages and captions
 * afterwards. Window::Open has to run before a test relies on the start-up drawing; the test of
 * the narrowing itself builds the form by hand instead.
 */
#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "colour_button.h"
#include "fake_prompts.h"
#include "scratch_setup.h"
#include "tform1.h"

namespace zorvane {

class TForm1Test : public QObject {
    Q_OBJECT

  private:
    // The member order matters: members are destroyed in reverse, so the form goes first, while
    // the prompts it points to and the scratch setup still exist.
    struct Window {
        ScratchSetup scratch;
        FakePrompts prompts;
        std::unique_ptr<TForm1> form;

        // Start-up goes on after the window is shown, so this waits for one of its two outcomes:
        // the logic has left the full width, or an error message has arrived. Without the second
        // condition a failed start-up would wait until the timeout. A failed check here returns
        // from Open only, and the calling test carries on.
        void Open() {
            form = std::make_unique<TForm1>(scratch.Setup(), &prompts);
            form->show();
            QVERIFY(QTest::qWaitForWindowExposed(form.get()));
            QTRY_VERIFY(form->Logic().State().width != kFormWidth || !prompts.messages.empty());
        }
        // Searches the whole tree below the form, and gives a null pointer when no child has both
        // this name and this type. The callers use the result unchecked, so a renamed control
        // crashes the test instead of failing it.
        template <typename T>
        T* Find(const char* name) const {
            return form->findChild<T*>(QString::fromLatin1(name));
        }
        [[nodiscard]] QString Text(const char* name) const { return Find<QLabel>(name)->text(); }
    };

  private slots:
    void controlsStandAtTheirPlaces_data();
    void controlsStandAtTheirPlaces();
    void startUpNarrowsTheWindowKeepingItsLeftEdge();
    void firstStateOfTheControls();
    void newValueButtonDrawsTheTypedValue();
    void clickOnThePictureAsksForANewValue();
    void bandCountRadioRedrawsInFiveBands();
    void decodeModeByMenuAndColourClicks();
    void disabledColourButtonDeliversNoClick();
    void missingOverlayShowsTheErrorBoxAndKeepsTheWidth();
};

// Places are relative to each control's parent, which is why SetTol5 and Band3 can both stand at
// (8, 7): they sit in different panels.
void TForm1Test::controlsStandAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::newRow("Panel1") << "Panel1" << QRect(72, 84, 313, 82);
    QTest::newRow("Image1") << "Image1" << QRect(7, 7, 299, 67);
    QTest::newRow("Button1") << "Button1" << QRect(229, 218, 108, 42);
    QTest::newRow("Panel2") << "Panel2" << QRect(137, 180, 185, 26);
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(360, 219, 75, 41);
    QTest::newRow("SaveBtn") << "SaveBtn" << QRect(106, 219, 103, 41);
    QTest::newRow("BatchBtn") << "BatchBtn" << QRect(16, 219, 75, 41);
    QTest::newRow("Panel3") << "Panel3" << QRect(16, 9, 129, 49);
    QTest::newRow("SetTol5") << "SetTol5" << QRect(8, 7, 97, 18);
    QTest::newRow("SetTol10") << "SetTol10" << QRect(8, 27, 105, 18);
    QTest::newRow("Panel4") << "Panel4" << QRect(304, 9, 129, 49);
    QTest::newRow("Band3") << "Band3" << QRect(8, 7, 105, 18);
    QTest::newRow("Band4") << "Band4" << QRect(8, 27, 113, 18);
    QTest::newRow("Panel5") << "Panel5" << QRect(72, 64, 313, 17);
    QTest::newRow("RadioButton1") << "RadioButton1" << QRect(9, 121, 15, 15);
    QTest::newRow("RadioButton2") << "RadioButton2" << QRect(8, 144, 17, 17);
    QTest::newRow("Image2") << "Image2" << QRect(176, 9, 103, 48);
    QTest::newRow("ColourPanel") << "ColourPanel" << QRect(448, 3, 161, 282);
    QTest::newRow("B0") << "B0" << QRect(15, 21, 23, 23);
    QTest::newRow("B10") << "B10" << QRect(15, 163, 23, 23);
    QTest::newRow("B11") << "B11" << QRect(88, 163, 23, 23);
    QTest::newRow("Button2") << "Button2" << QRect(34, 198, 89, 25);
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(34, 232, 89, 25);
}

void TForm1Test::controlsStandAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    // Each row opens a fresh window, so the places are those after start-up has finished.
    Window window;
    window.Open();
    const auto* widget = window.form->findChild<QWidget*>(name);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->geometry(), geometry);
}

// Open is not used here because it returns only after the narrowing, and the width before it has
// to be seen too. The widget's width() is 8 less than the width constants throughout these tests.
void TForm1Test::startUpNarrowsTheWindowKeepingItsLeftEdge() {
    Window window;
    window.form = std::make_unique<TForm1>(window.scratch.Setup(), &window.prompts);
    QCOMPARE(window.form->width(), kFormWidth - 8);
    // The left edge is noted before show(), so a shift made either by showing or by narrowing
    // would be caught.
    const int left = window.form->x();
    window.form->show();
    // The narrowing happens once events are processed, so the check is retried until it holds or
    // times out.
    QTRY_COMPARE(window.form->width(), kDrawingWidth - 8);
    QCOMPARE(window.form->x(), left);
    QCOMPARE(window.form->centralWidget()->height(), 288);
}

// The start value 4K7 agrees with its bands: yellow 4, violet 7 and red for two zeros give 4700,
// and gold is 5%.
void TForm1Test::firstStateOfTheControls() {
    Window window;
    window.Open();
    QCOMPARE(window.form->windowTitle(), QStringLiteral("Zorvane V5.01"));
    QCOMPARE(window.Text("Panel2"), QStringLiteral("4K7"));
    QCOMPARE(window.Text("Panel5"), QStringLiteral(" Yellow - Violet - Red - Gold"));
    QVERIFY(window.Find<QRadioButton>("SetTol5")->isChecked());
    QCOMPARE(window.Find<QRadioButton>("SetTol10")->text(), QStringLiteral("Tolerence 10%"));
    QVERIFY(window.Find<QRadioButton>("Band3")->isChecked());
    QVERIFY(window.Find<QRadioButton>("RadioButton1")->isChecked());
    // A child reports itself visible only when its window is shown as well, so this would pass for
    // the wrong reason without Open.
    QVERIFY(!window.Find<QWidget>("ColourPanel")->isVisible());
    QVERIFY(window.Find<QPushButton>("Button1")->hasFocus());
    QCOMPARE(window.Find<QLabel>("Image1")->pixmap().size(), QSize(299, 67));

    QStringList menu;
    for (const QAction* action : window.form->menuBar()->actions()) {
        menu << action->text();
    }
    // action->text() keeps the & that marks the shortcut letter, so the expected texts carry it
    // too.
    QCOMPARE(menu, (QStringList{"&About", "Options", "&Tools"}));
    QStringList options;
    for (const QAction* action : window.Find<QMenu>("Options1")->actions()) {
        options << action->text();
    }
    QCOMPARE(options, (QStringList{"Create Image", "Decode Unknown", "Show Table"}));
}

void TForm1Test::newValueButtonDrawsTheTypedValue() {
    Window window;
    window.Open();
    // The answer must be queued before the click, because the question is asked while the click is
    // being handled. The lower case k typed here comes back as K in Panel2.
    window.prompts.answers.emplace_back("5k6");
    QTest::mouseClick(window.Find<QPushButton>("Button1"), Qt::LeftButton);
    QCOMPARE(window.Text("Panel2"), QStringLiteral("5K6"));
    QCOMPARE(window.Text("Panel5"), QStringLiteral(" Green - Blue - Red - Gold"));
}

void TForm1Test::clickOnThePictureAsksForANewValue() {
    Window window;
    window.Open();
    window.prompts.answers.emplace_back("1M2");
    QTest::mouseClick(window.Find<QLabel>("Image1"), Qt::LeftButton);
    QCOMPARE(window.Text("Panel2"), QStringLiteral("1M2"));
    // No second answer is queued, since this click only has to show that Panel2 asks as well. Two
    // recorded captions mean that each click led to one question.
    QTest::mouseClick(window.Find<QLabel>("Panel2"), Qt::LeftButton);
    QCOMPARE(window.prompts.inputCaptions.size(), std::size_t{2});
}

// The same 4K7 now takes three digits: yellow 4, violet 7, black 0 and brown for one zero give 470
// x 10 = 4700. The last brown is the 1% tolerance, which the SetTol5 text follows.
void TForm1Test::bandCountRadioRedrawsInFiveBands() {
    Window window;
    window.Open();
    QTest::mouseClick(window.Find<QRadioButton>("Band4"), Qt::LeftButton);
    QCOMPARE(window.Text("Panel5"), QStringLiteral(" Yellow - Violet - Black - Brown - Brown"));
    QCOMPARE(window.Find<QRadioButton>("SetTol5")->text(), QStringLiteral("Tolerance 1%"));
}

void TForm1Test::decodeModeByMenuAndColourClicks() {
    Window window;
    window.Open();
    // The menu command is triggered directly, so the menu need not be opened on screen.
    window.form->findChild<QAction*>(QStringLiteral("EnterUnknown1"))->trigger();
    QCOMPARE(window.form->width(), kDecodeWidth - 8);
    QVERIFY(window.Find<QWidget>("ColourPanel")->isVisible());
    QVERIFY(!window.Find<QWidget>("Button1")->isVisible());
    QCOMPARE(window.Find<QWidget>("BitBtn1")->x(), kCloseLeftDecode);
    QCOMPARE(window.Text("Prompt"), QStringLiteral("Click First Colour"));
    QCOMPARE(window.Text("Label15"), QStringLiteral("3 Band + Tol"));
    // Black cannot begin a value, so B0 is crossed out with an X while the first colour is
    // awaited; yellow may, and B4 stays blank.
    QCOMPARE(window.Find<ColourButton>("B0")->Caption(), QStringLiteral("X"));
    QCOMPARE(window.Find<ColourButton>("B4")->Caption(), QString());

    // Yellow, violet, red and gold read as 47 x 100 = 4700 at 5%. The order of the clicks is the
    // order of the bands.
    for (const char* name : {"B4", "B7", "B2", "B11"}) {
        QTest::mouseClick(window.Find<ColourButton>(name), Qt::LeftButton);
    }
    QCOMPARE(window.Text("Prompt"), QStringLiteral("COMPLETE"));
    QCOMPARE(window.Text("Panel2"), QStringLiteral("4K7  5%"));
    QVERIFY(!window.Find<ColourButton>("B4")->isEnabled());

    QTest::mouseClick(window.Find<QPushButton>("BitBtn2"), Qt::LeftButton);
    QCOMPARE(window.form->width(), kDrawingWidth - 8);
    QVERIFY(window.Find<QWidget>("Button1")->isVisible());
    QCOMPARE(window.Find<QWidget>("BitBtn1")->x(), kCloseLeftDrawing);
    // The decoded value outlives decode mode: closing brings the drawing controls back but leaves
    // the text in Panel2.
    QCOMPARE(window.Text("Panel2"), QStringLiteral("4K7  5%"));
}

void TForm1Test::disabledColourButtonDeliversNoClick() {
    Window window;
    window.Open();
    window.form->findChild<QAction*>(QStringLiteral("EnterUnknown1"))->trigger();
    // B0 is disabled at the first step, so Qt drops the click before any handler runs. The step
    // still being 1 and the empty Panel5 show that no colour was taken.
    QTest::mouseClick(window.Find<ColourButton>("B0"), Qt::LeftButton);
    QCOMPARE(window.form->Logic().DecodeState().DecodeStep(), 1);
    QCOMPARE(window.Text("Panel5"), QString());
}

void TForm1Test::missingOverlayShowsTheErrorBoxAndKeepsTheWidth() {
    Window window;
    // The template has to go before Open, since start-up is what tries to load it.
    window.scratch.RemoveTemplate("Silver.bmp");
    window.Open();
    // Open returned because of this message. The window therefore keeps its full width and Panel2
    // stays empty.
    QCOMPARE(window.prompts.messages.size(), std::size_t{1});
    QCOMPARE(window.prompts.messages[0].text, std::string("Cannot open file Silver.bmp."));
    QCOMPARE(window.prompts.messages[0].caption, std::string("Zorvane"));
    QCOMPARE(window.form->width(), kFormWidth - 8);
    QCOMPARE(window.Text("Panel2"), QString());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TForm1Test)
#include "tform1_test.moc"

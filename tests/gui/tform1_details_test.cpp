// The main window's finer points: colours, place, glyph size, icon and the shared Alt+C key.

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QtTest>

#include "fake_prompts.h"
#include "placement.h"
#include "program_windows.h"
#include "resistor_icon.h"
#include "scratch_setup.h"
#include "tform1.h"

namespace zorvane {

class TForm1DetailsTest : public QObject {
    Q_OBJECT

  private:
    // Members are destroyed in reverse order, so the form goes first, while the prompts it was
    // given a pointer to still exist. Keep form last.
    struct Window {
        ScratchSetup scratch;
        FakePrompts prompts;
        std::unique_ptr<TForm1> form;

        void Open() {
            form = std::make_unique<TForm1>(scratch.Setup(), &prompts);
            form->show();
            // Waits for the window to be active and not merely exposed, because the Alt+C tests
            // depend on keyboard shortcuts, which Qt matches against the active window. The width
            // is then polled, as it settles only once events have run.
            QVERIFY(QTest::qWaitForWindowActive(form.get()));
            QTRY_COMPARE(form->Logic().State().width, kDrawingWidth);
        }
        template <typename T>
        T* Find(const char* name) const {
            return form->findChild<T*>(QString::fromLatin1(name));
        }
        void EnterDecodeMode() const {
            Find<QAction>("EnterUnknown1")->trigger();
            // Guards against an action that did nothing. A failure here returns from this helper
            // only, and the calling test carries on.
            QVERIFY(Find<QWidget>("ColourPanel")->isVisible());
        }
    };

  private slots:
    void bodyColourRadioShowsItsColour_data();
    void bodyColourRadioShowsItsColour();
    void windowOpensCentredOnTheWholeScreen();
    void closeGlyphIsEighteenPixelsSquare();
    void windowIconIsTheResistorAtEverySize();
    void programsStyleDrawsTheWindowAsFusionDoes_data();
    void programsStyleDrawsTheWindowAsFusionDoes();
    void altCInDecodeModeLeavesDecodeMode_data();
    void altCInDecodeModeLeavesDecodeMode();
    void altCInDrawingModeClosesTheWindow_data();
    void altCInDrawingModeClosesTheWindow();
};

void TForm1DetailsTest::bodyColourRadioShowsItsColour_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QColor>("colour");
    // The two colours differ by just 2 in green and blue, so the test must compare exact pixels;
    // any tolerance could let one pass for the other.
    QTest::newRow("neutral") << "RadioButton1" << QColor(0, 204, 204);
    QTest::newRow("blue") << "RadioButton2" << QColor(0, 202, 202);
}

void TForm1DetailsTest::bodyColourRadioShowsItsColour() {
    QFETCH(QString, name);
    QFETCH(QColor, colour);
    Window window;
    window.Open();
    auto* radio = window.form->findChild<QRadioButton*>(name);
    QVERIFY(radio != nullptr);
    // Taken from the window, so that a button without a colour of its own shows the gradient.
    // The corners lie outside the round mark: there the button's own colour shows.
    const QImage picture = radio->parentWidget()->grab(radio->geometry()).toImage();
    // The corners come from the image's own size and not the button's, as a grab on a scaled
    // screen can hold more pixels than the widget's logical size.
    const int right = picture.width() - 1;
    const int bottom = picture.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
        QCOMPARE(picture.pixelColor(corner), colour);
    }
}

void TForm1DetailsTest::windowOpensCentredOnTheWholeScreen() {
    ScratchSetup scratch;
    FakePrompts prompts;
    // The form is never shown here: the position must already be set when the constructor returns.
    TForm1 form(scratch.Setup(), &prompts);
    constexpr int kFormHeight = 334;
    // geometry() is the whole screen, while availableGeometry() would leave out task bars and
    // shift the centre. The screen's top left is added below because it need not be at 0, 0.
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const WindowPosition expected =
        ScreenCentredPlacement(screen.width(), screen.height(), kFormWidth, kFormHeight);
    QCOMPARE(form.pos(), screen.topLeft() + QPoint(expected.left, expected.top));
}

void TForm1DetailsTest::closeGlyphIsEighteenPixelsSquare() {
    Window window;
    window.Open();
    window.EnterDecodeMode();
    auto* close = window.Find<QPushButton>("BitBtn2");
    // The first check is the size the button asks for, the second what the icon can supply. QIcon
    // does not enlarge a smaller pixmap, so an icon of 16 pixels would pass the first and fail the
    // second.
    QCOMPARE(close->iconSize(), QSize(18, 18));
    QCOMPARE(close->icon().actualSize(QSize(18, 18)), QSize(18, 18));
}

void TForm1DetailsTest::windowIconIsTheResistorAtEverySize() {
    Window window;
    window.Open();
    const QIcon icon = window.form->windowIcon();
    // availableSizes() is compared as a list, so the order of kAppIconSizes counts as well as its
    // contents.
    QList<QSize> expected;
    for (const int size : kAppIconSizes) {
        expected.append(QSize(size, size));
    }
    // What a window manager is handed: every size, each the resistor painted at that size.
    QCOMPARE(icon.availableSizes(), expected);
    for (const int size : kAppIconSizes) {
        const QImage shown = icon.pixmap(QSize(size, size)).toImage();
        const QImage painted = ResistorIcon(size);
        // Images of different formats compare as unequal even when they look the same, and the
        // trip through a pixmap may change the format. Converting first leaves the pixels to
        // decide.
        QCOMPARE(shown.convertToFormat(painted.format()), painted);
    }
}

void TForm1DetailsTest::programsStyleDrawsTheWindowAsFusionDoes_data() {
    QTest::addColumn<bool>("decodeMode");
    QTest::newRow("drawing mode") << false;
    QTest::newRow("decode mode") << true;
}

void TForm1DetailsTest::programsStyleDrawsTheWindowAsFusionDoes() {
    QFETCH(bool, decodeMode);
    // Builds a new window on each call and destroys it on return, so each picture shows a window
    // made entirely under the style set just before the call.
    const auto look = [decodeMode] {
        Window window;
        window.Open();
        if (decodeMode) {
            window.EnterDecodeMode();
        }
        return window.form->grab().toImage();
    };
    // The style belongs to the whole application, so the order is fixed: picture under plain
    // Fusion, then SetUpApplication(), then the second picture.
    QApplication::setStyle(QStringLiteral("Fusion"));
    const QImage fusion = look();
    SetUpApplication();
    const QImage programs = look();
    // Put back before the comparison, since a failing QCOMPARE returns at once and would leave the
    // program's style in force for the tests that follow.
    QApplication::setStyle(QStringLiteral("Fusion"));
    QCOMPARE(programs, fusion);
}

void TForm1DetailsTest::altCInDecodeModeLeavesDecodeMode_data() {
    QTest::addColumn<QStringList>("clicks");
    // The rows stop after no, two and four colours. The last is a finished decode, when the colour
    // buttons are disabled but the key must still work.
    QTest::newRow("just entered") << QStringList{};
    QTest::newRow("part way") << QStringList{"B4", "B7"};
    QTest::newRow("after COMPLETE") << QStringList{"B4", "B7", "B2", "B11"};
}

void TForm1DetailsTest::altCInDecodeModeLeavesDecodeMode() {
    QFETCH(QStringList, clicks);
    Window window;
    window.Open();
    window.EnterDecodeMode();
    for (const QString& name : clicks) {
        QTest::mouseClick(window.form->findChild<QWidget*>(name), Qt::LeftButton);
    }
    // A key that clicks a button clicks it a moment later, as a mouse would.
    QTest::keyClick(window.form.get(), Qt::Key_C, Qt::AltModifier);
    // The first Alt+C goes back to drawing mode: the colour panel disappears, the drawing width
    // and Button1 return, and the window stays open.
    QTRY_VERIFY(!window.Find<QWidget>("ColourPanel")->isVisible());
    QVERIFY(window.form->isVisible());
    QCOMPARE(window.form->Logic().State().width, kDrawingWidth);
    QVERIFY(window.Find<QWidget>("Button1")->isVisible());

    // The same key again, now in drawing mode, closes the window. This shows that its meaning
    // follows the mode and is not left over from the first press.
    QTest::keyClick(window.form.get(), Qt::Key_C, Qt::AltModifier);
    QTRY_VERIFY(!window.form->isVisible());
}

void TForm1DetailsTest::altCInDrawingModeClosesTheWindow_data() {
    QTest::addColumn<bool>("afterDecodeMode");
    QTest::newRow("at start") << false;
    QTest::newRow("back from decode mode") << true;
}

void TForm1DetailsTest::altCInDrawingModeClosesTheWindow() {
    QFETCH(bool, afterDecodeMode);
    Window window;
    window.Open();
    if (afterDecodeMode) {
        window.EnterDecodeMode();
        // Leaves decode mode by the menu action this time, not by Alt+C, so the key must mean
        // close whichever way drawing mode was reached.
        window.Find<QAction>("CreateImage1")->trigger();
    }
    QTest::keyClick(window.form.get(), Qt::Key_C, Qt::AltModifier);
    // Window still owns the form after it has closed, so its visibility can be asked.
    QTRY_VERIFY(!window.form->isVisible());
}

}  // namespace zorvane

QTEST_MAIN(zorvane::TForm1DetailsTest)
#include "tform1_details_test.moc"

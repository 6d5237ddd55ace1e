/*
 * Drives a ColourButton by mouse, keyboard, focus and accessibility interface, and checks its
 * signal and its painted pixels. The clicked signal carries the button's tag and its colour, and a
 * QSignalSpy counts and records it. Painting is read from grabbed images of the 23 by 23 button.
 * Hover and Unhover send the events straight to the button, so the results do not depend on where
 * the real pointer is.
 */
#include <QAccessible>
#include <QEnterEvent>
#include <QImage>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include "colour_button.h"

using zorvane::ColourButton;
using zorvane::TColor;

namespace {

// The button gets its enter event directly; the position is just some point inside it.
void Hover(ColourButton& button) {
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QCoreApplication::sendEvent(&button, &enter);
}

void Unhover(ColourButton& button) {
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
}

}  // namespace

class ColourButtonTest : public QObject {
    Q_OBJECT

  private slots:
    void click_data();
    void click();
    void disabledWhilePressedGivesNoClick();
    void captionColour_data();
    void captionColour();
    void paintsTheCaptionInItsColour_data();
    void paintsTheCaptionInItsColour();
    void paintsFaceAndPicture();
    void keys_data();
    void keys();
    void spaceHeldDownClicksOnceOnRelease();
    void focusShowsADottedFrameInTheCaptionColour();
    void accessiblePressActsAsAClick_data();
    void accessiblePressActsAsAClick();
};

void ColourButtonTest::click_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QPoint>("releaseAt");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("enabled") << true << QPoint(11, 11) << 1;
    QTest::newRow("disabled") << false << QPoint(11, 11) << 0;
    // x = 40 lies outside the 23 pixel wide button: dragging off before letting go cancels the
    // click.
    QTest::newRow("released outside") << true << QPoint(40, 11) << 0;
}

void ColourButtonTest::click() {
    QFETCH(bool, enabled);
    QFETCH(QPoint, releaseAt);
    QFETCH(int, expectedClicks);

    ColourButton button(7, 0xFF0080);
    button.setEnabled(enabled);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy spy(&button, &ColourButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(11, 11));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, releaseAt);

    QCOMPARE(spy.count(), expectedClicks);
    if (expectedClicks == 1) {
        // The first argument is the tag and the second the colour, both as given to the
        // constructor.
        QCOMPARE(spy.at(0).at(0).toInt(), 7);
        QCOMPARE(spy.at(0).at(1).value<std::uint32_t>(), std::uint32_t{0xFF0080});
    }
}

// Disabling must drop the press for good. Neither the release while disabled nor the one after
// enabling may complete a click that began before.
void ColourButtonTest::disabledWhilePressedGivesNoClick() {
    ColourButton button(3, 0x0080FF);
    button.show();
    QVERIFY(QTest::qWaitForWindowExposed(&button));
    QSignalSpy spy(&button, &ColourButton::clicked);

    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(11, 11));
    button.setEnabled(false);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(11, 11));
    button.setEnabled(true);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(11, 11));

    QCOMPARE(spy.count(), 0);
}

// The tag, not the face colour, decides the caption colour: the test gives all buttons the same
// grey. Tag 0 stays white and tags 10 and 11 stay black, while 1 to 9 turn from black to red under
// the pointer.
void ColourButtonTest::captionColour_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<QColor>("away");
    QTest::addColumn<QColor>("over");

    const QColor white(Qt::white);
    const QColor black(Qt::black);
    const QColor red(Qt::red);
    QTest::newRow("B0 black") << 0 << white << white;
    for (int tag = 1; tag <= 9; ++tag) {
        QTest::addRow("B%d", tag) << tag << black << red;
    }
    QTest::newRow("B10 silver") << 10 << black << black;
    QTest::newRow("B11 gold") << 11 << black << black;
}

void ColourButtonTest::captionColour() {
    QFETCH(int, tag);
    QFETCH(QColor, away);
    QFETCH(QColor, over);

    ColourButton button(tag, 0x808080);
    QCOMPARE(button.CaptionColor(), away);
    Hover(button);
    QCOMPARE(button.CaptionColor(), over);
    // Leaving has to restore the first colour, so hovering may not change it for good.
    Unhover(button);
    QCOMPARE(button.CaptionColor(), away);
}

void ColourButtonTest::paintsTheCaptionInItsColour_data() {
    QTest::addColumn<int>("tag");
    QTest::addColumn<bool>("hovered");
    QTest::addColumn<QColor>("expected");

    QTest::newRow("B0") << 0 << false << QColor(Qt::white);
    QTest::newRow("B5 away") << 5 << false << QColor(Qt::black);
    QTest::newRow("B5 over") << 5 << true << QColor(Qt::red);
    QTest::newRow("B11 over") << 11 << true << QColor(Qt::black);
}

void ColourButtonTest::paintsTheCaptionInItsColour() {
    QFETCH(int, tag);
    QFETCH(bool, hovered);
    QFETCH(QColor, expected);

    // A grey face, so that every caption colour stands out from it.
    ColourButton button(tag, 0x808080);
    button.SetCaption(QStringLiteral("X"));
    if (hovered) {
        Hover(button);
    }
    const QImage image = button.grab().toImage();

    int matching = 0;
    // Looks at the 15 by 15 pixels from 4 to 18, which leaves out the border.
    for (int y = 4; y < 19; ++y) {
        for (int x = 4; x < 19; ++x) {
            matching += image.pixelColor(x, y) == expected ? 1 : 0;
        }
    }
    // Smoothed glyph edges blend with the grey, so a few pixels of the pure colour are enough; the
    // exact number depends on the font.
    QVERIFY2(matching >= 5, qPrintable(QString::number(matching)));
}

void ColourButtonTest::paintsFaceAndPicture() {
    ColourButton button(11, 0x3BCFFF);
    const QImage bare = button.grab().toImage();
    QCOMPARE(bare.size(), QSize(23, 23));
    // The colour is stored with blue in the high byte: 0x3BCFFF is blue 3B, green CF, red FF,
    // while QColor takes red first.
    QCOMPARE(bare.pixelColor(11, 11), QColor(0xFF, 0xCF, 0x3B));

    QPixmap picture(18, 18);
    picture.fill(Qt::magenta);
    button.SetPicture(picture);
    const QImage withPicture = button.grab().toImage();
    QCOMPARE(withPicture.pixelColor(11, 11), QColor(Qt::magenta));
    // An 18 pixel picture centred in 23 leaves two or three pixels on each side, so (4, 4) is
    // inside it and (1, 11) still shows the face.
    QCOMPARE(withPicture.pixelColor(4, 4), QColor(Qt::magenta));
    QCOMPARE(withPicture.pixelColor(1, 11), QColor(0xFF, 0xCF, 0x3B));
}

// Plain Space on an enabled button is the one combination that clicks. Return does not, and
// neither does Space with Ctrl.
void ColourButtonTest::keys_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expectedClicks");

    QTest::newRow("Space") << int{Qt::Key_Space} << Qt::KeyboardModifiers{} << true << 1;
    QTest::newRow("Space on a disabled button")
        << int{Qt::Key_Space} << Qt::KeyboardModifiers{} << false << 0;
    QTest::newRow("Ctrl+Space") << int{Qt::Key_Space} << Qt::KeyboardModifiers{Qt::ControlModifier}
                                << true << 0;
    QTest::newRow("Return") << int{Qt::Key_Return} << Qt::KeyboardModifiers{} << true << 0;
    QTest::newRow("X") << int{Qt::Key_X} << Qt::KeyboardModifiers{} << true << 0;
}

void ColourButtonTest::keys() {
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, enabled);
    QFETCH(int, expectedClicks);

    ColourButton button(4, 0x00FFFF);
    button.setEnabled(enabled);
    QSignalSpy spy(&button, &ColourButton::clicked);
    QTest::keyClick(&button, static_cast<Qt::Key>(key), modifiers);

    QCOMPARE(spy.count(), expectedClicks);
    if (expectedClicks == 1) {
        QCOMPARE(spy.at(0).at(0).toInt(), 4);
        QCOMPARE(spy.at(0).at(1).value<std::uint32_t>(), std::uint32_t{0x00FFFF});
    }
    // After the key is released the button must be up again, whether or not it clicked.
    QVERIFY(!button.IsDown());
}

// Holding a key makes the system send release and press pairs marked as auto-repeat. Such a
// release must not count as letting go, or one long press would click many times.
void ColourButtonTest::spaceHeldDownClicksOnceOnRelease() {
    ColourButton button(2, 0x0000FF);
    QSignalSpy spy(&button, &ColourButton::clicked);
    const QImage up = button.grab().toImage();

    QTest::sendKeyEvent(QTest::Press, &button, Qt::Key_Space, ' ', Qt::NoModifier);
    for (int repeat = 0; repeat < 3; ++repeat) {
        // The final true marks the event as auto-repeat; QTest::sendKeyEvent sends the real press
        // and release around this loop.
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                          true);
        QCoreApplication::sendEvent(&button, &release);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
        QCoreApplication::sendEvent(&button, &press);
    }
    // After three repeats the button is still down and has not clicked.
    QVERIFY(button.IsDown());
    QCOMPARE(spy.count(), 0);
    // Held down by the key, the button looks as it does held down by the mouse.
    const QImage keyDown = button.grab().toImage();
    QTest::sendKeyEvent(QTest::Release, &button, Qt::Key_Space, ' ', Qt::NoModifier);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(11, 11));
    QCOMPARE(keyDown, button.grab().toImage());
    // Without this, the comparison above would also pass if a pressed button looked no different
    // at all.
    QVERIFY(keyDown != up);

    // The click comes from releasing Space; the mouse button is still held and adds none.
    QCOMPARE(spy.count(), 1);
}

void ColourButtonTest::focusShowsADottedFrameInTheCaptionColour() {
    QWidget window;
    // A second widget that takes the focus, so that the button can be seen without it before and
    // after.
    auto* other = new QWidget(&window);
    other->setFocusPolicy(Qt::StrongFocus);
    auto* button = new ColourButton(0, 0x000000, &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    other->setFocus();
    const QImage unfocused = button->grab().toImage();

    // The focus arrives as if by the Tab key, the way a keyboard user reaches the button.
    button->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(button->hasFocus());
    const QImage focused = button->grab().toImage();
    // Black's caption colour is white: the frame's dots are white on the black face.
    int white = 0;
    // Counts along row 2, from x = 3 to 19. Dots leave gaps among these 17 pixels, so five white
    // ones are enough.
    for (int x = 3; x < 20; ++x) {
        white += focused.pixelColor(x, 2) == QColor(Qt::white) ? 1 : 0;
    }
    QVERIFY2(white >= 5, qPrintable(QString::number(white)));
    // The centre stays black: the frame may not fill the face.
    QCOMPARE(focused.pixelColor(11, 11), QColor(Qt::black));

    other->setFocus();
    QTRY_VERIFY(!button->hasFocus());
    // The whole picture has to return to its earlier state, with no dots left behind.
    QCOMPARE(button->grab().toImage(), unfocused);
}

void ColourButtonTest::accessiblePressActsAsAClick_data() {
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("expectedClicks");
    QTest::newRow("enabled") << true << 1;
    QTest::newRow("disabled") << false << 0;
}

// Assistive tools press the button through this interface without mouse or key events. It has to
// give the same signal as a click, and none when disabled.
void ColourButtonTest::accessiblePressActsAsAClick() {
    QFETCH(bool, enabled);
    QFETCH(int, expectedClicks);

    ColourButton button(9, 0xFFFFFF);
    button.setEnabled(enabled);
    QSignalSpy spy(&button, &ColourButton::clicked);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&button);
    QVERIFY(accessible != nullptr);
    QCOMPARE(accessible->role(), QAccessible::Button);
    // The disabled state has to be reported too, so a screen reader can announce it.
    QCOMPARE(accessible->state().disabled, !enabled);
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());

    QCOMPARE(spy.count(), expectedClicks);
    if (expectedClicks == 1) {
        QCOMPARE(spy.at(0).at(0).toInt(), 9);
        QCOMPARE(spy.at(0).at(1).value<std::uint32_t>(), std::uint32_t{0xFFFFFF});
    }
}

QTEST_MAIN(ColourButtonTest)
#include "colour_button_test.moc"

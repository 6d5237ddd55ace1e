// The main window as assistive technology sees it, through QAccessible: the colour buttons are
// buttons named by their colour whose press action decodes as a click does, the body-colour
// options carry the names of their labels, and the picture describes its bands. The keyboard
// reaches and presses the colour buttons as it does any button.

#include <QAccessible>
#include <QRadioButton>
#include <QtTest>

#include "colour_button.h"
#include "open_form.h"

namespace zorvane {

namespace {

// Ends the program through qFatal when there is no interface, so callers can use the result
// without a null check. Qt's accessibility cache owns the interface; callers must not delete it.
QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(object);
    if (interface == nullptr) {
        qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    }
    return interface;
}

// The press action, as a screen reader or switch access would run it.
void Press(QObject* object) {
    // A failed QVERIFY returns from this helper alone: the test is marked as failed, doAction is
    // skipped, and the calling test runs on to its own checks.
    QAccessibleInterface* interface = Accessible(object);
    QVERIFY(interface->actionInterface() != nullptr);
    interface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// Looks the interface up afresh on each call, so the same window can be asked again after its
// picture has changed.
QString PictureDescription(const OpenForm& window) {
    return Accessible(window.Find<QLabel>("Image1"))->text(QAccessible::Description);
}

// Starts a test at the first decode step. The band choice is clicked while the window is still in
// drawing mode, before the action switches it over. Despite its name, Band4 is the five-band
// choice: after it the tests expect five colours.
struct DecodeWindow : OpenForm {
    void OpenInDecodeMode(bool fiveBands) {
        Open();
        if (fiveBands) {
            QTest::mouseClick(Find<QRadioButton>("Band4"), Qt::LeftButton);
        }
        Trigger("EnterUnknown1");
    }
};

}  // namespace

// Qt Test runs the private slots in the order declared, initTestCase once before the rest. A slot
// with the suffix _data fills the table for the test of the same name, which then runs once per
// row, so the two names must change together.
class TForm1AccessibilityTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase();
    void colourButtonsArePushButtonsNamedByColour_data();
    void colourButtonsArePushButtonsNamedByColour();
    void pressActionsDecodeAsClicksDo_data();
    void pressActionsDecodeAsClicksDo();
    void pressOnADisabledColourButtonDoesNothing();
    void bodyColourOptionsAreNamed_data();
    void bodyColourOptionsAreNamed();
    void pictureDescriptionFollowsTheValue();
    void tabReachesTheAvailableColourButtonsAndSpacePressesThem();
};

// Switches accessibility on by hand, so that the results do not depend on an assistive tool
// running on the machine.
void TForm1AccessibilityTest::initTestCase() {
    QAccessible::setActive(true);
}

void TForm1AccessibilityTest::colourButtonsArePushButtonsNamedByColour_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("availableAtFirst");
    // The position in this list is the colour's tag: names[4] is Yellow, so button B4 must be
    // called Yellow. The loop below reads up to kColourCount, so the list needs at least that many
    // entries, in tag order.
    const char* names[] = {"Black", "Brown",  "Red",  "Orange", "Yellow", "Green",
                           "Blue",  "Violet", "Grey", "White",  "Silver", "Gold"};
    for (int tag = 0; tag < kColourCount; ++tag) {
        // Tags 0, 10 and 11 (black, silver, gold) are the ones not offered for the first band.
        const bool available = tag >= 1 && tag <= 9;
        QTest::addRow("B%d", tag) << QStringLiteral("B%1").arg(tag)
                                  << QString::fromLatin1(names[tag]) << available;
    }
}

void TForm1AccessibilityTest::colourButtonsArePushButtonsNamedByColour() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(bool, availableAtFirst);
    DecodeWindow window;
    // No colour is pressed in this test, so the availability checked below is that of the first
    // step.
    window.OpenInDecodeMode(false);
    QAccessibleInterface* interface = Accessible(window.Find<ColourButton>(qPrintable(button)));

    QCOMPARE(interface->role(), QAccessible::Button);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QVERIFY(interface->actionInterface() != nullptr);
    // Other actions may be offered beside the press, but the key bindings checked next must be
    // exactly Space and nothing more.
    QVERIFY(interface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    QCOMPARE(interface->actionInterface()->keyBindingsForAction(
                 QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    QCOMPARE(interface->state().disabled, !availableAtFirst);
    // Holds for the disabled colours too: being unavailable for a step must show as disabled, not
    // as unable to take focus.
    QVERIFY(interface->state().focusable);
}

void TForm1AccessibilityTest::pressActionsDecodeAsClicksDo_data() {
    QTest::addColumn<bool>("fiveBands");
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("description");
    // Yellow 4 and violet 7 make 47, red multiplies by 100 to give 4700, written 4K7, and gold is
    // 5%. The value text is compared exactly, with both spaces before the tolerance.
    QTest::newRow("4K7") << false << QStringList{"B4", "B7", "B2", "B11"}
                         << QStringLiteral("4K7  5%")
                         << QStringLiteral("4K7: yellow, violet, red, gold");
    // Silver appears twice with two meanings: as the third band it multiplies 47 by 0.01, giving
    // 0.47 or R47, and as the fourth it is the 10% tolerance.
    QTest::newRow("R47 in silver")
        << false << QStringList{"B4", "B7", "B10", "B10"} << QStringLiteral("R47  10%")
        << QStringLiteral("R47: yellow, violet, silver, silver");
    // Five bands have three digits: brown, black, black make 100, the second brown multiplies by
    // 10 to give 1000, or 1K, and the last brown is 1%.
    QTest::newRow("1K in 5 bands")
        << true << QStringList{"B1", "B0", "B0", "B1", "B1"} << QStringLiteral("1K  1%")
        << QStringLiteral("1K: brown, black, black, brown, brown");
}

void TForm1AccessibilityTest::pressActionsDecodeAsClicksDo() {
    QFETCH(bool, fiveBands);
    QFETCH(QStringList, buttons);
    QFETCH(QString, value);
    QFETCH(QString, description);

    // The same colours clicked in one window and pressed through their actions in another.
    DecodeWindow clicked;
    clicked.OpenInDecodeMode(fiveBands);
    DecodeWindow pressed;
    pressed.OpenInDecodeMode(fiveBands);
    // Both windows take the same colour in each round, so they pass through the same decode steps
    // side by side.
    for (const QString& button : buttons) {
        QTest::mouseClick(clicked.Find<ColourButton>(qPrintable(button)), Qt::LeftButton);
        Press(pressed.Find<ColourButton>(qPrintable(button)));
    }

    // The value, prompt and description are checked against the row. Panel5 and the picture have
    // no expected value there and are checked against the clicked window instead, pixel for pixel
    // in the picture's case.
    QCOMPARE(pressed.Text("Panel2"), value);
    QCOMPARE(pressed.Text("Prompt"), QStringLiteral("COMPLETE"));
    QCOMPARE(PictureDescription(pressed), description);
    QCOMPARE(pressed.Text("Panel5"), clicked.Text("Panel5"));
    QCOMPARE(pressed.Find<QLabel>("Image1")->pixmap().toImage(),
             clicked.Find<QLabel>("Image1")->pixmap().toImage());
    // Once decoding is complete no colour is left to choose, not even those that were available at
    // the last step.
    for (int tag = 0; tag < kColourCount; ++tag) {
        QVERIFY(
            !pressed.Find<ColourButton>(qPrintable(QStringLiteral("B%1").arg(tag)))->isEnabled());
    }
}

void TForm1AccessibilityTest::pressOnADisabledColourButtonDoesNothing() {
    DecodeWindow window;
    window.OpenInDecodeMode(false);
    // B0 is disabled at the first step. Steps count from 1, so an ignored press leaves
    // DecodeStep() at 1; an accepted one would also show in the panel text and the picture's
    // description.
    Press(window.Find<ColourButton>("B0"));
    QCOMPARE(window.form->Logic().DecodeState().DecodeStep(), 1);
    QCOMPARE(window.Text("Panel5"), QString());
    QCOMPARE(PictureDescription(window), QStringLiteral("no bands"));
}

void TForm1AccessibilityTest::bodyColourOptionsAreNamed_data() {
    QTest::addColumn<QString>("radio");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("checked");
    QTest::newRow("neutral") << QStringLiteral("RadioButton1") << QStringLiteral("Neutral") << true;
    QTest::newRow("blue") << QStringLiteral("RadioButton2") << QStringLiteral("Blue") << false;
}

void TForm1AccessibilityTest::bodyColourOptionsAreNamed() {
    QFETCH(QString, radio);
    QFETCH(QString, name);
    QFETCH(bool, checked);
    OpenForm window;
    window.Open();
    QAccessibleInterface* interface = Accessible(window.Find<QRadioButton>(qPrintable(radio)));
    QCOMPARE(interface->role(), QAccessible::RadioButton);
    QCOMPARE(interface->text(QAccessible::Name), name);
    QCOMPARE(interface->state().checked, checked);
}

void TForm1AccessibilityTest::pictureDescriptionFollowsTheValue() {
    OpenForm window;
    window.Open();
    QAccessibleInterface* picture = Accessible(window.Find<QLabel>("Image1"));
    QCOMPARE(picture->role(), QAccessible::Graphic);
    QCOMPARE(picture->text(QAccessible::Name), QStringLiteral("Resistor picture"));
    // The window starts with 4K7 in four bands, before any value has been entered.
    QCOMPARE(PictureDescription(window), QStringLiteral("4K7: yellow, violet, red, gold"));

    // The answer has to be queued before the click that asks for it. It is given in lower case and
    // comes back as 5K6.
    window.prompts.answers.emplace_back("5k6");
    QTest::mouseClick(window.Find<QWidget>("Button1"), Qt::LeftButton);
    QCOMPARE(PictureDescription(window), QStringLiteral("5K6: green, blue, red, gold"));

    QTest::mouseClick(window.Find<QRadioButton>("Band4"), Qt::LeftButton);
    // The value stays 5K6 and only its coding changes: green, blue, black make 560 and brown
    // multiplies by 10 to give 5600, where four bands had 56 times 100. The tolerance band turns
    // from gold to brown.
    QCOMPARE(PictureDescription(window), QStringLiteral("5K6: green, blue, black, brown, brown"));
}

void TForm1AccessibilityTest::tabReachesTheAvailableColourButtonsAndSpacePressesThem() {
    DecodeWindow window;
    window.OpenInDecodeMode(false);
    // focusWidget() is null while no window of the application is active, and the loop below sends
    // its keys to whatever it returns.
    window.form->activateWindow();
    // RadioButton2 is the stop just before the colours, so the first Tab should land on B1.
    window.Find<QRadioButton>("RadioButton2")->setFocus(Qt::TabFocusReason);

    // At the first step black, silver and gold are unavailable, so Tab passes them by.
    QStringList reached;
    // Nine available colours and one Tab more, which shows that the focus leaves the group for
    // Button2 after B9. Each key goes to the widget that holds the focus at that moment.
    for (int step = 0; step < 10; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached.append(QApplication::focusWidget()->objectName());
    }
    QCOMPARE(reached,
             (QStringList{"B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8", "B9", "Button2"}));

    // Back to Yellow, then Space presses each focused colour in turn.
    for (const char* name : {"B4", "B7", "B2", "B11"}) {
        auto* button = window.Find<ColourButton>(name);
        button->setFocus(Qt::TabFocusReason);
        QTest::keyClick(button, Qt::Key_Space);
    }
    QCOMPARE(window.Text("Panel2"), QStringLiteral("4K7  5%"));
    QCOMPARE(window.Text("Prompt"), QStringLiteral("COMPLETE"));
}

}  // namespace zorvane

// The test class is declared in a .cpp file, so its moc output has to be included at the end of
// that same file, after the class; without it the Q_OBJECT members are undefined at link time.
QTEST_MAIN(zorvane::TForm1AccessibilityTest)
#include "tform1_accessibility_test.moc"

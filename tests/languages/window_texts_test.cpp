// The windows in every language the program speaks: key texts as the windows show them, every
// text fitting its widget, and access letters unique in each menu and window.

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QtTest>
#include <algorithm>
#include <map>

#include "translated_windows.h"

namespace zorvane {

namespace {

// The letter after a single "&", lower case; nothing without one.
[[nodiscard]] QChar AccessLetter(const QString& text) {
    // The loop stops one short of the end, so a "&" standing last marks nothing. A doubled "&&" is
    // a plain ampersand and both its characters are passed over: in "Save && &Exit" the pair at 5
    // and 6 is skipped and the "&" at 8 gives "e".
    for (qsizetype at = 0; at + 1 < text.size(); ++at) {
        if (text[at] == QLatin1Char('&')) {
            if (text[at + 1] != QLatin1Char('&')) {
                return text[at + 1].toLower();
            }
            ++at;
        }
    }
    // A null QChar means no access letter; Repeated tests for it with isNull and leaves such texts
    // out.
    return {};
}

// The text as drawn: without the "&" that marks an access letter.
[[nodiscard]] QString Shown(QString text) {
    // The doubled "&&" is set aside as one control character before the single marks go, or both
    // of its halves would be removed with them. "A && &B" becomes "A & B".
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The widest line of a text.
[[nodiscard]] int Widest(const QFontMetrics& metrics, const QString& text) {
    // Each line is measured by itself because horizontalAdvance knows nothing of line breaks. An
    // empty text comes out as 0 wide and so fits anywhere.
    int widest = 0;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        widest = std::max(widest, metrics.horizontalAdvance(line));
    }
    return widest;
}

// Labels stand free of frames with room around them, where a glyph may reach a pixel or two
// past the box as the main window's English captions always have.
constexpr int kLabelSlack = 2;

// An empty answer means that it fits, and every misfit function here keeps to that. A text exactly
// as wide as its room fits; 52 in a room of 50 gives "needs 52, has 50".
[[nodiscard]] QString Needs(int needed, int room) {
    return needed > room ? QStringLiteral("needs %1, has %2").arg(needed).arg(room) : QString();
}

// A label is measured in one of three ways: rich text by its size hint, unwrapped text by its
// widest line, and wrapped text by its widest word and then by its height.
[[nodiscard]] QString LabelMisfit(const QLabel* label) {
    if (label->text().isEmpty()) {
        return {};
    }
    // Measured as plain characters, the tags would count towards the width, so the label's own
    // layout is asked instead. The second test catches labels left on automatic format whose text
    // looks like markup.
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
        return Needs(label->minimumSizeHint().width(), label->width());
    }
    const QString text = Shown(label->text());
    // The margin is taken off both sides, and the slack is granted only without a frame. Contents
    // 100 wide with a margin of 3 leave 100 - 6 + 2 = 96 without a frame and 94 with one.
    const int room = label->contentsRect().width() - 2 * label->margin() +
                     (label->frameShape() == QFrame::NoFrame ? kLabelSlack : 0);
    if (!label->wordWrap()) {
        return Needs(Widest(label->fontMetrics(), text), room);
    }
    // Wrapped, no word may pass the edge and the lines must fit the height.
    int widestWord = 0;
    // Lines can break only between words, so the widest word sets the least width the label can do
    // with. Splitting at any run of white space also takes care of line breaks in the text.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")))) {
        widestWord = std::max(widestWord, label->fontMetrics().horizontalAdvance(word));
    }
    // Width is settled before height, because a single word that is too long can be cut at the
    // side while the number of lines still fits.
    if (const QString misfit = Needs(widestWord, room); !misfit.isEmpty()) {
        return misfit;
    }
    // The height is asked for at the label's present width, so the answer changes with the layout
    // and holds only once the window has been shown.
    return label->heightForWidth(label->width()) > label->height()
               ? QStringLiteral("wraps to %1 high in %2")
                     .arg(label->heightForWidth(label->width()))
                     .arg(label->height())
               : QString();
}

// The room the style leaves a button's caption beside its mark or icon.
[[nodiscard]] QString ButtonMisfit(const QAbstractButton* button) {
    // A button with nothing but an icon has no caption to cut off.
    if (button->text().isEmpty()) {
        return {};
    }
    // The style works out its rectangles from this option, not from the button alone, so the text,
    // icon and icon size have to be filled in before subElementRect is called.
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    // Whatever is neither a radio button nor a check box is measured as a push button, tool
    // buttons included.
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QRadioButton*>(button) != nullptr) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (qobject_cast<const QCheckBox*>(button) != nullptr) {
        contents = QStyle::SE_CheckBoxContents;
    }
    int room = button->style()->subElementRect(contents, &option, button).width();
    // The push button's contents hold icon and caption together, so the icon's width and 4 pixels
    // more come off: contents 80 wide with an icon of 16 leave 60 for the caption.
    if (contents == QStyle::SE_PushButtonContents && !button->icon().isNull()) {
        room -= button->iconSize().width() + 4;
    }
    return Needs(Widest(button->fontMetrics(), Shown(button->text())), room);
}

// A choice box shortens a text too long for it with "…".
[[nodiscard]] QString ComboMisfit(const QComboBox* combo) {
    // Only the choice showing now is measured, in the edit field that the style leaves beside the
    // arrow. The other entries of the list are not checked.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    int room = field.width() - 2;
    if (!option.currentIcon.isNull()) {
        room -= option.iconSize.width() + 4;
    }
    return Needs(combo->fontMetrics().horizontalAdvance(combo->currentText()), room);
}

// Why a widget's text does not fit it; empty when it does.
[[nodiscard]] QString Misfit(const QWidget* widget) {
    // The kind of widget decides how it is measured. A kind that is not listed, such as a line
    // edit or a plain container, counts as fitting.
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return LabelMisfit(label);
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return ButtonMisfit(button);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return ComboMisfit(combo);
    }
    // A group box's minimum size hint takes in the width of its title, so no style option is
    // needed here.
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return Needs(box->minimumSizeHint().width(), box->width());
    }
    return {};
}

// Gives the text that names a widget in a failure message, with its access marks left in. A widget
// of another kind is named by its object name.
[[nodiscard]] QString TextOf(const QWidget* widget) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        return label->text();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        return button->text();
    }
    if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
        return box->title();
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        return combo->currentText();
    }
    return widget->objectName();
}

// The texts with access letters a user can reach at once in the window: its shown buttons and
// the labels that lead to a widget.
[[nodiscard]] QStringList AccessTexts(const QWidget* window) {
    QStringList texts;
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        // Visibility is asked relative to the window, so widgets on hidden pages drop out: their
        // letters cannot clash with those on show.
        if (!widget->isVisibleTo(window)) {
            continue;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            // A button whose letter was handed to another has no shortcut while it is.
            if (!button->shortcut().isEmpty()) {
                texts << button->text();
            }
        } else if (const auto* label = qobject_cast<const QLabel*>(widget);
                   label != nullptr && label->buddy() != nullptr) {
            // The letter of a label moves the focus to its buddy. A label without a buddy shows
            // its text but answers to no key, so it is left out.
            texts << label->text();
        } else if (const auto* box = qobject_cast<const QGroupBox*>(widget)) {
            texts << box->title();
        }
    }
    return texts;
}

// Lists the texts that share a letter, or gives an empty string when none do. Letters are compared
// in lower case: "V&in" and "&Impedance" both stand under "i" and come out as "V&in and
// &Impedance". The map is sorted by letter, so the message has the same order on every run.
[[nodiscard]] QString Repeated(const QStringList& texts) {
    std::map<QChar, QStringList> byLetter;
    for (const QString& text : texts) {
        if (const QChar letter = AccessLetter(text); !letter.isNull()) {
            byLetter[letter] << text;
        }
    }
    QStringList repeated;
    for (const auto& [letter, holders] : byLetter) {
        if (holders.size() > 1) {
            repeated << holders.join(QStringLiteral(" and "));
        }
    }
    return repeated.join(QStringLiteral("; "));
}

// Both the type and the object name must match, and the result is null when either differs. The
// lookups below use the result at once, so their names and types have to follow those the windows
// set.
template <typename T>
T* Named(const QWidget* root, const char* name) {
    return root->findChild<T*>(QString::fromLatin1(name));
}

using Lookup = std::function<QString(TranslatedWindows&)>;

// Where each key text is read from.
const std::map<QString, Lookup>& Lookups() {
    // The keys are the "what" column of keyTextsAsShown_data, so a key renamed here must be
    // renamed there too. Each lookup returns a copy of the text, which stays valid after the
    // window it came from is gone.
    static const std::map<QString, Lookup> lookups = {
        {QStringLiteral("about menu"),
         [](TranslatedWindows& w) { return Named<QAction>(&w.Main(), "About1")->text(); }},
        {QStringLiteral("options menu"),
         [](TranslatedWindows& w) { return Named<QMenu>(&w.Main(), "Options1")->title(); }},
        {QStringLiteral("tools menu"),
         [](TranslatedWindows& w) { return Named<QMenu>(&w.Main(), "Tools1")->title(); }},
        {QStringLiteral("new value button"),
         [](TranslatedWindows& w) { return Named<QPushButton>(&w.Main(), "Button1")->text(); }},
        {QStringLiteral("colour word"),
         [](TranslatedWindows& w) { return Named<QLabel>(&w.Main(), "Label19")->text(); }},
        {QStringLiteral("band colours"),
         [](TranslatedWindows& w) { return Named<QLabel>(&w.Main(), "Panel5")->text(); }},
        {QStringLiteral("picture name"),
         [](TranslatedWindows& w) { return Named<QLabel>(&w.Main(), "Image1")->accessibleName(); }},
        {QStringLiteral("picture description"),
         [](TranslatedWindows& w) {
             return Named<QLabel>(&w.Main(), "Image1")->accessibleDescription();
         }},
        {QStringLiteral("band colour choice"),
         [](TranslatedWindows& w) {
             return Named<QComboBox>(w.Page(QStringLiteral("code")), "band1")->currentText();
         }},
        {QStringLiteral("tolerance range"),
         [](TranslatedWindows& w) {
             return Named<QLabel>(w.Page(QStringLiteral("code")), "range")->text();
         }},
        {QStringLiteral("refusal"),
         [](TranslatedWindows& w) {
             // The page is fetched once and kept, because every call of Page closes the Tools
             // window before it and would leave these pointers dangling.
             QWidget* page = w.Page(QStringLiteral("code"));
             auto* bands = Named<QComboBox>(page, "bands");
             // The band count is found by the number stored with the entry, not by its text, so
             // this works in every language. It is set before the value is typed, since 4K75 is
             // refused for having three figures where 3 bands show two.
             bands->setCurrentIndex(bands->findData(3));
             Named<QLineEdit>(page, "value")->setText(QStringLiteral("4K75"));
             return Named<QLabel>(page, "message")->text();
         }},
        {QStringLiteral("copy button"),
         [](TranslatedWindows& w) {
             return Named<QPushButton>(w.Page(QStringLiteral("code")), "copy")->text();
         }},
    };
    return lookups;
}

}  // namespace

// QtTest runs each private slot as a test, except that a slot ending in _data supplies the rows
// for the slot of the same name without the ending. The pairs must keep matching names, or a test
// runs without its rows.
class WindowTextsTest : public QObject {
    Q_OBJECT

  private slots:
    void everyLanguageIsBuiltIn();
    void keyTextsAsShown_data();
    void keyTextsAsShown();
    void everyTextFits_data();
    void everyTextFits();
    void accessLettersAreUnique_data();
    void accessLettersAreUnique();
    void listChoicesAreStoredInEnglish_data();
    void listChoicesAreStoredInEnglish();
};

void WindowTextsTest::everyLanguageIsBuiltIn() {
    for (const QString& language : kLanguages) {
        // The object is made anew in each round, so its destructor takes one language out before
        // the next goes in. The empty name, English, has to report success as well.
        TranslatedWindows windows(language);
        QVERIFY2(windows.Installed(), qPrintable(language));
    }
}

void WindowTextsTest::keyTextsAsShown_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("what");
    QTest::addColumn<QString>("shown");
    const QList<std::tuple<const char*, const char*, QString>> rows = {
        {"", "about menu", "&About"},
        {"", "options menu", "Options"},
        {"", "tools menu", "&Tools"},
        {"", "new value button", "New Value"},
        {"", "colour word", "Yellow"},
        {"", "band colours", " Yellow - Violet - Red - Gold"},
        {"", "picture name", "Resistor picture"},
        {"", "picture description", "4K7: yellow, violet, red, gold"},
        {"", "band colour choice", "Yellow"},
        {"", "tolerance range", "4.465 kΩ to 4.935 kΩ"},
        {"", "refusal",
         "3 bands show 2 significant figures, so not 4K75; the nearest values they show are 4K7 "
         "and 4K8."},
        {"", "copy button", "&Copy"},
        {"de", "about menu", "&Info"},
        {"de", "options menu", "Optionen"},
        {"de", "tools menu", "&Werkzeuge"},
        {"de", "new value button", "Neuer Wert"},
        {"de", "colour word", "Gelb"},
        {"de", "band colours", " Gelb - Violett - Rot - Gold"},
        {"de", "picture name", "Bild des Widerstands"},
        {"de", "picture description", "4K7: gelb, violett, rot, gold"},
        {"de", "band colour choice", "Gelb"},
        {"de", "tolerance range", "4.465 kΩ bis 4.935 kΩ"},
        {"de", "refusal",
         "3 Ringe zeigen 2 geltende Ziffern, also nicht 4K75; die nächsten Werte, die sie zeigen, "
         "sind 4K7 und 4K8."},
        {"de", "copy button", "K&opieren"},
        {"fr", "about menu", "À &propos"},
        {"fr", "options menu", "Options"},
        {"fr", "tools menu", "&Outils"},
        {"fr", "new value button", "Nouvelle valeur"},
        {"fr", "colour word", "Jaune"},
        {"fr", "band colours", " Jaune - Violet - Rouge - Or"},
        {"fr", "picture name", "Image de la résistance"},
        {"fr", "picture description", "4K7\u00a0: jaune, violet, rouge, or"},
        {"fr", "band colour choice", "Jaune"},
        {"fr", "tolerance range", "4.465 kΩ à 4.935 kΩ"},
        {"fr", "refusal",
         "3 anneaux montrent 2 chiffres significatifs, donc pas 4K75\u00a0; les valeurs les plus "
         "proches qu'ils montrent sont 4K7 et 4K8."},
        {"fr", "copy button", "&Copier"},
        {"es", "about menu", "&Acerca de"},
        {"es", "options menu", "Opciones"},
        {"es", "tools menu", "&Herramientas"},
        {"es", "new value button", "Nuevo valor"},
        {"es", "colour word", "Amarillo"},
        {"es", "band colours", " Amarillo - Violeta - Rojo - Oro"},
        {"es", "picture name", "Imagen de la resistencia"},
        {"es", "picture description", "4K7: amarillo, violeta, rojo, oro"},
        {"es", "band colour choice", "Amarillo"},
        {"es", "tolerance range", "4.465 kΩ a 4.935 kΩ"},
        {"es", "refusal",
         "3 bandas muestran 2 cifras significativas, así que no 4K75; los valores más cercanos "
         "que muestran son 4K7 y 4K8."},
        {"es", "copy button", "&Copiar"},
    };
    for (const auto& [language, what, shown] : rows) {
        // An empty language is called "en" in the row's name only; the column keeps the empty
        // string that InstallLanguage is given.
        QTest::addRow("%s %s", *language ? language : "en", what)
            << QString::fromLatin1(language) << QString::fromLatin1(what) << shown;
    }
}

void WindowTextsTest::keyTextsAsShown() {
    QFETCH(QString, language);
    QFETCH(QString, what);
    QFETCH(QString, shown);
    // The language has to be in place before a lookup opens its window, and the windows have to
    // live until the text has been read.
    TranslatedWindows windows(language);
    QCOMPARE(Lookups().at(what)(windows), shown);
}

void WindowTextsTest::everyTextFits_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("window");
    for (const QString& language : kLanguages) {
        // A row carries the window's position in WindowCases, not the function that opens it,
        // since a test column needs a type known to Qt. Four languages by 12 windows make 48 rows.
        for (std::size_t at = 0; at < WindowCases().size(); ++at) {
            QTest::addRow("%s %s", language.isEmpty() ? "en" : qPrintable(language),
                          WindowCases()[at].name)
                << language << static_cast<int>(at);
        }
    }
}

void WindowTextsTest::everyTextFits() {
    QFETCH(QString, language);
    QFETCH(int, window);
    TranslatedWindows windows(language);
    const QWidget* shown = WindowCases()[static_cast<std::size_t>(window)].open(windows);
    QVERIFY(shown != nullptr);
    // Misfits are gathered and reported together at the end, so one run names every text that is
    // too long in this window.
    QStringList misfits;
    for (const QWidget* widget : shown->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(shown)) {
            continue;
        }
        if (const QString misfit = Misfit(widget); !misfit.isEmpty()) {
            misfits << QStringLiteral("'%1': %2").arg(TextOf(widget), misfit);
        }
        // A control pushed past the window's right edge is cut off there, however well its
        // text fits the control itself.
        if (qobject_cast<const QAbstractButton*>(widget) != nullptr ||
            qobject_cast<const QComboBox*>(widget) != nullptr) {
            // The edge that matters is that of the top window: for a page, that is the Tools
            // window around it. A button 90 wide starting at 220 in a window 300 wide ends at 310
            // and is reported; one ending exactly at 300 is not.
            const QWidget* top = shown->window();
            const int right = widget->mapTo(top, QPoint(widget->width(), 0)).x();
            if (right > top->width()) {
                misfits << QStringLiteral("'%1': ends at %2 in a window %3 wide")
                               .arg(TextOf(widget))
                               .arg(right)
                               .arg(top->width());
            }
        }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));
}

void WindowTextsTest::accessLettersAreUnique_data() {
    // Sharing the rows also shares their names, and accessLettersAreUnique relies on one of them,
    // "en divider".
    everyTextFits_data();
}

void WindowTextsTest::accessLettersAreUnique() {
    QFETCH(QString, language);
    QFETCH(int, window);
    TranslatedWindows windows(language);
    const QWidget* shown = WindowCases()[static_cast<std::size_t>(window)].open(windows);
    QVERIFY(shown != nullptr);
    // The expected failure applies to the very next check, which has to be the one on groups at
    // the end. That is why this stands after the null check, and no other check may come between.
    // Should the two letters ever stop clashing, QtTest reports the unexpected pass as a failure.
    if (language.isEmpty() && QByteArray(QTest::currentDataTag()) == "en divider") {
        QEXPECT_FAIL("en divider", "English has had V&in beside &Impedance from the start", Abort);
    }
    // Each entry covers one set of letters that must differ among themselves: the window's
    // widgets, the items of one menu, or the menu bar. The same letter may appear in two sets, as
    // in two different menus.
    QStringList groups = {Repeated(AccessTexts(shown))};
    if (const auto* main = qobject_cast<const QMainWindow*>(shown)) {
        QStringList bar;
        for (const QAction* action : main->menuBar()->actions()) {
            bar << action->text();
            if (action->menu() != nullptr) {
                // Only the menu's own items are compared. An item that opens a further menu counts
                // by its own text, and the entries behind it are not looked into.
                QStringList items;
                for (const QAction* item : action->menu()->actions()) {
                    items << item->text();
                }
                groups << Repeated(items);
            }
        }
        groups << Repeated(bar);
    }
    // A set without clashes left an empty string, and these must go before the list can be tested
    // for being empty.
    groups.removeAll(QString());
    QVERIFY2(groups.isEmpty(), qPrintable(groups.join(QStringLiteral("; "))));
}

void WindowTextsTest::listChoicesAreStoredInEnglish_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("stored");
    for (const QString& language : kLanguages) {
        const QByteArray name = language.isEmpty() ? QByteArray("en") : language.toUtf8();
        // The page and the choice are object names and together form the settings key. The last
        // column is the English name in every language, which is the point of the test.
        QTest::addRow("%s stock", name.constData()) << language << "combinations"
                                                    << "parts"
                                                    << "My stock";
        QTest::addRow("%s values list", name.constData()) << language << "labels"
                                                          << "source"
                                                          << "Values list";
    }
}

// The list the user keeps is the choice after the series: chosen in any language, it is stored
// by its English name and chosen again at the next opening.
void WindowTextsTest::listChoicesAreStoredInEnglish() {
    QFETCH(QString, language);
    QFETCH(QString, page);
    QFETCH(QString, choice);
    QFETCH(QString, stored);
    TranslatedWindows windows(language);
    auto* combo = windows.Page(page)->findChild<QComboBox*>(choice);
    // The last entry is picked by position because its text differs from language to language.
    combo->setCurrentIndex(combo->count() - 1);
    // The page writes what it keeps when it closes at the latest.
    auto* reopened = windows.Page(page)->findChild<QComboBox*>(choice);
    // The names are those that TranslatedWindows cleared at the start, and its setPath leads them
    // to the temporary folder, so the user's own settings are not touched. The key is page and
    // choice, as in "labels/source".
    const QSettings settings(QStringLiteral("zorvane"), QStringLiteral("Zorvane"));
    QCOMPARE(settings.value(page + QLatin1Char('/') + choice).toString(), stored);
    // The stored English name must lead back to the last entry, even though that entry is shown in
    // another language.
    QCOMPARE(reopened->currentIndex(), reopened->count() - 1);
}

}  // namespace zorvane

// Supplies the main function with the application object that widgets need. The moc file is
// included after it because the Q_OBJECT class is defined in a source file, not a header.
QTEST_MAIN(zorvane::WindowTextsTest)
#include "window_texts_test.moc"

// The Code page through its widgets. The typed cases are those of the code and decode command
// tests, so the page and the command are held to the same answers.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QSvgRenderer>
#include <QtTest>
#include <memory>

#include "announced_label.h"
#include "art_samples.h"
#include "art_view.h"
#include "code_page.h"
#include "colour_combo.h"
#include "colour_swatch.h"
#include "file_dialog_choice.h"
#include "tab_order.h"
#include "temporary_home.h"
#include "temporary_settings.h"
#include "typing.h"
#include "when_modal.h"

namespace zorvane::workbench {

namespace {

// A page with settings of its own, plus the lookups and actions the tests share. Widgets are found
// by object name, so those names are part of what the tests hold the page to. Each test or data
// row builds a new one, and no choice carries over through the widgets.
struct OpenPage {
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    // Declared after the settings, which the page is built with: members are initialised in this
    // order and destroyed in reverse, so the settings outlive the page.
    std::unique_ptr<CodePage> page = std::make_unique<CodePage>(settings, QStringLiteral("code"));

    // The page has to be shown, since isVisible() is false for any child of a hidden parent and
    // Bands() and Meanings() would then be empty.
    OpenPage() {
        page->resize(640, 720);
        page->show();
    }
    template <typename T = QWidget>
    T* Find(const QString& name) const {
        // Searches the whole tree below the page. The result is null if the name is missing or the
        // widget is not a T, and most callers dereference it unchecked.
        return page->findChild<T*>(name);
    }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    // Picks an entry by its exact text, as a user would from the list. Picking the entry that is
    // already current changes nothing and sends no change signal, so a test that wants a reaction
    // must start from another entry.
    void Choose(const QString& combo, const QString& text) const {
        auto* box = Find<QComboBox>(combo);
        const int index = box->findText(text);
        // A failed check leaves just this helper; the calling test is marked as failed but runs
        // on.
        QVERIFY2(index >= 0, qPrintable(combo + ": " + text));
        box->setCurrentIndex(index);
    }
    void Type(const QString& value) const {
        Retype(Find<QLineEdit>(QStringLiteral("value")), value);
    }
    // The colour names and meanings of the band rows shown.
    [[nodiscard]] QStringList Bands() const {
        QStringList bands;
        // All six rows exist whatever the code, and the unused ones are hidden. The visible
        // combos, in order, are therefore the bands of the code, and an empty list means that none
        // is shown.
        for (int band = 1; band <= 6; ++band) {
            const auto* combo = Find<QComboBox>(QStringLiteral("band%1").arg(band));
            if (combo->isVisible()) {
                bands << combo->currentText();
            }
        }
        return bands;
    }
    // Goes by the visibility of the labels themselves, not of the combos, so a meaning left
    // standing beside a hidden band would be noticed.
    [[nodiscard]] QStringList Meanings() const {
        QStringList meanings;
        for (int band = 1; band <= 6; ++band) {
            const auto* meaning = Find<QLabel>(QStringLiteral("meaning%1").arg(band));
            if (meaning->isVisible()) {
                meanings << meaning->text();
            }
        }
        return meanings;
    }
    // Reads the list whether or not the row is visible; callers check the number of bands first if
    // that matters.
    [[nodiscard]] QStringList Offered(int band) const {
        QStringList colours;
        const auto* combo = Find<QComboBox>(QStringLiteral("band%1").arg(band));
        for (int index = 0; index < combo->count(); ++index) {
            colours << combo->itemText(index);
        }
        return colours;
    }
    [[nodiscard]] bool HasArt() const { return Find<ArtView>(QStringLiteral("art"))->HasArt(); }
};

}  // namespace

// Drives the page by its combos and its value box and reads the answers back from its labels. The
// first half covers both directions, from a typed value to bands and from chosen bands to a value,
// along with refusals; the rest covers copying, saving, labels, tab order and layout. Functions
// ending in _data supply the rows for the test named before the suffix.
class CodePageTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test calls this before each test function and again before each data row.
    void init();
    void typedValuesShowTheirCode_data();
    void typedValuesShowTheirCode();
    void refusalsShowTheLibrarysSentence_data();
    void refusalsShowTheLibrarysSentence();
    void bandsOfferOnlyTheColoursTheyMayHold();
    void coloursGiveTheValueBack_data();
    void coloursGiveTheValueBack();
    void bandSetsReadAsTheDecodeCommandReadsThem_data();
    void bandSetsReadAsTheDecodeCommandReadsThem();
    void bandCountPreselectsItsDefaultTolerance_data();
    void bandCountPreselectsItsDefaultTolerance();
    void copyPutsOneLineOnTheClipboard_data();
    void copyPutsOneLineOnTheClipboard();
    void savePictureWritesTheChosenFile_data();
    void savePictureWritesTheChosenFile();
    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();
    void tabOrderFollowsTheReadingOrder();
    void thePictureKeepsItsPlaceAndSizeWhileTyping();
    void savePictureStartsInTheLastFolderElsePictures();

  private:
    // Both members live as long as the test object, so what a test changes in them is seen by the
    // later ones. The settings are emptied by init(); the home folder is not, and a test that
    // alters it has to put it back.
    TemporarySettings mSettings;
    TemporaryHome mHome{{QStringLiteral("Pictures")}};
};

void CodePageTest::init() {
    // Without this, a folder remembered by one save would decide where a later test's dialog
    // opens.
    TemporarySettings::Clear();
}

// Each row gives the four inputs and then all that the page should show for them. Ranges are the
// value plus and minus its tolerance.
void CodePageTest::typedValuesShowTheirCode_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QStringList>("meanings");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("range");

    // Yellow and Violet give 47, and Red multiplies by 100: 4700 Ω. Five per cent of that is 235,
    // hence 4465 to 4935.
    QTest::newRow("4K7") << "4K7"
                         << "Auto"
                         << "Default"
                         << "None" << QStringList{"Yellow", "Violet", "Red", "Gold"}
                         << QStringList{"4", "7", "x100", "±5%"} << "4.7 kΩ"
                         << "4K7"
                         << "4.465 kΩ to 4.935 kΩ";
    // Typed as a number, the value still has to come back in the letter notation as 4K7.
    QTest::newRow("number with suffix") << "4.7k"
                                        << "Auto"
                                        << "Default"
                                        << "None" << QStringList{"Yellow", "Violet", "Red", "Gold"}
                                        << QStringList{"4", "7", "x100", "±5%"} << "4.7 kΩ"
                                        << "4K7"
                                        << "4.465 kΩ to 4.935 kΩ";
    // 22 x 10^5 = 2.2 MΩ. Large multipliers are written as powers, where 4K7 above has a plain
    // x100.
    QTest::newRow("unit and blank") << "2.2 MΩ"
                                    << "Auto"
                                    << "Default"
                                    << "None" << QStringList{"Red", "Red", "Green", "Gold"}
                                    << QStringList{"2", "2", "x10^5", "±5%"} << "2.2 MΩ"
                                    << "2M2"
                                    << "2.09 MΩ to 2.31 MΩ";
    // 47 x 0.01 = 0.47 Ω, and 5% of it is 0.0235. The lower-case r is accepted but shown as R.
    QTest::newRow("lower case") << "r47"
                                << "Auto"
                                << "Default"
                                << "None" << QStringList{"Yellow", "Violet", "Silver", "Gold"}
                                << QStringList{"4", "7", "x0.01", "±5%"} << "0.47 Ω"
                                << "R47"
                                << "0.4465 Ω to 0.4935 Ω";
    // A link is a single Black band with no multiplier or tolerance, so its range is a dash.
    QTest::newRow("zero-ohm link") << "0R"
                                   << "Auto"
                                   << "Default"
                                   << "None" << QStringList{"Black"} << QStringList{"0 Ω"} << "0 Ω"
                                   << "0R"
                                   << "–";
    // With ±20% the tolerance band disappears and Auto settles on three bands; 20% of 4700 is 940,
    // hence 3760 to 5640.
    QTest::newRow("three bands") << "4K7"
                                 << "Auto"
                                 << "±20% (no band)"
                                 << "None" << QStringList{"Yellow", "Violet", "Red"}
                                 << QStringList{"4", "7", "x100"} << "4.7 kΩ"
                                 << "4K7"
                                 << "3.76 kΩ to 5.64 kΩ";
    // Three significant figures need three digit bands, so Auto moves to five bands, and the
    // default tolerance becomes ±1%: 4750 plus and minus 47.5.
    QTest::newRow("three figures")
        << "4K75"
        << "Auto"
        << "Default"
        << "None" << QStringList{"Yellow", "Violet", "Green", "Brown", "Brown"}
        << QStringList{"4", "7", "5", "x10", "±1%"} << "4.75 kΩ"
        << "4K75"
        << "4.7025 kΩ to 4.7975 kΩ";
    // 10K has few enough figures for four bands, yet this tolerance brings five: 100 x 100 with a
    // Black third digit. The range is 10000 plus and minus 5.
    QTest::newRow("tight tolerance")
        << "10K"
        << "Auto"
        << "±0.05%"
        << "None" << QStringList{"Brown", "Black", "Black", "Red", "Orange"}
        << QStringList{"1", "0", "0", "x100", "±0.05%"} << "10 kΩ"
        << "10K"
        << "9.995 kΩ to 10.005 kΩ";
    // A coefficient needs the sixth band, so Auto gives six. Each end of the range takes its own
    // unit: 990 stays in Ω while 1010 becomes 1.01 kΩ.
    QTest::newRow("six bands") << "1K"
                               << "Auto"
                               << "Default"
                               << "50 ppm/K"
                               << QStringList{"Brown", "Black", "Black", "Brown", "Brown", "Red"}
                               << QStringList{"1", "0", "0", "x10", "±1%", "50 ppm/K"} << "1 kΩ"
                               << "1K"
                               << "990 Ω to 1.01 kΩ";
    // 10 x 0.001 = 0.01 Ω, the smallest value that two digits and a leading figure other than 0
    // can show.
    QTest::newRow("pink multiplier") << "R01"
                                     << "Auto"
                                     << "Default"
                                     << "None" << QStringList{"Brown", "Black", "Pink", "Gold"}
                                     << QStringList{"1", "0", "x0.001", "±5%"} << "0.01 Ω"
                                     << "R01"
                                     << "0.0095 Ω to 0.0105 Ω";
    // 150 x 10^7 = 1.5 GΩ; one per cent is 0.015 GΩ.
    QTest::newRow("giga letter five bands")
        << "1G5"
        << "5"
        << "±1%"
        << "None" << QStringList{"Brown", "Green", "Black", "Violet", "Brown"}
        << QStringList{"1", "5", "0", "x10^7", "±1%"} << "1.5 GΩ"
        << "1G5"
        << "1.485 GΩ to 1.515 GΩ";
    // 999 x 10^9. One per cent more is 1008.99 GΩ, which stays in GΩ although it has passed 1000.
    QTest::newRow("largest five-band")
        << "999G"
        << "Auto"
        << "Default"
        << "None" << QStringList{"White", "White", "White", "White", "Brown"}
        << QStringList{"9", "9", "9", "x10^9", "±1%"} << "999 GΩ"
        << "999G"
        << "989.01 GΩ to 1008.99 GΩ";
    // Two digits would need 10 x 10^10, beyond White's 10^9, so Auto takes five bands and shows
    // 100 x 10^9.
    QTest::newRow("hundred gigaohm in five bands")
        << "100G"
        << "Auto"
        << "Default"
        << "None" << QStringList{"Brown", "Black", "Black", "White", "Brown"}
        << QStringList{"1", "0", "0", "x10^9", "±1%"} << "100 GΩ"
        << "100G"
        << "99 GΩ to 101 GΩ";
    // The ohm sign settles that m means milli here. A bare "10m" is refused, as the refusal rows
    // show.
    QTest::newRow("milliohm sign") << "10 mΩ"
                                   << "Auto"
                                   << "Default"
                                   << "None" << QStringList{"Brown", "Black", "Pink", "Gold"}
                                   << QStringList{"1", "0", "x0.001", "±5%"} << "0.01 Ω"
                                   << "R01"
                                   << "0.0095 Ω to 0.0105 Ω";
    // Between two digits the m stands for the decimal point, and in that notation it can just be
    // mega: 47 x 10^5.
    QTest::newRow("lower-case m in the letter notation is mega")
        << "4m7"
        << "Auto"
        << "Default"
        << "None" << QStringList{"Yellow", "Violet", "Green", "Gold"}
        << QStringList{"4", "7", "x10^5", "±5%"} << "4.7 MΩ"
        << "4M7"
        << "4.465 MΩ to 4.935 MΩ";
    // All the choices are explicit. Black as the multiplier means x1, and Grey means a tolerance
    // in band 5 and a coefficient in band 6.
    QTest::newRow("grey tolerance six bands")
        << "100R"
        << "6"
        << "±0.01%"
        << "1 ppm/K" << QStringList{"Brown", "Black", "Black", "Black", "Grey", "Grey"}
        << QStringList{"1", "0", "0", "x1", "±0.01%", "1 ppm/K"} << "100 Ω"
        << "100R"
        << "99.99 Ω to 100.01 Ω";
}

void CodePageTest::typedValuesShowTheirCode() {
    QFETCH(QString, value);
    QFETCH(QString, bands);
    QFETCH(QString, tolerance);
    QFETCH(QString, coefficient);
    QFETCH(QStringList, colours);
    QFETCH(QStringList, meanings);
    QFETCH(QString, spoken);
    QFETCH(QString, letters);
    QFETCH(QString, range);
    const OpenPage page;
    // The band count comes first, because choosing one resets the tolerance to that count's
    // default and would undo an earlier choice.
    page.Choose(QStringLiteral("bands"), bands);
    page.Choose(QStringLiteral("tolerance"), tolerance);
    page.Choose(QStringLiteral("coefficient"), coefficient);
    page.Type(value);
    // An empty message means that the value was not refused; it is checked first so that a refusal
    // fails with its own sentence.
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
    QCOMPARE(page.Bands(), colours);
    QCOMPARE(page.Meanings(), meanings);
    QCOMPARE(page.Text(QStringLiteral("spoken")), spoken);
    QCOMPARE(page.Text(QStringLiteral("letters")), letters);
    QCOMPARE(page.Text(QStringLiteral("range")), range);
    QVERIFY(page.HasArt());
}

// Each row gives an input that the page must refuse, with the whole sentence it must show. The
// bands column is also compared afterwards, since a refusal must not change the choice.
void CodePageTest::refusalsShowTheLibrarysSentence_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("tolerance");  // empty: the band count's own
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<QString>("sentence");
    // Two digits and x100 reach 4700 and 4800, the neighbours of 4750 that the sentence names.
    QTest::newRow("more figures than bands")
        << "4K75"
        << "4"
        << ""
        << "None"
        << "4 bands show 2 significant figures, so not 4K75; the nearest values they show are "
           "4K7 and 4K8.";
    // The least that two digits can show is 10 x 0.001 = 0.01 Ω; 0.005 Ω would need a leading 0.
    QTest::newRow("too small") << "0.005"
                               << "Auto"
                               << ""
                               << "None"
                               << "4 bands show nothing below R01, so not R005.";
    QTest::newRow("no resistance") << "abc"
                                   << "Auto"
                                   << ""
                                   << "None"
                                   << "\"abc\" is no resistance; write it as 4K7, R47, 4.7k or "
                                      "4700 ohm.";
    // 0.0001 Ω is a tenth of a milliohm, and values have to be whole milliohms.
    QTest::newRow("finer than milliohms")
        << "0.0001"
        << "Auto"
        << ""
        << "None"
        << "\"0.0001\" is not a whole number of milliohms from 0 to 999 gigaohm.";
    // Unlike 4m7, the letter comes last here, where both readings are possible, so the page asks
    // instead of choosing one.
    QTest::newRow("mega or milli") << "10m"
                                   << "Auto"
                                   << ""
                                   << "None"
                                   << "\"10m\" could be mega or milli: write 10M for megohm or "
                                      "10 mΩ for milliohm.";
    QTest::newRow("six bands without a coefficient") << "1K"
                                                     << "6"
                                                     << ""
                                                     << "None"
                                                     << "6 bands need a temperature coefficient.";
    QTest::newRow("link of a value") << "4K7"
                                     << "1"
                                     << ""
                                     << "None"
                                     << "1 band is the zero-ohm link; 4K7 needs 3 bands or more.";
    QTest::newRow("more figures than 3 bands")
        << "4K75"
        << "3"
        << ""
        << "None"
        << "3 bands show 2 significant figures, so not 4K75; the nearest values they show are "
           "4K7 and 4K8.";
    // One step past the largest value, 999 GΩ; the sentence is the same as for values that are too
    // fine.
    QTest::newRow("above the largest") << "1000G"
                                       << "Auto"
                                       << ""
                                       << "None"
                                       << "\"1000G\" is not a whole number of milliohms from 0 to "
                                          "999 gigaohm.";
    // Auto would give the link a single band, and the chosen ±20% contradicts that even though it
    // has no band of its own.
    QTest::newRow("link with a tolerance") << "0R"
                                           << "Auto"
                                           << "±20% (no band)"
                                           << "None"
                                           << "The zero-ohm link has no tolerance band.";
}

void CodePageTest::refusalsShowTheLibrarysSentence() {
    QFETCH(QString, value);
    QFETCH(QString, bands);
    QFETCH(QString, tolerance);
    QFETCH(QString, coefficient);
    QFETCH(QString, sentence);
    const OpenPage page;
    // A newly opened page already shows a code. Checking this first means that the empty page
    // found below is the refusal's doing.
    QVERIFY(page.HasArt());
    QVERIFY(!page.Bands().isEmpty());
    page.Choose(QStringLiteral("bands"), bands);
    if (!tolerance.isEmpty()) {
        page.Choose(QStringLiteral("tolerance"), tolerance);
    }
    page.Choose(QStringLiteral("coefficient"), coefficient);
    page.Type(value);
    QCOMPARE(page.Text(QStringLiteral("message")), sentence);
    QVERIFY(!page.HasArt());
    // Nothing of the last good code is left to read or to choose from.
    QCOMPARE(page.Bands(), QStringList());
    QCOMPARE(page.Meanings(), QStringList());
    for (const char* answer : {"spoken", "letters", "range"}) {
        QCOMPARE(page.Text(QString::fromLatin1(answer)), QString());
    }
    // The refused text and the chosen band count stay, so the user can correct them instead of
    // starting again.
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("value"))->text(), value);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("bands"))->currentText(), bands);
    // With no code there is nothing to copy or save.
    QVERIFY(!page.Find<QPushButton>(QStringLiteral("copy"))->isEnabled());
    QVERIFY(!page.Find<QPushButton>(QStringLiteral("save"))->isEnabled());
    // No message box: the page itself says it.
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // A good value again brings the picture back.
    page.Choose(QStringLiteral("bands"), QStringLiteral("Auto"));
    // The count goes back to Auto first, since 4K7 would be refused again with one band, or with
    // six and no coefficient. The row that chose ±20% keeps it, and 4K7 then takes three bands.
    page.Type(QStringLiteral("4K7"));
    QVERIFY(page.HasArt());
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
    QVERIFY(!page.Bands().isEmpty());
}

void CodePageTest::bandsOfferOnlyTheColoursTheyMayHold() {
    const OpenPage page;
    page.Choose(QStringLiteral("coefficient"), QStringLiteral("50 ppm/K"));
    page.Type(QStringLiteral("4K75"));
    // In six bands, 1 to 3 are digits, 4 is the multiplier, 5 the tolerance and 6 the coefficient.
    // The lists below follow from these roles, and this check makes sure that the roles are the
    // ones meant.
    QCOMPARE(page.Bands().size(), 6);
    // No Black, as a first digit of 0 is not offered.
    QCOMPARE(page.Offered(1), (QStringList{"Brown", "Red", "Orange", "Yellow", "Green", "Blue",
                                           "Violet", "Grey", "White"}));
    QCOMPARE(page.Offered(2), (QStringList{"Black", "Brown", "Red", "Orange", "Yellow", "Green",
                                           "Blue", "Violet", "Grey", "White"}));
    // The multiplier takes the ten digit colours and three more for fractions: Silver x0.01, Gold
    // and Pink x0.001.
    QCOMPARE(page.Offered(4),
             (QStringList{"Black", "Brown", "Red", "Orange", "Yellow", "Green", "Blue", "Violet",
                          "Grey", "White", "Silver", "Gold", "Pink"}));
    // Black, White and Pink stand for no tolerance and are left out.
    QCOMPARE(page.Offered(5), (QStringList{"Brown", "Red", "Orange", "Yellow", "Green", "Blue",
                                           "Violet", "Grey", "Silver", "Gold"}));
    QCOMPARE(page.Offered(6), (QStringList{"Black", "Brown", "Red", "Orange", "Yellow", "Green",
                                           "Blue", "Violet", "Grey"}));
    // Each colour is named in text beside its swatch.
    const auto* first = page.Find<QComboBox>(QStringLiteral("band1"));
    for (int index = 0; index < first->count(); ++index) {
        QVERIFY(!first->itemIcon(index).isNull());
        QVERIFY(!first->itemText(index).isEmpty());
    }
}

// The opposite direction: a value is typed, one band is recoloured, and the inputs must follow.
// Two columns hold the coefficient, before and after. No row chooses a band count, so the count
// expected must come from the page itself.
void CodePageTest::coloursGiveTheValueBack_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("coefficientBefore");
    QTest::addColumn<int>("band");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("spoken");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("coefficient");
    // Orange in place of Red makes the multiplier x1000 instead of x100, so 4K7 becomes 47K.
    QTest::newRow("multiplier") << "4K7"
                                << "None" << 3 << "Orange"
                                << "47K"
                                << "47 kΩ"
                                << "±5%"
                                << "4"
                                << "None";
    // 47 x 0.001 = 0.047 Ω, written with the letter in front as R047.
    QTest::newRow("pink multiplier") << "4K7"
                                     << "None" << 3 << "Pink"
                                     << "R047"
                                     << "0.047 Ω"
                                     << "±5%"
                                     << "4"
                                     << "None";
    QTest::newRow("first digit") << "4K7"
                                 << "None" << 1 << "White"
                                 << "9K7"
                                 << "9.7 kΩ"
                                 << "±5%"
                                 << "4"
                                 << "None";
    // The value stays and just the tolerance box moves. The code also keeps its four bands,
    // although the tighter tolerance is the usual one for five.
    QTest::newRow("tolerance") << "4K7"
                               << "None" << 4 << "Brown"
                               << "4K7"
                               << "4.7 kΩ"
                               << "±1%"
                               << "4"
                               << "None";
    QTest::newRow("tolerance of five") << "999G"
                                       << "None" << 5 << "Red"
                                       << "999G"
                                       << "999 GΩ"
                                       << "±2%"
                                       << "5"
                                       << "None";
    // 475 becomes 470, and 470 x 10 = 4.7 kΩ. Four bands could show that value too, but the band
    // set being edited must stay at five.
    QTest::newRow("third digit of five") << "4K75"
                                         << "None" << 3 << "Black"
                                         << "4K7"
                                         << "4.7 kΩ"
                                         << "±1%"
                                         << "5"
                                         << "None";
    // Red in band 6 is 50 ppm/K; Brown changes it to 100 without touching the value or the
    // tolerance.
    QTest::newRow("coefficient") << "1K"
                                 << "50 ppm/K" << 6 << "Brown"
                                 << "1K"
                                 << "1 kΩ"
                                 << "±1%"
                                 << "6"
                                 << "100 ppm/K";
}

void CodePageTest::coloursGiveTheValueBack() {
    QFETCH(QString, value);
    QFETCH(QString, coefficientBefore);
    QFETCH(int, band);
    QFETCH(QString, colour);
    QFETCH(QString, letters);
    QFETCH(QString, spoken);
    QFETCH(QString, tolerance);
    QFETCH(QString, bands);
    QFETCH(QString, coefficient);
    const OpenPage page;
    page.Choose(QStringLiteral("coefficient"), coefficientBefore);
    page.Type(value);
    auto* art = page.Find<ArtView>(QStringLiteral("art"));
    // Taken before the band changes, for the comparison at the end. Each row picks a colour the
    // band does not already have, so the picture has to differ.
    const QImage before = art->grab().toImage();
    page.Choose(QStringLiteral("band%1").arg(band), colour);
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("value"))->text(), letters);
    QCOMPARE(page.Text(QStringLiteral("letters")), letters);
    QCOMPARE(page.Text(QStringLiteral("spoken")), spoken);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("tolerance"))->currentText(), tolerance);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("bands"))->currentText(), bands);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("coefficient"))->currentText(), coefficient);
    // Bands() starts at 0 while the band names start at 1.
    QCOMPARE(page.Bands().at(band - 1), colour);
    QVERIFY(art->grab().toImage() != before);
}

// Every band chosen in turn, as someone reading a part off the bench would set them.
void CodePageTest::bandSetsReadAsTheDecodeCommandReadsThem_data() {
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QStringList>("colours");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("coefficient");
    // 10 x 0.01 = 0.1 Ω, written as R1.
    QTest::newRow("silver multiplier")
        << "4" << QStringList{"Brown", "Black", "Silver", "Gold"} << "R1"
        << "±5%"
        << "None";
    // The same two colours can mean different things by place: Black is a digit and then x1, and
    // Silver in the last band is ±10%, not x0.01.
    QTest::newRow("black multiplier, silver tolerance")
        << "4" << QStringList{"Brown", "Black", "Black", "Silver"} << "10R"
        << "±10%"
        << "None";
    QTest::newRow("pink in four bands")
        << "4" << QStringList{"Yellow", "Violet", "Pink", "Gold"} << "R047"
        << "±5%"
        << "None";
    // No band carries the tolerance, so ±20% is what the missing band stands for.
    QTest::newRow("three bands") << "3" << QStringList{"Yellow", "Violet", "Red"} << "4K7"
                                 << "±20% (no band)"
                                 << "None";
    QTest::newRow("five bands all white")
        << "5" << QStringList{"White", "White", "White", "White", "Red"} << "999G"
        << "±2%"
        << "None";
    // 100 x 10^8 = 10 GΩ.
    QTest::newRow("grey multiplier")
        << "5" << QStringList{"Brown", "Black", "Black", "Grey", "Brown"} << "10G"
        << "±1%"
        << "None";
    // 225 x 0.001 = 0.225 Ω. The three digits need no rounding because five bands have room for
    // them.
    QTest::newRow("pink in five bands")
        << "5" << QStringList{"Red", "Red", "Green", "Pink", "Blue"} << "R225"
        << "±0.25%"
        << "None";
    QTest::newRow("six bands") << "6"
                               << QStringList{"Brown", "Black", "Black", "Brown", "Brown", "Red"}
                               << "1K"
                               << "±1%"
                               << "50 ppm/K";
    // 475 x 100 = 47.5 kΩ, with the letter K in place of the point.
    QTest::newRow("six bands, grey tolerance")
        << "6" << QStringList{"Yellow", "Violet", "Green", "Red", "Grey", "Grey"} << "47K5"
        << "±0.01%"
        << "1 ppm/K";
}

void CodePageTest::bandSetsReadAsTheDecodeCommandReadsThem() {
    QFETCH(QString, bands);
    QFETCH(QStringList, colours);
    QFETCH(QString, letters);
    QFETCH(QString, tolerance);
    QFETCH(QString, coefficient);
    const OpenPage page;
    page.Choose(QStringLiteral("bands"), bands);
    // Six bands without a coefficient are refused and show no bands to choose from. 100 ppm/K is
    // the result of no row, so the coefficient checked below has to come from band 6.
    if (bands == QStringLiteral("6")) {
        page.Choose(QStringLiteral("coefficient"), QStringLiteral("100 ppm/K"));
    }
    // From another value, so that the answer comes from the chosen colours.
    page.Type(QStringLiteral("6K8"));
    // The value is read anew after each choice, and the set stays valid on the way. For the silver
    // multiplier, 6K8 turns into 1K8, then 1K, then R1; Gold is already in the last band by then.
    for (int band = 1; band <= colours.size(); ++band) {
        page.Choose(QStringLiteral("band%1").arg(band), colours.at(band - 1));
    }
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
    QCOMPARE(page.Bands(), colours);
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("value"))->text(), letters);
    QCOMPARE(page.Text(QStringLiteral("letters")), letters);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("bands"))->currentText(), bands);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("tolerance"))->currentText(), tolerance);
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("coefficient"))->currentText(), coefficient);
    QVERIFY(page.HasArt());
}

// The enabled column tells whether the count leaves the user any tolerance to choose.
void CodePageTest::bandCountPreselectsItsDefaultTolerance_data() {
    QTest::addColumn<QString>("bands");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("Auto") << "Auto"
                          << "Default" << true;
    // One band can just be the zero-ohm link, which has no tolerance, so the box shows None and is
    // off.
    QTest::newRow("1") << "1"
                       << "None" << false;
    // Three bands leave no room for a tolerance band, so ±20% is fixed and the box is off.
    QTest::newRow("3") << "3"
                       << "±20% (no band)" << false;
    QTest::newRow("4") << "4"
                       << "±5%" << true;
    QTest::newRow("5") << "5"
                       << "±1%" << true;
    QTest::newRow("6") << "6"
                       << "±1%" << true;
}

void CodePageTest::bandCountPreselectsItsDefaultTolerance() {
    QFETCH(QString, bands);
    QFETCH(QString, tolerance);
    QFETCH(bool, enabled);
    const OpenPage page;
    // From another band count with a tolerance of its own.
    page.Choose(QStringLiteral("bands"), bands == "5" ? QStringLiteral("6") : QStringLiteral("5"));
    // ±0.1% is the default of no band count in the table. If the next choice failed to reset the
    // tolerance, it would still be here and the row would fail.
    page.Choose(QStringLiteral("tolerance"), QStringLiteral("±0.1%"));
    page.Choose(QStringLiteral("bands"), bands);
    const auto* box = page.Find<QComboBox>(QStringLiteral("tolerance"));
    QCOMPARE(box->currentText(), tolerance);
    QCOMPARE(box->isEnabled(), enabled);
}

// The line holds the letters, the colours in lower case, and the spoken value with its tolerance
// and, if there is one, its coefficient. Two blanks separate the three parts.
void CodePageTest::copyPutsOneLineOnTheClipboard_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("coefficient");
    QTest::addColumn<bool>("byKey");
    QTest::addColumn<QString>("line");
    QTest::newRow("button") << "4K7"
                            << "None" << false << "4K7  yellow violet red gold  4.7 kΩ ±5%";
    // The box holds 4.7k, but the line starts with 4K7: it is made from the code shown, not from
    // the typed text.
    QTest::newRow("Ctrl+C in the value box")
        << "4.7k"
        << "None" << true << "4K7  yellow violet red gold  4.7 kΩ ±5%";
    QTest::newRow("six bands") << "1K"
                               << "50 ppm/K" << false
                               << "1K  brown black black brown brown red  1 kΩ ±1% 50 ppm/K";
    // A link has no tolerance, so the line ends after the value.
    QTest::newRow("zero-ohm link") << "0R"
                                   << "None" << true << "0R  black  0 Ω";
}

void CodePageTest::copyPutsOneLineOnTheClipboard() {
    QFETCH(QString, value);
    QFETCH(QString, coefficient);
    QFETCH(bool, byKey);
    QFETCH(QString, line);
    const OpenPage page;
    // The first two rows expect the same line, so one left over from the row before could pass for
    // a new copy.
    QApplication::clipboard()->clear();
    page.Choose(QStringLiteral("coefficient"), coefficient);
    page.Type(value);
    if (byKey) {
        // Shortcuts work in the active window only.
        page.page->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(page.page.get()));
        auto* edit = page.Find<QLineEdit>(QStringLiteral("value"));
        edit->setFocus();
        // With text selected, Ctrl+C in a line edit copies the selection. Without one, the key is
        // expected to copy the whole line as the button does.
        edit->deselect();
        QTest::keySequence(edit, QKeySequence::Copy);
    } else {
        page.Find<QPushButton>(QStringLiteral("copy"))->click();
    }
    QCOMPARE(QApplication::clipboard()->text(), line);
}

// The ending of the name decides the format. A name without one gets .svg added.
void CodePageTest::savePictureWritesTheChosenFile_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("written");
    QTest::newRow("svg") << "part.svg"
                         << "part.svg";
    QTest::newRow("png") << "part.png"
                         << "part.png";
    QTest::newRow("pdf") << "part.pdf"
                         << "part.pdf";
    QTest::newRow("no ending takes the type's") << "part"
                                                << "part.svg";
}

void CodePageTest::savePictureWritesTheChosenFile() {
    QFETCH(QString, name);
    QFETCH(QString, written);
    const OpenPage page;
    page.Type(QStringLiteral("4K7"));
    // A style is chosen on purpose, so that the saved file is checked against the page's choice
    // and not just against its bands.
    page.Find<QRadioButton>(QStringLiteral("blue"))->click();
    QTemporaryDir folder;
    QString suggested;
    // Set up before the click, because the dialog has to be answered by the time click() returns;
    // the checks below count on that. For the same reason the lambda may use local variables by
    // reference.
    WhenModal([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        // value(0) gives an empty string if nothing is selected, so a missing suggestion fails the
        // comparison below instead of stopping the program.
        suggested = QFileInfo(dialog->selectedFiles().value(0)).fileName();
        dialog->setDirectory(folder.path());
        // As the dialog's own Save button does, name checks and all.
        ChooseInFileDialog(modal, name);
    });
    page.Find<QPushButton>(QStringLiteral("save"))->click();
    // The suggested name is the value in letters, with the ending for SVG.
    QCOMPARE(suggested, QStringLiteral("4K7.svg"));
    const QString path = folder.filePath(written);
    QVERIFY2(QFileInfo::exists(path), qPrintable(path));
    QCOMPARE(page.Text(QStringLiteral("message")), QString());

    const std::vector<QColor> bands =
        BandPaints({IecColour::Yellow, IecColour::Violet, IecColour::Red, IecColour::Gold});
    if (written.endsWith(QStringLiteral(".svg"))) {
        QSvgRenderer svg(path);
        QVERIFY(svg.isValid());
        QImage image(svg.viewBox().size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels, and the drawing does not have to cover them all.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        svg.render(&painter);
        // Painting has to be finished before the image is read.
        painter.end();
        // The sampler returns a description of the first thing that is wrong, so an empty string
        // means that the bands and the body match.
        QCOMPARE(art::BandSampleMismatch(image, bands, art::BodyStyle::Blue), QString());
    } else if (written.endsWith(QStringLiteral(".png"))) {
        const QImage image(path);
        QCOMPARE(image.width(), 600);
        QCOMPARE(art::BandSampleMismatch(image, bands, art::BodyStyle::Blue), QString());
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // A PDF is checked by its opening signature alone; its picture is not looked at.
        QVERIFY(file.read(5) == "%PDF-");
    }
}

// Pairs object names with the labels a user reads. Bands 1 and 4 stand for the band rows.
void CodePageTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("value") << "value"
                           << "Value";
    QTest::newRow("bands") << "bands"
                           << "Bands";
    QTest::newRow("tolerance") << "tolerance"
                               << "Tolerance";
    QTest::newRow("coefficient") << "coefficient"
                                 << "Temperature coefficient";
    QTest::newRow("neutral") << "neutral"
                             << "Neutral";
    QTest::newRow("blue") << "blue"
                          << "Blue";
    QTest::newRow("band 1") << "band1"
                            << "Band 1";
    QTest::newRow("band 4") << "band4"
                            << "Band 4";
    QTest::newRow("copy") << "copy"
                          << "Copy";
    QTest::newRow("save") << "save"
                          << "Save Picture...";
}

void CodePageTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    const OpenPage page;
    // Looked up as a plain QWidget, since the inputs are of several classes.
    QWidget* widget = page.Find(input);
    QVERIFY(widget != nullptr);
    QCOMPARE(AnnouncedLabel(widget), name);
}

void CodePageTest::tabOrderFollowsTheReadingOrder() {
    const OpenPage page;
    // 4K7 has four bands, which leaves band5 and band6 hidden and out of the tab order.
    page.Type(QStringLiteral("4K7"));
    // Eleven stops, then value again to show that the order closes into a ring. The blue button is
    // missing because a group of radio buttons takes a single stop, and the arrow keys move within
    // it.
    const QStringList expected = {"value", "bands", "tolerance", "coefficient", "neutral", "band1",
                                  "band2", "band3", "band4",     "copy",        "save",    "value"};
    QCOMPARE(TabOrder(page.Find(QStringLiteral("value")), expected.size(), page.page.get()),
             expected);
}

void CodePageTest::thePictureKeepsItsPlaceAndSizeWhileTyping() {
    const OpenPage page;
    QVERIFY(QTest::qWaitForWindowExposed(page.page.get()));
    const auto* art = page.Find<ArtView>(QStringLiteral("art"));
    // Taken once the window is on the screen, so that the first layout is the one later rounds are
    // held to.
    const QRect first = art->geometry();
    // Codes of 1 to 6 bands, refusals with their sentence, and nothing typed.
    const QStringList values = {"4K75", "0R",  "1000G", "47", "", "4K75 with a coefficient",
                                "2M49", "abc", "4K7"};
    for (const QString& value : values) {
        if (value == QStringLiteral("4K75 with a coefficient")) {
            // The label in the list is not typed itself; it marks the step that adds a
            // coefficient. That choice stays, so 2M49 and the last 4K7 are laid out with six
            // bands, the tallest case.
            page.Choose(QStringLiteral("coefficient"), QStringLiteral("50 ppm/K"));
            page.Type(QStringLiteral("4K75"));
        } else {
            page.Type(value);
        }
        // The layout settles in posted events, a line that wraps anew taking two rounds.
        QTest::qWait(20);
        QCOMPARE(art->geometry(), first);
    }
}

void CodePageTest::savePictureStartsInTheLastFolderElsePictures() {
    const OpenPage page;
    // Presses Save, notes the folder the dialog opens in and cancels. It can be called repeatedly
    // because a cancelled dialog must leave the remembered folder as it was.
    const auto offered = [&page] {
        QString folder;
        WhenModal([&folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QVERIFY(dialog != nullptr);
            folder = dialog->directory().absolutePath();
            dialog->reject();
        });
        page.Find<QPushButton>(QStringLiteral("save"))->click();
        return folder;
    };
    // init() has emptied the settings, so no folder is remembered yet and Pictures is the
    // fallback.
    QCOMPARE(offered(), mHome.Path(QStringLiteral("Pictures")));
    QTemporaryDir chosen;
    // Saves for real this time, because a completed save is what makes the page remember a folder.
    WhenModal([&chosen](QWidget* modal) {
        ChooseInFileDialog(modal, QDir(chosen.path()).filePath(QStringLiteral("4K7.png")));
    });
    page.Find<QPushButton>(QStringLiteral("save"))->click();
    QVERIFY(QFileInfo::exists(QDir(chosen.path()).filePath(QStringLiteral("4K7.png"))));
    // Both sides are absolute paths made by QDir, so they compare as text.
    QCOMPARE(offered(), QDir(chosen.path()).absolutePath());
    // A folder that is gone is no place to start; nor is a Pictures folder the user has not.
    QVERIFY(chosen.remove());
    QCOMPARE(offered(), mHome.Path(QStringLiteral("Pictures")));
    // rmdir() succeeds on an empty folder only, so this also shows that no earlier step left a
    // picture there. With Pictures gone, the home folder itself is next in line.
    QVERIFY(QDir(mHome.Path()).rmdir(QStringLiteral("Pictures")));
    QCOMPARE(offered(), mHome.Path());
    // The home folder is shared by the whole test object, so the folder is put back.
    QVERIFY(QDir(mHome.Path()).mkdir(QStringLiteral("Pictures")));
}

}  // namespace zorvane::workbench

// Supplies a main() that creates the QApplication which widgets, clipboard and dialogs need, and
// then runs the slots.
QTEST_MAIN(zorvane::workbench::CodePageTest)
#include "code_page_test.moc"

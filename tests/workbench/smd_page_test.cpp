// The SMD page through its widgets: markings read, values marked, both live.

#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "announced_label.h"
#include "smd_page.h"
#include "tab_order.h"
#include "temporary_settings.h"
#include "typing.h"

namespace zorvane::workbench {

namespace {

// Opens the SMD page on its own, types into its two entry boxes by simulated keys and compares the
// labels that show the answers. Two tables drive most of it: markings with the reading they must
// give, and values with their three-digit, four-digit and EIA-96 forms. The labels are read right
// after typing, without waiting, so the page has to answer during the key events. The settings are
// declared before the page because the page is built with them, and members are destroyed in
// reverse order.
struct OpenPage {
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    std::unique_ptr<SmdPage> page = std::make_unique<SmdPage>(settings, QStringLiteral("smd"));

    // Without show() the page's labels would count as invisible whatever their text, and the check
    // on the alternative could not pass.
    OpenPage() { page->show(); }
    [[nodiscard]] QString Text(const char* name) const {
        return page->findChild<QLabel*>(QString::fromLatin1(name))->text();
    }
    void Type(const char* input, const QString& text) const {
        Retype(page->findChild<QLineEdit*>(QString::fromLatin1(input)), text);
    }
};

}  // namespace

// Qt Test runs the private slots in order and pairs a slot with the one of the same name ending in
// _data: that one fills the table, and the test then runs once for each row.
class SmdPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void markingsReadAsTheirValue_data();
    void markingsReadAsTheirValue();
    void valuesGiveTheirMarkings_data();
    void valuesGiveTheirMarkings();
    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();
    void tabGoesFromMarkingToValue();

  private:
    // Built with the test object, before init() makes the first QSettings, so the settings path is
    // already redirected by then.
    TemporarySettings mSettings;
};

// Runs before each row as well as each plain test, so text typed in one row cannot come back when
// the next opens its page.
void SmdPageTest::init() {
    TemporarySettings::Clear();
}

void SmdPageTest::markingsReadAsTheirValue_data() {
    QTest::addColumn<QString>("marking");
    QTest::addColumn<QString>("reading");
    QTest::addColumn<QString>("alternative");
    // The last digit counts zeros: 47 and two zeros are 4700 Ω. The reading starts with the same
    // value in letter notation, 4K7.
    QTest::newRow("three digits") << "472"
                                  << "4K7  4.7 kΩ  (3 digits)"
                                  << "";
    QTest::newRow("R as the point") << "4R7"
                                    << "4R7  4.7 Ω  (3 digits)"
                                    << "";
    QTest::newRow("four digits") << "4701"
                                 << "4K7  4.7 kΩ  (4 digits)"
                                 << "";
    QTest::newRow("four with R") << "0R10"
                                 << "R1  0.1 Ω  (4 digits)"
                                 << "";
    QTest::newRow("zero ohm") << "000"
                              << "0R  0 Ω  (3 digits)"
                              << "";
    // Index 01 stands for the figures 100 and C multiplies by 100, which makes 10 kΩ.
    QTest::newRow("EIA-96") << "01C"
                            << "10K  10 kΩ  (EIA-96)"
                            << "";
    QTest::newRow("R first") << "R47"
                             << "R47  0.47 Ω  (3 digits)"
                             << "";
    QTest::newRow("smallest EIA-96 multiplier") << "01Z"
                                                << "R1  0.1 Ω  (EIA-96)"
                                                << "";
    QTest::newRow("last EIA-96 index, largest multiplier") << "96F"
                                                           << "97M6  97.6 MΩ  (EIA-96)"
                                                           << "";
    QTest::newRow("EIA-96 lower case") << "68b"
                                       << "4K99  4.99 kΩ  (EIA-96)"
                                       << "";
    // Both readings hold: index 47 is 301 and R multiplies by 0.01, giving 3.01 Ω; with R as the
    // point it is 47 Ω. EIA-96 takes the main label and the other reading goes to the alternative.
    QTest::newRow("reads two ways") << "47R"
                                    << "3R01  3.01 Ω  (EIA-96)"
                                    << "47R = 47 Ω in the letter notation";
    // Index 97 is past the last one, so only R as the point is left and no alternative shows.
    // Compare 97A below, where the letter cannot be a point and an error results.
    QTest::newRow("no EIA-96 index") << "97R"
                                     << "97R  97 Ω  (letter notation)"
                                     << "";
    QTest::newRow("letter in three") << "4x7"
                                     << "The SMD code \"4x7\" holds x; codes of 3 characters hold "
                                        "digits and at most one R."
                                     << "";
    QTest::newRow("two points") << "4R7R"
                                << "The SMD code \"4R7R\" holds more than one R, but R stands for "
                                   "the one decimal point."
                                << "";
    QTest::newRow("no multiplier letter")
        << "01Q"
        << "The EIA-96 code \"01Q\" ends in Q, which is no multiplier letter (Z, Y or R, X or S, "
           "A, B or H, C, D, E, F)."
        << "";
    QTest::newRow("too short") << "12"
                               << "The SMD code \"12\" has 2 characters; a code has 3 or 4."
                               << "";
    QTest::newRow("index past E96") << "97A"
                                    << "The EIA-96 code \"97A\" has the index 97, but the "
                                       "indices run from 01 to 96."
                                    << "";
    // An empty box is neither a reading nor an error: both labels stay empty.
    QTest::newRow("empty") << ""
                           << ""
                           << "";
}

void SmdPageTest::markingsReadAsTheirValue() {
    QFETCH(QString, marking);
    QFETCH(QString, reading);
    QFETCH(QString, alternative);
    const OpenPage page;
    page.Type("marking", marking);
    QCOMPARE(page.Text("reading"), reading);
    QCOMPARE(page.Text("alternative"), alternative);
    QCOMPARE(page.page->findChild<QLabel*>(QStringLiteral("alternative"))->isVisible(),
             !alternative.isEmpty());
}

void SmdPageTest::valuesGiveTheirMarkings_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("three");
    QTest::addColumn<QString>("four");
    QTest::addColumn<QString>("eia96");
    QTest::addColumn<QString>("message");
    // EIA-96 has no figures 470, its nearest being 464 and 475, so the dash stands for a form that
    // cannot write the value exactly.
    QTest::newRow("4K7") << "4K7"
                         << "472"
                         << "4701"
                         << "–"
                         << "";
    // Three figures do not fit the two of a three-digit marking. Four characters hold 499 and one
    // zero; index 68 is 499 and B multiplies by 10.
    QTest::newRow("three figures") << "4.99k"
                                   << "–"
                                   << "4991"
                                   << "68B"
                                   << "";
    QTest::newRow("every form") << "10K"
                                << "103"
                                << "1002"
                                << "01C"
                                << "";
    // In EIA-96, 100 times 0.01 is 1 Ω. That multiplier has two letters, Y and R, and the page
    // writes Y.
    QTest::newRow("one ohm") << "1R"
                             << "1R0"
                             << "1R00"
                             << "01Y"
                             << "";
    QTest::newRow("below one ohm") << "R47"
                                   << "R47"
                                   << "0R47"
                                   << "–"
                                   << "";
    QTest::newRow("last EIA-96 index") << "97.6M"
                                       << "–"
                                       << "9765"
                                       << "96F"
                                       << "";
    QTest::newRow("zero") << "0"
                          << "000"
                          << "0000"
                          << "–"
                          << "";
    // Four figures are more than any of the forms holds, yet the value is valid: dashes and no
    // message.
    QTest::newRow("no form") << "1234"
                             << "–"
                             << "–"
                             << "–"
                             << "";
    QTest::newRow("no resistance")
        << "abc"
        << ""
        << ""
        << ""
        << "\"abc\" is no resistance; write it as 4K7, R47, 4.7k or 4700 ohm.";
}

void SmdPageTest::valuesGiveTheirMarkings() {
    QFETCH(QString, value);
    QFETCH(QString, three);
    QFETCH(QString, four);
    QFETCH(QString, eia96);
    QFETCH(QString, message);
    const OpenPage page;
    page.Type("value", value);
    QCOMPARE(page.Text("marking3"), three);
    QCOMPARE(page.Text("marking4"), four);
    QCOMPARE(page.Text("eia96"), eia96);
    QCOMPARE(page.Text("valueMessage"), message);
}

void SmdPageTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("marking") << "marking"
                             << "Marking";
    QTest::newRow("value") << "value"
                           << "Value";
}

void SmdPageTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    const OpenPage page;
    auto* widget = page.page->findChild<QLineEdit*>(input);
    QVERIFY(widget != nullptr);
    QCOMPARE(AnnouncedLabel(widget), name);
}

void SmdPageTest::tabGoesFromMarkingToValue() {
    const OpenPage page;
    auto* marking = page.page->findChild<QLineEdit*>(QStringLiteral("marking"));
    // The count includes the start, so three names show that Tab goes from the second box straight
    // back to the first.
    QCOMPARE(TabOrder(marking, 3, page.page.get()), (QStringList{"marking", "value", "marking"}));
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::SmdPageTest)
#include "smd_page_test.moc"

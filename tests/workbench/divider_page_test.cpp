// The Divider page through its widgets, held to the library's answers for the same inputs.

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <cmath>
#include <memory>

#include "announced_label.h"
#include "divider_page.h"
#include "divider_power.h"
#include "divider_texts.h"
#include "exact_decimal.h"
#include "figure_texts.h"
#include "named_child.h"
#include "network_parts_view.h"
#include "network_texts.h"
#include "resistance_reading.h"
#include "tab_order.h"
#include "temporary_settings.h"
#include "typing.h"

namespace zorvane::workbench {

namespace {

// Two searches of up to two parts a leg in a debug build on a busy machine.
constexpr int kLongestSearchMs = 60000;

// What was typed: a ratio, or an input and an output voltage when `vin` holds one.
struct Inputs {
    // Left empty when voltages are typed. Enter() and AimOf() look only at vin to tell the two
    // modes apart, so a ratio given beside a vin is ignored.
    QString ratio;
    QString vin;
    QString vout;
    QString series;
    QString impedance;
    // AimOf() rounds this to hundredths, so a row's spread should have no more than two decimals.
    double spread = 2;
};

// A page on its own settings, opened anew by each test. The settings stand before the page because
// members are built in order and destroyed in reverse: they exist when the page is given them and
// outlive it.
struct OpenPage {
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    std::unique_ptr<DividerPage> page =
        std::make_unique<DividerPage>(settings, QStringLiteral("divider"));

    OpenPage() { page->show(); }

    // Widgets are looked up by name under the page, so the strings in these tests must follow the
    // names the page gives them.
    template <typename Widget>
    [[nodiscard]] Widget* Find(const QString& name) const {
        return NamedChild<Widget>(page.get(), name);
    }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }

    // Fills in the page and returns without waiting for an answer; the tests poll for that
    // themselves.
    void Enter(const Inputs& inputs) const {
        auto* series = Find<QComboBox>(QStringLiteral("series"));
        // findText() gives -1 for a name the box does not hold, which clears the choice instead of
        // failing here, so a row's series must be spelt as the box spells it.
        series->setCurrentIndex(series->findText(inputs.series));
        Find<QDoubleSpinBox>(QStringLiteral("spread"))->setValue(inputs.spread);
        Retype(Find<QLineEdit>(QStringLiteral("impedance")), inputs.impedance);
        if (inputs.vin.isEmpty()) {
            Find<QRadioButton>(QStringLiteral("byRatio"))->click();
            Retype(Find<QLineEdit>(QStringLiteral("ratio")), inputs.ratio);
        } else {
            Find<QRadioButton>(QStringLiteral("byVoltages"))->click();
            Retype(Find<QLineEdit>(QStringLiteral("vin")), inputs.vin);
            Retype(Find<QLineEdit>(QStringLiteral("vout")), inputs.vout);
        }
    }
    // One answer as the page shows it: "R1|its parts|R2|its parts|reached|error|power".
    [[nodiscard]] QString Answer(const QString& name) const {
        // `name` is the prefix "one" or "two", so "two" reads twoR1, twoR1Parts and so on. Joining
        // the fields lets one comparison cover the whole answer; their order must stay that of
        // LibraryAnswer().
        return QStringList{Text(name + QStringLiteral("R1")),
                           Find<NetworkPartsView>(name + QStringLiteral("R1Parts"))->Text(),
                           Text(name + QStringLiteral("R2")),
                           Find<NetworkPartsView>(name + QStringLiteral("R2Parts"))->Text(),
                           Text(name + QStringLiteral("Reached")),
                           Text(name + QStringLiteral("Error")),
                           Text(name + QStringLiteral("Power"))}
            .join(QLatin1Char('|'));
    }
};

// Reads the decimal text itself instead of going through a double, so "0.3" becomes the fraction
// 3/10 and not a binary value near it.
[[nodiscard]] mpq_class Exact(const QString& typed) {
    return ExactDecimal(typed.toStdString());
}

// The input voltage, exact as typed, when one was typed.
[[nodiscard]] std::optional<mpq_class> Vin(const Inputs& inputs) {
    return inputs.vin.isEmpty() ? std::nullopt : std::optional(Exact(inputs.vin));
}

// The aim that the typed text stands for. With a vin the ratio is vout / vin as a fraction: 1.25 V
// from 12 V gives 5/48, with no rounding before the search.
[[nodiscard]] DividerAim AimOf(const Inputs& inputs) {
    const auto vin = Vin(inputs);
    // A double cannot hold 1.01 exactly, so the spread is rounded to whole hundredths, here
    // 101/100. GMP expects fractions in lowest terms, hence canonicalize(): 1.2 starts as 120/100
    // and becomes 6/5. A total lying right on the bound depends on this being exact.
    mpq_class spread(std::lround(inputs.spread * 100), 100);
    spread.canonicalize();
    return {vin ? mpq_class(Exact(inputs.vout) / *vin) : Exact(inputs.ratio),
            ResistanceFromText(inputs.impedance.toStdString()), spread};
}

// Builds what OpenPage::Answer() should return, from the library alone. `legParts` is the most
// parts a leg may have: 1 for the page's "one" answer, 2 for its "two".
[[nodiscard]] QString LibraryAnswer(const Inputs& inputs, int legParts) {
    const ESeries series = *SeriesNamed(inputs.series.toStdString());
    const auto vin = Vin(inputs);
    const DividerAim aim = AimOf(inputs);
    const auto found = BestDivider(Stock::OfSeries(series), aim, legParts);
    if (!found) {
        // Still seven fields: four bars leave both legs and their parts empty, the sentence takes
        // the place of the reached value, and the last two bars leave error and power empty.
        return QStringLiteral("||||None keeps R1 + R2 ") + QString::fromStdString(SpreadText(aim)) +
               QStringLiteral("||");
    }
    const QString reached =
        vin ? QStringLiteral("Vout %1 V")
                  .arg(QString::fromStdString(ReachedText(found->ratio * *vin)))
            : QStringLiteral("Ratio %1").arg(QString::fromStdString(ReachedText(found->ratio)));
    // The power depends on the input voltage, so this field stays empty when only a ratio was
    // typed.
    QString power;
    if (vin) {
        const DividerPower watts = PowerOf(*found, *vin);
        power = QStringLiteral("Power: R1 %1; R2 %2")
                    .arg(QString::fromStdString(LegPowerText(watts.top)),
                         QString::fromStdString(LegPowerText(watts.bottom)));
    }
    return QStringList{QString::fromStdString(NetworkText(found->top)),
                       QString::fromStdString(NetworkPartsLine(found->top, series)),
                       QString::fromStdString(NetworkText(found->bottom)),
                       QString::fromStdString(NetworkPartsLine(found->bottom, series)),
                       reached,
                       QString::fromStdString(SignedPercentText(found->relativeError)),
                       power}
        .join(QLatin1Char('|'));
}

// The warning of parts the usual resistor would not carry, for both answers.
[[nodiscard]] QString LibraryWarning(const Inputs& inputs) {
    // Without an input voltage there is no power to judge, so a ratio gives an empty text, which
    // is also what an empty message label reads.
    const auto vin = Vin(inputs);
    if (!vin) {
        return {};
    }
    const Stock stock = Stock::OfSeries(*SeriesNamed(inputs.series.toStdString()));
    const DividerAim aim = AimOf(inputs);
    // Both searches go in as they returned, even when one found no divider.
    const auto warning =
        PowerWarning({BestDivider(stock, aim, 1), BestDivider(stock, aim, 2)}, *vin);
    return warning ? QString::fromStdString(*warning) : QString();
}

}  // namespace

// QtTest runs each slot once for every row of the slot with the same name and "_data", and calls
// init() before each of those runs.
class DividerPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void answersAreTheLibrarys_data();
    void answersAreTheLibrarys();
    void refusalsShowTheLibrarysSentence_data();
    void refusalsShowTheLibrarysSentence();
    void startsFromTheCommandsDefaults();
    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();
    void tabOrderFollowsTheReadingOrder_data();
    void tabOrderFollowsTheReadingOrder();

  private:
    TemporarySettings mSettings;
};

// Clears the settings so that a page does not start from what an earlier row left;
// startsFromTheCommandsDefaults() depends on it.
void DividerPageTest::init() {
    TemporarySettings::Clear();
}

// `twoPartR2` pins the lower leg of the two-part answer to a value written here, so a change in
// the library shows even though the page follows it. Empty means the row pins nothing.
void DividerPageTest::answersAreTheLibrarys_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("twoPartR2");
    QTest::addColumn<bool>("warns");
    // 5K1 in both legs gives 0.5 exactly and a total of 10.2K, well under the 20K that a spread of
    // 2 allows.
    QTest::newRow("half") << Inputs{"0.5", {}, {}, "E24", "10K", 2} << "5K1" << false;
    QTest::newRow("a ratio no pair meets")
        << Inputs{"0.123456", {}, {}, "E24", "10K", 2} << "" << false;
    QTest::newRow("E96 at 1K") << Inputs{"0.3", {}, {}, "E96", "1K", 2} << "" << false;
    QTest::newRow("a wide spread") << Inputs{"0.9", {}, {}, "E12", "4.7k", 10} << "" << false;
    QTest::newRow("voltages") << Inputs{{}, "5", "3.3", "E24", "10K", 2} << "" << false;
    // The total must lie between 1234 / 1.01 = 1221.8 and 1234 * 1.01 = 1246.3. With single E3
    // parts, 1K + 220R is 1220 and the next total up is 1470, so the "one" answer is the sentence
    // that none fits.
    QTest::newRow("no one-part legs within a tight spread")
        << Inputs{"0.5", {}, {}, "E3", "1234", 1.01} << "10K || 1K" << false;
    QTest::newRow("voltages in E6 at 100K")
        << Inputs{{}, "12", "1.25", "E6", "100k", 1.5} << "" << false;
    // 7.45 W in the 6K8: the page warns as the command does.
    QTest::newRow("mains to 5 V") << Inputs{{}, "230", "5", "E24", "10K", 2} << "" << true;
    // 27K + 3K is 25K times 1.2 exactly: within the spread.
    QTest::newRow("a total at the spread's bound")
        << Inputs{"0.1", {}, {}, "E24", "25k", 1.2} << "3K" << false;
}

void DividerPageTest::answersAreTheLibrarys() {
    QFETCH(Inputs, inputs);
    QFETCH(QString, twoPartR2);
    QFETCH(bool, warns);
    const OpenPage page;
    page.Enter(inputs);
    // Worked out before the wait, as the macro evaluates its arguments again on each try and would
    // repeat the search.
    const QString expected = LibraryAnswer(inputs, 2);
    QTRY_COMPARE_WITH_TIMEOUT(page.Answer(QStringLiteral("two")), expected, kLongestSearchMs);
    // Compared at once, without a wait: the one-part answer and the message must be in place by
    // the time the two-part answer is.
    QCOMPARE(page.Answer(QStringLiteral("one")), LibraryAnswer(inputs, 1));
    QCOMPARE(page.Text(QStringLiteral("message")), LibraryWarning(inputs));
    // Checks the warning against the row too, since two empty texts would have passed the
    // comparison above.
    QCOMPARE(!page.Text(QStringLiteral("message")).isEmpty(), warns);
    if (!twoPartR2.isEmpty()) {
        QCOMPARE(page.Text(QStringLiteral("twoR2")), twoPartR2);
    }
}

// The expected sentences come from the library's refusals for the same numbers. They are
// dereferenced directly, so a row must hold input that the library does refuse.
void DividerPageTest::refusalsShowTheLibrarysSentence_data() {
    QTest::addColumn<Inputs>("inputs");
    QTest::addColumn<QString>("message");
    QTest::newRow("ratio above 1")
        << Inputs{"1.5", {}, {}, "E24", "10K", 2} << QString::fromStdString(*RatioRefusal(1.5));
    QTest::newRow("ratio 0") << Inputs{"0", {}, {}, "E24", "10K", 2}
                             << QString::fromStdString(*RatioRefusal(0));
    QTest::newRow("ratio below 0")
        << Inputs{"-0.2", {}, {}, "E24", "10K", 2} << QString::fromStdString(*RatioRefusal(-0.2));
    QTest::newRow("vout above vin") << Inputs{{}, "3.3", "5", "E24", "10K", 2}
                                    << QString::fromStdString(*VoltagesRefusal(3.3, 5));
    QTest::newRow("vin 0") << Inputs{{}, "0", "1", "E24", "10K", 2}
                           << QString::fromStdString(*VoltagesRefusal(0, 1));
    // The ratio would be 1e-600, far below the smallest double of about 5e-324, although both
    // voltages are above 0 and in the right order.
    QTest::newRow("vout too small a part of vin")
        << Inputs{{}, "1e300", "1e-300", "E24", "10K", 2}
        << QString::fromStdString(*VoltagesRefusal(1e300, 1e-300));
    // A spread of 1 asks for a total of exactly 1234 ohms. The aim is written out by hand, with
    // 1'234'000 being that resistance in thousandths of an ohm.
    QTest::newRow("no divider within the spread")
        << Inputs{"0.5", {}, {}, "E3", "1234", 1}
        << QString::fromStdString(
               NoDividerSentence(ESeries::E3, DividerAim{mpq_class(1, 2), 1'234'000, 1}));
}

void DividerPageTest::refusalsShowTheLibrarysSentence() {
    QFETCH(Inputs, inputs);
    QFETCH(QString, message);
    const OpenPage page;
    page.Enter(inputs);
    QTRY_COMPARE_WITH_TIMEOUT(page.Text(QStringLiteral("message")), message, kLongestSearchMs);
    // A refusal must not stand beside an answer, so the two-part fields have to be empty.
    QCOMPARE(page.Text(QStringLiteral("twoR1")), QString());
}

void DividerPageTest::startsFromTheCommandsDefaults() {
    const OpenPage page;
    QCOMPARE(page.Find<QComboBox>(QStringLiteral("series"))->currentText(), QStringLiteral("E24"));
    QCOMPARE(page.Find<QLineEdit>(QStringLiteral("impedance"))->text(), QStringLiteral("10K"));
    QCOMPARE(page.Find<QDoubleSpinBox>(QStringLiteral("spread"))->value(), 2.0);
}

void DividerPageTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("ratio") << "ratio"
                           << "Ratio";
    QTest::newRow("vin") << "vin"
                         << "Vin";
    QTest::newRow("vout") << "vout"
                          << "Vout";
    QTest::newRow("impedance") << "impedance"
                               << "Impedance";
    QTest::newRow("series") << "series"
                            << "Series";
    QTest::newRow("spread") << "spread"
                            << "Spread";
}

void DividerPageTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    const OpenPage page;
    // Looked up as a plain QWidget because the rows cover line edits, a combo box and a spin box.
    auto* widget = page.page->findChild<QWidget*>(input);
    QVERIFY(widget != nullptr);
    QCOMPARE(AnnouncedLabel(widget), name);
}

// Each order holds only its own mode's boxes: "ratio" is missing from the voltages row, "vin" and
// "vout" from the ratio row.
void DividerPageTest::tabOrderFollowsTheReadingOrder_data() {
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("ratio") << "byRatio"
                           << QStringList{"byRatio", "ratio", "series", "impedance", "spread"};
    QTest::newRow("voltages") << "byVoltages" << QStringList{"byVoltages", "vin",       "vout",
                                                             "series",     "impedance", "spread"};
}

void DividerPageTest::tabOrderFollowsTheReadingOrder() {
    QFETCH(QString, mode);
    QFETCH(QStringList, order);
    const OpenPage page;
    auto* start = page.Find<QRadioButton>(mode);
    // Chooses the mode before the chain is walked, since the mode decides which inputs belong in
    // it.
    start->click();
    // The spread box's own line edit stands in the chain behind it.
    QStringList reached = TabOrder(start, order.size() + 1, page.page.get());
    // The walk takes one step more than `order` has names, to make room for the inner line edit.
    // Once that is removed, the cut to length drops whatever the spare step reached.
    reached.removeAll(QStringLiteral("qt_spinbox_lineedit"));
    QCOMPARE(reached.mid(0, order.size()), order);
}

}  // namespace zorvane::workbench

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is declared in a .cpp file.
QTEST_MAIN(zorvane::workbench::DividerPageTest)
#include "divider_page_test.moc"

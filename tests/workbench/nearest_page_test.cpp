// The Nearest page through its widgets, held to the answers of the nearest command.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>
#include <memory>

#include "announced_label.h"
#include "art_view.h"
#include "nearest_page.h"
#include "tab_order.h"
#include "temporary_settings.h"
#include "typing.h"

namespace zorvane::workbench {

namespace {

// A shown page together with the settings it is built from. Members are made in the order declared
// and destroyed in reverse, so `settings` has to stand above `page`: it exists before the page is
// constructed with it and outlives it.
struct OpenPage {
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    std::unique_ptr<NearestPage> page =
        std::make_unique<NearestPage>(settings, QStringLiteral("nearest"));

    OpenPage() { page->show(); }
    // `name` must belong to a label within the page, as the pointer found is used at once.
    [[nodiscard]] QString Text(const QString& name) const {
        return page->findChild<QLabel*>(name)->text();
    }
    // "4K7  -2.08%  yellow violet red gold", or "–" past the end of the series, as the command
    // prints its lines; empty when the row shows nothing.
    [[nodiscard]] QString Row(const QString& row) const {
        // The parts of a row share its name as a prefix: "nearest" reads nearestValue, nearestArt,
        // nearestError and nearestBands.
        const QString value = Text(row + QStringLiteral("Value"));
        const bool art = page->findChild<ArtView*>(row + QStringLiteral("Art"))->HasArt();
        // Without art the value label alone is the row. Joining the other two to it would turn an
        // empty row into four spaces, which no longer compares equal to "".
        if (!art) {
            return value;
        }
        return value + QStringLiteral("  ") + Text(row + QStringLiteral("Error")) +
               QStringLiteral("  ") + Text(row + QStringLiteral("Bands"));
    }
    // The series must match an item's text exactly. findText gives -1 for an unknown one, and that
    // index would leave the box with nothing chosen.
    void Enter(const QString& value, const QString& series) const {
        auto* combo = page->findChild<QComboBox*>(QStringLiteral("series"));
        combo->setCurrentIndex(combo->findText(series));
        Retype(page->findChild<QLineEdit*>(QStringLiteral("value")), value);
    }
};

}  // namespace

class NearestPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void showsTheNearestAndItsNeighbours_data();
    void showsTheNearestAndItsNeighbours();
    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();
    void tabGoesFromValueToSeries();

  private:
    TemporarySettings mSettings;
};

// Qt Test runs this before each test function and again before each data row, so no page starts
// from the value or series left by the row before it.
void NearestPageTest::init() {
    TemporarySettings::Clear();
}

// The percentages are (standard - typed) / typed. For 4K8 in E24, 4K7 gives -100 / 4800 = -2.08%
// and 5K1 gives 300 / 4800 = +6.25%. The nearest value also appears as one of its neighbours,
// unless the typed value is itself in the series.
void NearestPageTest::showsTheNearestAndItsNeighbours_data() {
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("nearest");
    QTest::addColumn<QString>("below");
    QTest::addColumn<QString>("above");
    QTest::addColumn<QString>("message");
    QTest::newRow("E24") << "4K8"
                         << "E24"
                         << "4K7  -2.08%  yellow violet red gold"
                         << "4K7  -2.08%  yellow violet red gold"
                         << "5K1  +6.25%  green brown red gold"
                         << "";
    // Three significant figures take five bands: 4K75 is yellow violet green, times ten.
    QTest::newRow("E96") << "4.8k"
                         << "E96"
                         << "4K75  -1.04%  yellow violet green brown brown"
                         << "4K75  -1.04%  yellow violet green brown brown"
                         << "4K87  +1.46%  yellow grey violet brown brown"
                         << "";
    // The neighbours of a value in the series leave out the value itself: 400 ohm away on either
    // side, 400 / 4700 = 8.51%.
    QTest::newRow("a standard value itself") << "4K7"
                                             << "E24"
                                             << "4K7  +0%  yellow violet red gold"
                                             << "4K3  -8.51%  yellow orange red gold"
                                             << "5K1  +8.51%  green brown red gold"
                                             << "";
    // 1R and 2R2 both lie 0.6 from 1.6, and 0.6 / 1.6 = 37.5% either way.
    QTest::newRow("a tie takes the larger") << "1.6"
                                            << "E3"
                                            << "2R2  +37.5%  red red gold gold"
                                            << "1R  -37.5%  brown black gold gold"
                                            << "2R2  +37.5%  red red gold gold"
                                            << "";
    // The value is written without its last zero, but the bands keep all three figures: brown
    // green black.
    QTest::newRow("two figures of E96 in five bands")
        << "1K5"
        << "E96"
        << "1K5  +0%  brown green black brown brown"
        << "1K47  -2%  brown yellow violet brown brown"
        << "1K54  +2.67%  brown green yellow brown brown"
        << "";
    // Nearness is by difference and not by ratio. 2R2 is 1.1 away and 4R7 is 1.4 away, so 2R2
    // wins, though by ratio 4R7 would be closer (1.42 against 1.5).
    QTest::newRow("linear nearness") << "3R3"
                                     << "E3"
                                     << "2R2  -33.3%  red red gold gold"
                                     << "2R2  -33.3%  red red gold gold"
                                     << "4R7  +42.4%  yellow violet gold gold"
                                     << "";
    QTest::newRow("lowest of the series") << "R01"
                                          << "E24"
                                          << "R01  +0%  brown black pink gold"
                                          << "–"
                                          << "R011  +10%  brown brown pink gold"
                                          << "";
    // Below the whole series, its lowest value is both the nearest and the one above: 0.005 /
    // 0.005 = +100%.
    QTest::newRow("below the series") << "0.005"
                                      << "E24"
                                      << "R01  +100%  brown black pink gold"
                                      << "–"
                                      << "R01  +100%  brown black pink gold"
                                      << "";
    QTest::newRow("highest of the series") << "91G"
                                           << "E24"
                                           << "91G  +0%  white brown white gold"
                                           << "82G  -9.89%  grey red white gold"
                                           << "–"
                                           << "";
    // Unlike 91G typed itself, a value past the end has 91G as its lower neighbour: -908 / 999 =
    // -90.9%.
    QTest::newRow("above the series") << "999G"
                                      << "E24"
                                      << "91G  -90.9%  white brown white gold"
                                      << "91G  -90.9%  white brown white gold"
                                      << "–"
                                      << "";
    QTest::newRow("highest of E192") << "988G"
                                     << "E192"
                                     << "988G  +0%  white grey grey white brown"
                                     << "976G  -1.21%  white violet blue white brown"
                                     << "–"
                                     << "";
    // Refused input leaves the rows empty, which keeps it apart from the "–" that marks an end of
    // the series.
    QTest::newRow("zero") << "0"
                          << "E24"
                          << ""
                          << ""
                          << ""
                          << "A nearest standard value needs a resistance above zero.";
    QTest::newRow("no resistance") << "4K8K"
                                   << "E24"
                                   << ""
                                   << ""
                                   << ""
                                   << "\"4K8K\" is no resistance; write it as 4K7, R47, 4.7k or "
                                      "4700 ohm.";
}

void NearestPageTest::showsTheNearestAndItsNeighbours() {
    QFETCH(QString, value);
    QFETCH(QString, series);
    QFETCH(QString, nearest);
    QFETCH(QString, below);
    QFETCH(QString, above);
    QFETCH(QString, message);
    const OpenPage page;
    // Nothing waits after this: the rows are compared straight away, so the page has to answer
    // before Enter returns.
    page.Enter(value, series);
    QCOMPARE(page.Row(QStringLiteral("nearest")), nearest);
    QCOMPARE(page.Row(QStringLiteral("below")), below);
    QCOMPARE(page.Row(QStringLiteral("above")), above);
    QCOMPARE(page.Text(QStringLiteral("message")), message);
}

void NearestPageTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("value") << "value"
                           << "Value";
    QTest::newRow("series") << "series"
                            << "Series";
}

void NearestPageTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    const OpenPage page;
    // Looked up as a plain QWidget because one input is a line edit and the other a choice box.
    auto* widget = page.page->findChild<QWidget*>(input);
    QVERIFY(widget != nullptr);
    QCOMPARE(AnnouncedLabel(widget), name);
}

void NearestPageTest::tabGoesFromValueToSeries() {
    const OpenPage page;
    auto* value = page.page->findChild<QLineEdit*>(QStringLiteral("value"));
    // The third stop is the value field again, so Tab meets nothing else on the page between the
    // series and the value.
    QCOMPARE(TabOrder(value, 3, page.page.get()), (QStringList{"value", "series", "value"}));
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::NearestPageTest)
#include "nearest_page_test.moc"

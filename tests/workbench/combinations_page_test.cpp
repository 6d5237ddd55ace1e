// The Combinations page through its widgets, held to the library's answers for the same inputs.

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTextBlock>
#include <QtTest>
#include <memory>

#include "announced_label.h"
#include "code_refused.h"
#include "combination_lines.h"
#include "combination_search.h"
#include "combinations_page.h"
#include "figure_texts.h"
#include "file_dialog_choice.h"
#include "letter_notation.h"
#include "named_child.h"
#include "network_parts_view.h"
#include "network_texts.h"
#include "resistance_reading.h"
#include "stock_text.h"
#include "temporary_home.h"
#include "temporary_settings.h"
#include "typing.h"
#include "when_modal.h"

namespace zorvane::workbench {

namespace {

// A search of four parts from E192 in a debug build on a busy machine.
constexpr int kLongestSearchMs = 60000;

// AnswerFor hands this same text to SeriesNamed and counts on getting no series back, which is
// what sends it to the stock text.
const QString kMyStock = QStringLiteral("My stock");

// The heading over the rows of `target`; empty for a target that does not read.
[[nodiscard]] QString ResultsHeading(const QString& target) {
    // The reading is done by the library, so two spellings of one value share a heading: "4.7k"
    // and "4K7" both end in 4K7.
    try {
        return QStringLiteral("Nearest networks for ") +
               QString::fromStdString(LetterNotation(ResistanceFromText(target.toStdString())));
    } catch (const CodeRefused&) {
        // The retyping test asks for a heading after every keystroke, so a half-typed target has
        // to give a comparable value here and not end the test with an exception.
        return {};
    }
}

// One page together with the settings it is built on. The helpers are const because they change
// the widgets, not this struct, so tests can hold a const OpenPage and still type into it.
struct OpenPage {
    // Declared before the page, so it exists when the page's constructor takes it and is destroyed
    // after the page. The fixed names make a second OpenPage read what an earlier one stored.
    QSettings settings{QStringLiteral("zorvane"), QStringLiteral("Zorvane")};
    std::unique_ptr<CombinationsPage> page =
        std::make_unique<CombinationsPage>(settings, QStringLiteral("combinations"));

    OpenPage() { page->show(); }

    template <typename Widget>
    [[nodiscard]] Widget* Find(const QString& name) const {
        // The page keeps ownership of the widget. Callers dereference the result at once, so name
        // and widget type must both match a child of the page.
        return NamedChild<Widget>(page.get(), name);
    }
    [[nodiscard]] QString Text(const QString& name) const { return Find<QLabel>(name)->text(); }
    [[nodiscard]] QLineEdit* Target() const { return Find<QLineEdit>(QStringLiteral("target")); }
    [[nodiscard]] QPlainTextEdit* Stock() const {
        return Find<QPlainTextEdit>(QStringLiteral("stock"));
    }
    [[nodiscard]] bool Busy() const {
        // isHidden reads the bar's own state, so the answer does not depend on whether the window
        // around it is visible.
        return !Find<QProgressBar>(QStringLiteral("busy"))->isHidden();
    }

    void Choose(const QString& parts, int most) const {
        auto* combo = Find<QComboBox>(QStringLiteral("parts"));
        // findText gives -1 for a text the list lacks, and that clears the selection instead of
        // failing here, so `parts` must match an entry exactly.
        combo->setCurrentIndex(combo->findText(parts));
        // A spin box pulls a value outside its range to the nearest bound without complaint.
        Find<QSpinBox>(QStringLiteral("most"))->setValue(most);
    }
    // Fills in the whole form with the target last, so parts, count and stock are already in place
    // when the target is complete. The stock text is replaced even when left at its empty default.
    void Enter(const QString& target, const QString& parts, int most,
               const QString& stock = QString()) const {
        Choose(parts, most);
        Stock()->setPlainText(stock);
        Retype(Target(), target);
    }
    // Waits for the rows of `target`.
    void AwaitRows(const QString& target) const {
        // Polls while the event loop runs, which lets the search deliver its rows. On a timeout
        // the macro records the failure and returns from this helper only; the calling test goes
        // on to its next line.
        QTRY_COMPARE_WITH_TIMEOUT(Text(QStringLiteral("resultsFor")), ResultsHeading(target),
                                  kLongestSearchMs);
        QVERIFY(!Busy());
    }
    // Row `number` as its widgets show it, "count|network|value|error|exact|parts"; empty for a
    // row that shows nothing.
    [[nodiscard]] QString Row(int number) const {
        // Row widgets are numbered from 1, as in "count1" and "parts4".
        const QString n = QString::number(number);
        const QStringList cells = {Text(QStringLiteral("count") + n),
                                   Text(QStringLiteral("network") + n),
                                   Text(QStringLiteral("value") + n),
                                   Text(QStringLiteral("error") + n),
                                   Text(QStringLiteral("exact") + n),
                                   Find<NetworkPartsView>(QStringLiteral("parts") + n)->Text()};
        // Without this test a blank row would read "|||||" and never equal the empty strings
        // AnswerFor pads with.
        return cells.join(QString()).isEmpty() ? QString() : cells.join(QLatin1Char('|'));
    }
    [[nodiscard]] QStringList Rows() const {
        QStringList rows;
        // Reads every row the page has, not just the filled ones, so a stale row left below the
        // answer shows up in a comparison.
        for (int number = 1; number <= kMaxNetworkParts; ++number) {
            rows << Row(number);
        }
        return rows;
    }
};

// The library's answer in the same cells as OpenPage::Row, and its lines as `combine` prints
// them.
struct LibraryAnswer {
    QStringList rows;
    QString lines;
};

[[nodiscard]] LibraryAnswer AnswerFor(const QString& target, const QString& parts, int most,
                                      const QString& stockText) {
    const auto series = SeriesNamed(parts.toStdString());
    // The stock text is read only when `parts` names no series. ReadStockList throws
    // StockTextError on a list it cannot read, so callers here pass readable lists.
    const Stock stock = series ? Stock::OfSeries(*series) : ReadStockList(stockText.toStdString());
    const Milliohms value = ResistanceFromText(target.toStdString());
    LibraryAnswer answer;
    for (const Combination& found : BestCombinations(stock, value, most)) {
        // The cells and their order must stay in step with OpenPage::Row, including the "= "
        // before the value and the empty cell for a network that is not exact.
        answer.rows << QStringList{QString::fromStdString(PartCountText(found)),
                                   QString::fromStdString(NetworkText(found.network)),
                                   QStringLiteral("= ") +
                                       QString::fromStdString(ResistanceText(found.resistance)),
                                   QString::fromStdString(SignedPercentText(found.relativeError)),
                                   found.exact ? QStringLiteral("exact") : QString(),
                                   QString::fromStdString(NetworkPartsLine(found.network, series))}
                           .join(QLatin1Char('|'));
        // Every line ends in a newline, the last one too; the clipboard comparison depends on it.
        answer.lines += QString::fromStdString(CombinationLine(found, series)) + QLatin1Char('\n');
    }
    // The search may return fewer networks than the page has rows, as when 4.7k from E24 ends at
    // one part. Empty rows bring the list to the length of OpenPage::Rows.
    while (answer.rows.size() < kMaxNetworkParts) {
        answer.rows << QString();
    }
    return answer;
}

[[nodiscard]] int MarkedLine(const QPlainTextEdit* edit) {
    const auto marks = edit->extraSelections();
    return marks.isEmpty() ? 0 : marks.first().cursor.block().blockNumber() + 1;
}

}  // namespace

// Each test opens its own page, sets the inputs as a user would, waits for the search to deliver,
// and compares what the widgets show with AnswerFor or with a literal. Searches finish through the
// event loop, so rows may be read only after AwaitRows, while marks and messages about a bad stock
// list are expected at once.
class CombinationsPageTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void rowsAreTheLibrarysNetworks_data();
    void rowsAreTheLibrarysNetworks();
    void aBadStockLineIsMarkedAndNothingSearched_data();
    void aBadStockLineIsMarkedAndNothingSearched();
    void theStockListIsSavedLoadedAndRemembered();
    void retypingNeverShowsASupersededRow();
    void longRowsWrapInsideThePage();
    void altCWhileCopyIsDisabledTypesNothing();
    void stockListDialogsStartInDocuments_data();
    void stockListDialogsStartInDocuments();
    void inputsAreNamedByTheirLabels_data();
    void inputsAreNamedByTheirLabels();

  private:
    TemporarySettings mSettings;
    // Holds the Documents folder that the dialog test expects to be offered.
    TemporaryHome mHome{{QStringLiteral("Documents")}};
};

void CombinationsPageTest::init() {
    // Qt Test calls this before every test function and every data row. Without it a page would
    // open with the stock list, parts and count that an earlier test left behind.
    TemporarySettings::Clear();
}

// `firstLine` is written out by hand, so the library's answer is itself held to something fixed
// and not only to the page. The column types must match the QFETCH lines.
void CombinationsPageTest::rowsAreTheLibrarysNetworks_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("parts");
    QTest::addColumn<int>("most");
    QTest::addColumn<QString>("stock");
    QTest::addColumn<QString>("firstLine");
    // 1200 / 1234 - 1 is -0.0276, shown as -2.76%.
    QTest::newRow("E24, three parts") << "1K234"
                                      << "E24" << 3 << ""
                                      << "1 part:  1K2 = 1K2  -2.76%  1K2 brown red red gold";
    QTest::newRow("a standard value ends at one part")
        << "4.7k"
        << "E24" << 4 << ""
        << "1 part:  4K7 = 4K7  +0%  4K7 yellow violet red gold";
    // 1K is off by 33.3% and the next E3 value, 2K2, by 46.7%, so 1K is the nearest single part.
    QTest::newRow("E3, two parts") << "1.5k"
                                   << "E3" << 2 << ""
                                   << "1 part:  1K = 1K  -33.3%  1K brown black red gold";
    QTest::newRow("E96, five bands") << "1234.567"
                                     << "E96" << 2 << ""
                                     << "1 part:  1K24 = 1K24  +0.44%  1K24 brown red yellow "
                                        "brown brown";
    // Three parts are in stock and four are allowed, so no network of four can be built. Alone,
    // 10K misses 6K by 66.7% and 1K by 83.3%.
    QTest::newRow("a stock list, counts it cannot fill left out")
        << "6K" << kMyStock << 4 << "10K\n10K\n1K # one of them\n"
        << "1 part:  10K = 10K  +66.7%  10K brown black orange gold";
    // 12K5 and 50K in parallel give exactly 10K. 18705.453 and 21487.053 in parallel miss it by
    // about 0.0000000002 ohm, a gap that rounding would hide, so only the first pair may be called
    // exact.
    QTest::newRow("exact judging in a stock list")
        << "10K" << kMyStock << 3 << "18705.453\n21487.053\n12K5\n50K\n"
        << "1 part:  12K5 = 12K5  +25%  12K5 brown red green red brown";
    QTest::newRow("one part at most") << "1K234"
                                      << "E12" << 1 << ""
                                      << "1 part:  1K2 = 1K2  -2.76%  1K2 brown red red gold";
}

void CombinationsPageTest::rowsAreTheLibrarysNetworks() {
    QFETCH(QString, target);
    QFETCH(QString, parts);
    QFETCH(int, most);
    QFETCH(QString, stock);
    QFETCH(QString, firstLine);
    const OpenPage page;
    page.Enter(target, parts, most, stock);
    page.AwaitRows(target);
    const LibraryAnswer answer = AnswerFor(target, parts, most, stock);
    QCOMPARE(page.Rows(), answer.rows);
    // The added newline makes this a match of the whole first line, not of its beginning.
    QVERIFY(answer.lines.startsWith(firstLine + QLatin1Char('\n')));
    page.Find<QPushButton>(QStringLiteral("copy"))->click();
    QCOMPARE(QApplication::clipboard()->text(), answer.lines);
}

void CombinationsPageTest::aBadStockLineIsMarkedAndNothingSearched_data() {
    QTest::addColumn<QString>("stock");
    QTest::addColumn<int>("line");
    QTest::newRow("no value") << "10K\n4K7\nten\n1K\n" << 3;
    QTest::newRow("zero, after a comment and a blank line") << "# drawer 1\n\n4K7\n0\n" << 4;
    QTest::newRow("a value with a comment") << "10K\n5X # old\n" << 2;
    QTest::newRow("no value at all") << "# empty\n" << 0;
}

void CombinationsPageTest::aBadStockLineIsMarkedAndNothingSearched() {
    QFETCH(QString, stock);
    QFETCH(int, line);
    const OpenPage page;
    // A good search first, so there are rows on the page that the bad list has to clear.
    page.Enter(QStringLiteral("1K"), kMyStock, 3, QStringLiteral("1K\n"));
    page.AwaitRows(QStringLiteral("1K"));
    // Created after the first rows have arrived, so its count covers only what follows the bad
    // list.
    const QSignalSpy shown(page.page.get(), &CombinationsPage::rowsShown);
    page.Stock()->setPlainText(stock);
    QString sentence;
    try {
        (void)ReadStockList(stock.toStdString());
    } catch (const StockTextError& error) {
        sentence = QString::fromStdString(error.what());
    }
    // Guards the comparison below: had the library accepted the list, an empty sentence would
    // match an empty message.
    QVERIFY(!sentence.isEmpty());
    QCOMPARE(page.Text(QStringLiteral("stockMessage")), sentence);
    QCOMPARE(MarkedLine(page.Stock()), line);
    // Nothing has waited since the edit, so the page must refuse the list within the text change
    // itself.
    QVERIFY(!page.Busy());
    QCOMPARE(page.Rows(), QStringList(kMaxNetworkParts, QString()));
    // Gives a search started by mistake time to report before the count is checked.
    QTest::qWait(50);
    QCOMPARE(shown.count(), 0);
    // Mending the line takes the mark away and searches again.
    page.Stock()->setPlainText(QStringLiteral("1K\n1K\n"));
    // Mark and message must go with the edit itself; only the rows are waited for.
    QCOMPARE(MarkedLine(page.Stock()), 0);
    QCOMPARE(page.Text(QStringLiteral("stockMessage")), QString());
    page.AwaitRows(QStringLiteral("1K"));
}

void CombinationsPageTest::theStockListIsSavedLoadedAndRemembered() {
    const QString list = QStringLiteral("# drawer 2\n12K5\n50K\n");
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("drawer.txt"));
    {
        // The inner scope destroys this page and its settings object before the second one opens,
        // so the second can know the inputs only from what was stored.
        const OpenPage page;
        page.Enter(QStringLiteral("10K"), kMyStock, 2, list);
        page.AwaitRows(QStringLiteral("10K"));
        // Arranged before the click because the dialog is answered while the click is still being
        // handled; the file is read right after it.
        WhenModal([&](QWidget* modal) { ChooseInFileDialog(modal, path); });
        page.Find<QPushButton>(QStringLiteral("save"))->click();
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // The file is opened without text translation, so comments, line ends and the last newline
        // must all come back as typed.
        QCOMPARE(QString::fromUtf8(saved.readAll()), list);

        // A different list in between, so that finding the old one again proves the load and not a
        // leftover.
        page.Stock()->setPlainText(QStringLiteral("1K\n"));
        WhenModal([&](QWidget* modal) { ChooseInFileDialog(modal, path); });
        page.Find<QPushButton>(QStringLiteral("load"))->click();
        QCOMPARE(page.Stock()->toPlainText(), list);
        page.AwaitRows(QStringLiteral("10K"));
    }
    const OpenPage again;
    QCOMPARE(again.Stock()->toPlainText(), list);
    QCOMPARE(again.Find<QComboBox>(QStringLiteral("parts"))->currentText(), kMyStock);
    QCOMPARE(again.Find<QSpinBox>(QStringLiteral("most"))->value(), 2);
    // Nothing was typed into this page: the target too must be remembered, and the search must
    // start by itself.
    again.AwaitRows(QStringLiteral("10K"));
    QCOMPARE(again.Rows(), AnswerFor(QStringLiteral("10K"), kMyStock, 2, list).rows);
}

void CombinationsPageTest::retypingNeverShowsASupersededRow() {
    const OpenPage page;
    // The largest choice used in these tests, to keep searches running while the next keys arrive.
    page.Choose(QStringLiteral("E192"), 4);
    QStringList wrong;
    // Runs each time the page announces rows. Mismatches are collected and compared at the end,
    // since a failing check in here would leave only the lambda.
    QObject::connect(page.page.get(), &CombinationsPage::rowsShown, [&] {
        const QString shown = page.Text(QStringLiteral("resultsFor"));
        if (shown != ResultsHeading(page.Target()->text())) {
            wrong << shown + QStringLiteral(" while the target reads ") + page.Target()->text();
        }
    });
    // Prefixes of these meet the target at once or search all four parts, so searches end
    // just before, during or long after the next keystroke.
    const QStringList targets = {QStringLiteral("1234.567"), QStringLiteral("98.76k"),
                                 QStringLiteral("4K99"), QStringLiteral("333.3")};
    // The fixed seed gives the same sequence of pauses on each run.
    QRandomGenerator random(25);
    // Twelve rounds take each of the four targets three times.
    for (int round = 0; round < 12; ++round) {
        QTest::keySequence(page.Target(), QKeySequence::SelectAll);
        QTest::keyClick(page.Target(), Qt::Key_Delete);
        for (const QChar ch : targets[round % targets.size()]) {
            TypeText(page.Target(), QString(ch));
            // Checked straight after the key, before any wait: either a search is under way or the
            // heading already fits the new text.
            QVERIFY(page.Busy() || page.Text(QStringLiteral("resultsFor")) ==
                                       ResultsHeading(page.Target()->text()));
            // Waits 0 to 11 ms with the event loop running, so finished searches can deliver
            // between keystrokes.
            QTest::qWait(static_cast<int>(random.bounded(12)));
        }
    }
    Retype(page.Target(), QStringLiteral("1K5"));
    page.AwaitRows(QStringLiteral("1K5"));
    QCOMPARE(page.Rows(), AnswerFor(QStringLiteral("1K5"), QStringLiteral("E192"), 4, {}).rows);
    // Leaves time for a late result of an abandoned search to arrive and overwrite the final rows.
    QTest::qWait(100);
    QCOMPARE(wrong, QStringList());
    QCOMPARE(page.Text(QStringLiteral("resultsFor")), ResultsHeading(QStringLiteral("1K5")));
}

void CombinationsPageTest::longRowsWrapInsideThePage() {
    const OpenPage page;
    // Narrow enough that a row of four parts is expected to need more than one line.
    page.page->resize(420, 600);
    page.Enter(QStringLiteral("1K234567"), QStringLiteral("E24"), 4);
    page.AwaitRows(QStringLiteral("1K234567"));
    const auto* widest = page.Find<NetworkPartsView>(QStringLiteral("parts4"));
    // The parts are the direct child widgets of the row. Waiting for one keeps the check below
    // from passing on an empty row.
    QTRY_VERIFY(!widest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty());
    // Every part shows whole inside its row, and the row inside the page: none cut, none past
    // the edge.
    const auto cut = [widest] {
        for (const auto* part : widest->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            // A child's geometry is in its parent's coordinates, so it compares directly with the
            // row's own rectangle. The first part that sticks out is described in the failure
            // text.
            if (!widest->rect().contains(part->geometry())) {
                return QStringLiteral("a part at (%1, %2)..(%3, %4) of a row %5 by %6")
                    .arg(part->geometry().left())
                    .arg(part->geometry().top())
                    .arg(part->geometry().right())
                    .arg(part->geometry().bottom())
                    .arg(widest->width())
                    .arg(widest->height());
            }
        }
        return QString();
    };
    // Repeated until it holds, because layout may settle only after further events.
    QTRY_COMPARE(cut(), QString());
    // bottomRight is the last pixel inside the row, so at a page width of 420 its x may be 419 at
    // most.
    QVERIFY(widest->mapTo(page.page.get(), widest->rect().bottomRight()).x() < page.page->width());
}

void CombinationsPageTest::altCWhileCopyIsDisabledTypesNothing() {
    const OpenPage page;
    page.Enter(QStringLiteral("123R457"), QStringLiteral("E24"), 3);
    // The search has just begun: no rows, nothing to copy.
    QVERIFY(!page.Find<QPushButton>(QStringLiteral("copy"))->isEnabled());
    // A disabled button does not take its shortcut, so the key can reach the target field, which
    // must not gain a letter.
    QTest::keyClick(page.Target(), Qt::Key_C, Qt::AltModifier);
    QCOMPARE(page.Target()->text(), QStringLiteral("123R457"));
    page.AwaitRows(QStringLiteral("123R457"));
    // The search still finishes as usual, and the key press has left no message behind.
    QCOMPARE(page.Text(QStringLiteral("message")), QString());
}

void CombinationsPageTest::stockListDialogsStartInDocuments_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("load") << "load";
    QTest::newRow("save") << "save";
}

void CombinationsPageTest::stockListDialogsStartInDocuments() {
    QFETCH(QString, button);
    const OpenPage page;
    page.Choose(kMyStock, 3);
    QString offered;
    // A failed check in here returns from the lambda only, but `offered` then stays empty and the
    // comparison after the click fails. Rejecting closes the dialog without choosing a file.
    WhenModal([&offered](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QVERIFY(dialog != nullptr);
        offered = dialog->directory().absolutePath();
        dialog->reject();
    });
    page.Find<QPushButton>(button)->click();
    QCOMPARE(offered, mHome.Path(QStringLiteral("Documents")));
}

// `input` is the widget's object name, `name` the label text expected to be announced for it.
void CombinationsPageTest::inputsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("name");
    QTest::newRow("target") << "target"
                            << "Target";
    QTest::newRow("parts") << "parts"
                           << "Parts from";
    QTest::newRow("most") << "most"
                          << "At most";
    QTest::newRow("stock") << "stock"
                           << "Stock list";
}

void CombinationsPageTest::inputsAreNamedByTheirLabels() {
    QFETCH(QString, input);
    QFETCH(QString, name);
    const OpenPage page;
    page.Choose(kMyStock, 3);
    // Looked up as a plain QWidget because the four inputs are of different widget types.
    auto* widget = page.page->findChild<QWidget*>(input);
    QVERIFY(widget != nullptr);
    QCOMPARE(AnnouncedLabel(widget), name);
}

}  // namespace zorvane::workbench

// Creates the QApplication that widgets and the clipboard need, then runs the private slots. The
// moc include below is required because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(zorvane::workbench::CombinationsPageTest)
#include "combinations_page_test.moc"

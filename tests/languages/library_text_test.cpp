/*
 * Checks LibraryText, which turns finished English sentences into the installed language by
 * matching them against patterns such as "%1 to %2". One test runs without a translator and
 * expects every known text back unchanged. The other installs FakeTranslator around a single call
 * for each data row and compares the German result.
 */
#include <QCoreApplication>
#include <QHash>
#include <QRegularExpression>
#include <QTest>
#include <QTranslator>

#include "library_text.h"
#include "library_texts.h"

namespace {

// A few translations of the libraries' texts, as a translation file would give them.
class FakeTranslator final : public QTranslator {
  public:
    // QTranslator calls itself empty until a file is loaded; this one answers from a table
    // instead.
    [[nodiscard]] bool isEmpty() const override { return false; }

    [[nodiscard]] QString translate(const char* context, const char* source,
                                    const char* /*disambiguation*/, int /*n*/) const override {
        if (QByteArray(context) != "Library") {
            // An empty QString tells Qt that there is no translation, as does a text missing from
            // the table below.
            return {};
        }
        return kTexts.value(QString::fromUtf8(source));
    }

  private:
    // Keys are case sensitive, hence both "yellow" and "Yellow". Patterns that translate to
    // themselves, such as "%1-%2", still matter: they let the parts between the signs be
    // translated.
    const QHash<QString, QString> kTexts = {
        {"black", "schwarz"},
        {"yellow", "gelb"},
        {"pink", "rosa"},
        {"Yellow", "Gelb"},
        {"Violet", "Violett"},
        {"Red", "Rot"},
        {"%1-%2", "%1-%2"},
        {"%1 to %2", "von %1 bis %2"},
        {"%1, %2", "%1, %2"},
        {"%1: %2", "%1: %2"},
        {"Band %1 is %2, which stands for no digit.", "Ring %1 ist %2 und steht für keine Ziffer."},
        {"%1 could be mega or milli: write %2M for megohm or %2 mΩ for milliohm.",
         "%1 kann Mega oder Milli sein: %2M für Megaohm, %2 mΩ für Milliohm."},
        {"Line %1 of the stock list, %2, is not a resistance above zero.",
         "%2 in Zeile %1 der Vorratsliste ist kein Widerstand über null."},
    };
};

}  // namespace

class LibraryTextTest : public QObject {
    Q_OBJECT

  private slots:
    void everyTextStaysEnglishWithoutTranslation();
    void translatesWholeAndThroughPatterns_data();
    void translatesWholeAndThroughPatterns();
};

void LibraryTextTest::everyTextStaysEnglishWithoutTranslation() {
    // The changing parts filled in as the libraries would: values, colour words, sentences.
    const QStringList parts = {"4K7",
                               "yellow",
                               "3 bands",
                               "Band 1 is red, which stands for no "
                               "digit.",
                               "“4x7”",
                               "10 %1"};
    // Covers the libraries' whole list of texts, so a newly added one is tested without a change
    // here.
    for (const char* source : zorvane::LibraryTexts()) {
        QString english = QString::fromUtf8(source);
        for (int number = 1; number <= 5; ++number) {
            // In "%%1" the first percent sign stays and arg fills in the rest, so number 2 gives
            // "%2", which is replaced by the second part.
            english.replace(QStringLiteral("%%1").arg(number), parts.at(number - 1));
        }
        QCOMPARE(zorvane::LibraryText(english), english);
    }
}

void LibraryTextTest::translatesWholeAndThroughPatterns_data() {
    // The column names and types must match the QFETCH calls in the test itself.
    QTest::addColumn<QString>("english");
    QTest::addColumn<QString>("shown");
    QTest::newRow("word") << "yellow"
                          << "gelb";
    QTest::newRow("unknown sentence") << "Something new."
                                      << "Something new.";
    // The colour inside the sentence is translated too: pink becomes rosa, while the 2 stays.
    QTest::newRow("parts translated") << "Band 2 is pink, which stands for no digit."
                                      << "Ring 2 ist rosa und steht für keine Ziffer.";
    // The blanks beside the hyphens and at the start survive, and Gold stays because the table has
    // no entry for it.
    QTest::newRow("blanks around parts kept") << " Yellow - Violet - Red - Gold"
                                              << " Gelb - Violett - Rot - Gold";
    QTest::newRow("parts reordered") << "4.465 kΩ to 4.935 kΩ"
                                     << "von 4.465 kΩ bis 4.935 kΩ";
    // The pattern uses %2 twice, and both places hold 1, so it matches.
    QTest::newRow("part named twice")
        << "“1m” could be mega or milli: write 1M for megohm or 1 mΩ for milliohm."
        << "“1m” kann Mega oder Milli sein: 1M für Megaohm, 1 mΩ für Milliohm.";
    // Here the two places hold 1 and 2, so the pattern does not apply and the sentence stays
    // English.
    QTest::newRow("part named twice must be the same")
        << "“1m” could be mega or milli: write 1M for megohm or 2 mΩ for milliohm."
        << "“1m” could be mega or milli: write 1M for megohm or 2 mΩ for milliohm.";
    // The German puts %2 first. Its own "%1" must stay as text: filling the pattern one number
    // after the other could turn “50%1” into “503”.
    QTest::newRow("part holding a placeholder")
        << "Line 3 of the stock list, “50%1”, is not a resistance above zero."
        << "“50%1” in Zeile 3 der Vorratsliste ist kein Widerstand über null.";
    // The comma would also fit "%1, %2", but neither half has a translation. Splitting at the
    // colon leaves a sentence that does.
    QTest::newRow("list tried only where it makes something")
        << "4K7: Band 1 is pink, which stands for no digit."
        << "4K7: Ring 1 ist rosa und steht für keine Ziffer.";
}

void LibraryTextTest::translatesWholeAndThroughPatterns() {
    QFETCH(QString, english);
    QFETCH(QString, shown);
    FakeTranslator translator;
    QCoreApplication::installTranslator(&translator);
    const QString translated = zorvane::LibraryText(english.toStdString());
    // Done before the comparison, because a failing QCOMPARE returns from the function at once.
    QCoreApplication::removeTranslator(&translator);
    QCOMPARE(translated, shown);
}

// Supplies the QCoreApplication that installing a translator needs, without a graphical interface.
QTEST_GUILESS_MAIN(LibraryTextTest)
#include "library_text_test.moc"

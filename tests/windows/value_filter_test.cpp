/*
 * Checks the filter that reduces text to the characters of the resistor notation: the digits and
 * capital R, K and M. One test tries the single-character rule on all 256 byte values, the other
 * runs whole strings through the filter and expects the kept characters in their old order.
 */
#include <QTest>
#include <string>

#include "value_filter.h"

class ValueFilterTest : public QObject {
    Q_OBJECT

  private slots:
    void allowsExactlyTheNotationCharacters();
    void filterValue_data();
    void filterValue();
};

void ValueFilterTest::allowsExactlyTheNotationCharacters() {
    // Starting at -128 covers the bytes above 127 where char is signed; where it is unsigned the
    // cast wraps them to 128 to 255.
    for (int code = -128; code < 128; ++code) {
        const char ch = static_cast<char>(code);
        const bool expected = (ch >= '0' && ch <= '9') || ch == 'R' || ch == 'K' || ch == 'M';
        QVERIFY2(zorvane::AllowedChar(ch) == expected, qPrintable(QString::number(code)));
    }
}

void ValueFilterTest::filterValue_data() {
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("all kept") << QByteArray("4K7") << QByteArray("4K7");
    QTest::newRow("point and blank dropped") << QByteArray("1.2 M") << QByteArray("12M");
    QTest::newRow("lower case dropped") << QByteArray("4k7") << QByteArray("47");
    QTest::newRow("other letters dropped") << QByteArray("R4ABCX7Z") << QByteArray("R47");
    QTest::newRow("nothing kept") << QByteArray(".,; -+") << QByteArray();
    QTest::newRow("order kept") << QByteArray("M,K.R9 0") << QByteArray("MKR90");
    // The length of 3 is given because the constructor would otherwise stop at the zero byte. The
    // literal is split because "\02" would be read as one octal escape.
    QTest::newRow("embedded zero byte") << QByteArray(
                                               "1\0"
                                               "2",
                                               3)
                                        << QByteArray("12");
    // Split so that the 2 is not taken as a further hex digit of the escape before it.
    QTest::newRow("8-bit characters dropped") << QByteArray(
                                                     "1\xC9\xB5"
                                                     "2")
                                              << QByteArray("12");
}

void ValueFilterTest::filterValue() {
    QFETCH(QByteArray, text);
    QFETCH(QByteArray, expected);

    const std::string result =
        zorvane::FilterValue({text.constData(), static_cast<std::size_t>(text.size())});
    QCOMPARE(QByteArray::fromStdString(result), expected);
}

QTEST_MAIN(ValueFilterTest)
#include "value_filter_test.moc"

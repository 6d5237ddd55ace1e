/*
 * Checks the About box without user input: its wording, its layout and its background colour. Each
 * test makes a fresh box and finds the child widgets by object name, so renaming Label1 or BitBtn1
 * breaks these tests.
 */
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "about_box.h"

using zorvane::AboutBox;

class AboutBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void sentenceNamesProgramAuthorAndOffer();
    void sentenceFitsItsLabel();
    void backgroundIsPainted();
};

void AboutBoxTest::sentenceNamesProgramAuthorAndOffer() {
    AboutBox about;
    QCOMPARE(about.windowTitle(), QStringLiteral("About"));
    const QString text = about.findChild<QLabel*>(QStringLiteral("Label1"))->text();
    QVERIFY(text.contains(QStringLiteral("Zorvane")));
    QVERIFY(text.contains(QStringLiteral("the Zorvane developers")));
    QVERIFY(text.contains(QStringLiteral("free of charge")));
    QVERIFY(text.contains(QStringLiteral("members and prospective members")));
    QVERIFY(text.contains(QStringLiteral("club")));
    // One full stop, at the very end, keeps the text a single sentence; a version number with a
    // dot would fail here.
    QCOMPARE(text.count(QLatin1Char('.')), 1);
    QVERIFY(text.endsWith(QLatin1Char('.')));
}

void AboutBoxTest::sentenceFitsItsLabel() {
    AboutBox about;
    const auto* label = about.findChild<QLabel*>(QStringLiteral("Label1"));
    QCOMPARE(label->geometry(), QRect(15, 4, 187, 114));
    QVERIFY(label->wordWrap());
    // Height of the text once wrapped at 187 pixels; above 114 its last line would be cut off.
    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
             qPrintable(QString::number(label->heightForWidth(label->width()))));
    // The close button below it is not covered.
    const auto* close = about.findChild<QPushButton*>(QStringLiteral("BitBtn1"));
    // The label ends at 4 + 114 = 118, ten pixels above the button's top.
    QCOMPARE(close->geometry(), QRect(64, 128, 89, 33));
}

void AboutBoxTest::backgroundIsPainted() {
    AboutBox about;
    QCOMPARE(about.size(), QSize(221, 168));
    // grab() renders the box without showing it. Both points lie two pixels in from opposite
    // corners, clear of the label and button.
    const QImage image = about.grab().toImage();
    QCOMPARE(image.pixelColor(2, 2), QColor(0x80, 0xFF, 0xFF));
    QCOMPARE(image.pixelColor(218, 165), QColor(0x80, 0xFF, 0xFF));
}

QTEST_MAIN(AboutBoxTest)
#include "about_box_test.moc"

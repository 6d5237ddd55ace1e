// Installed families go first, and asking for them first draws the same glyphs as leaving the
// missing family to the system's substitution did.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QTest>

#include "font_families.h"

namespace zorvane {

namespace {

// The tests rely on no installed family having this name or the next one.
const QString kMissing = QStringLiteral("No Such Family Zq");
const QString kAlsoMissing = QStringLiteral("Nor This One Zq");

// Draws one fixed line of text, centred in black on white, with the given family list. Two calls
// that differ only in their families give equal images when the same glyphs end up at the same
// places, so comparing images stands in for comparing fonts.
QImage Drawn(const QStringList& families, int pixelSize, bool bold, bool italic) {
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setItalic(italic);
    QImage image(260, 40, QImage::Format_RGB32);
    // A new QImage holds undefined pixels. Without the fill, two equal drawings could still
    // compare as different.
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Zorvane 4K7 Tolerance 5%"));
    return image;
}

}  // namespace

class FontFamiliesTest : public QObject {
    Q_OBJECT

  private slots:
    void installedFamiliesGoFirst_data() {
        // Takes whatever family the machine lists first, so the rows do not depend on a particular
        // font. With no fonts at all this would be an empty string, which is why the test itself
        // first checks that the list is not empty.
        const QString installed = QFontDatabase::families().value(0);
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("missing first")
            << QStringList{kMissing, installed} << QStringList{installed, kMissing};
        QTest::newRow("installed first")
            << QStringList{installed, kMissing} << QStringList{installed, kMissing};
        // The installed family moves to the front and the two missing ones follow in the order
        // they were asked for.
        QTest::newRow("missing ones keep their order")
            << QStringList{kMissing, installed, kAlsoMissing}
            << QStringList{installed, kMissing, kAlsoMissing};
        // An installed family is recognised whatever its letter case, and it comes back in the
        // spelling that was asked for, not the one the system lists.
        QTest::newRow("letter case") << QStringList{kMissing, installed.toUpper()}
                                     << QStringList{installed.toUpper(), kMissing};
        QTest::newRow("none installed")
            << QStringList{kMissing, kAlsoMissing} << QStringList{kMissing, kAlsoMissing};
    }

    void installedFamiliesGoFirst() {
        QFETCH(QStringList, asked);
        QFETCH(QStringList, expected);
        QVERIFY(!QFontDatabase::families().isEmpty());
        QCOMPARE(InstalledFirst(asked), expected);
    }

    // What the windows asked for before, against the same list with installed families first.
    void sameGlyphsAsTheSubstitution_data() {
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("listed");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("italic");
        const QStringList arial{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")};
        const QStringList dialog{QStringLiteral("MS Sans Serif"),
                                 QStringLiteral("Liberation Sans")};
        // The old list names Arial alone and the new one adds Liberation Sans. The row holds only
        // where the system's own choice for Arial draws the same as the new list does.
        QTest::newRow("logo") << QStringList{QStringLiteral("Arial")} << arial << 25 << true
                              << false;
        // Both lists are the same here, so only the reordering by InstalledFirst could change the
        // glyphs.
        QTest::newRow("value panel") << dialog << dialog << 11 << true << false;
        QTest::newRow("value panel regular") << dialog << dialog << 11 << false << false;
    }

    void sameGlyphsAsTheSubstitution() {
        QFETCH(QStringList, before);
        QFETCH(QStringList, listed);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(bool, italic);
        // Only the new list goes through InstalledFirst. The old one is passed as it stands, which
        // leaves a missing family to the system.
        QCOMPARE(Drawn(InstalledFirst(listed), pixelSize, bold, italic),
                 Drawn(before, pixelSize, bold, italic));
    }
};

}  // namespace zorvane

QTEST_MAIN(zorvane::FontFamiliesTest)
#include "font_families_test.moc"

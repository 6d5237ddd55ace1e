// The program's style gives the very icons of the style it wraps, and reads the ones every
// start-up needs without loading an image plugin.

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>
#include <memory>

#include "built_in_icon_style.h"

using zorvane::BuiltInIconStyle;

// Makes the enum known to QVariant, which the test data column and QFETCH below need.
Q_DECLARE_METATYPE(QStyle::StandardPixmap)

class BuiltInIconStyleTest : public QObject {
    Q_OBJECT

  private slots:
    // First, before anything else in this process reads a picture.
    void startUpIconsLoadNoImagePlugin();
    void sameIconsAsTheWrappedStyle_data();
    void sameIconsAsTheWrappedStyle();
};

// Qt Test runs the slots in the order they are declared, and a loaded plugin usually stays mapped.
// An icon read by an earlier test could therefore make this one fail.
void BuiltInIconStyleTest::startUpIconsLoadNoImagePlugin() {
    QApplication::setStyle(new BuiltInIconStyle(QStyleFactory::create(QStringLiteral("Fusion"))));
    QMainWindow window;
    window.menuBar()->addMenu(QStringLiteral("Options"));
    // The icon comes from the window's style, which is the application style set above, so it
    // takes the path under test.
    auto* close = new QPushButton(window.style()->standardIcon(QStyle::SP_DialogCloseButton),
                                  QStringLiteral("&Close"), &window);
    window.setCentralWidget(close);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Grabbing paints the button and its icon, so a picture that is loaded lazily has been read
    // before the check below.
    QVERIFY(!close->grab().isNull());

    // On Linux this lists the files mapped into the process. Qt keeps its image plugins in a
    // folder named imageformats, so a loaded one shows by its path.
    QFile maps(QStringLiteral("/proc/self/maps"));
    QVERIFY(maps.open(QIODevice::ReadOnly));
    QVERIFY2(!maps.readAll().contains("/imageformats/"), "an image plugin was loaded");
}

void BuiltInIconStyleTest::sameIconsAsTheWrappedStyle_data() {
    QTest::addColumn<QString>("style");
    QTest::addColumn<QStyle::StandardPixmap>("pixmap");
    QTest::addColumn<bool>("rightToLeft");
    // Two wrapped styles, so that icons fitted to one of them alone would be noticed.
    for (const char* style : {"Fusion", "Windows"}) {
        QTest::addRow("%s close", style)
            << QString::fromLatin1(style) << QStyle::SP_DialogCloseButton << false;
        QTest::addRow("%s menu bar overflow", style)
            << QString::fromLatin1(style) << QStyle::SP_ToolBarHorizontalExtensionButton << false;
        // The overflow arrow depends on the layout direction, which reaches the style through the
        // option.
        QTest::addRow("%s menu bar overflow right to left", style)
            << QString::fromLatin1(style) << QStyle::SP_ToolBarHorizontalExtensionButton << true;
        // Neither the close button nor the overflow arrow: other icons must come out unchanged
        // too.
        QTest::addRow("%s another icon", style)
            << QString::fromLatin1(style) << QStyle::SP_MessageBoxCritical << false;
    }
}

void BuiltInIconStyleTest::sameIconsAsTheWrappedStyle() {
    QFETCH(QString, style);
    QFETCH(QStyle::StandardPixmap, pixmap);
    QFETCH(bool, rightToLeft);
    const std::unique_ptr<QStyle> plain(QStyleFactory::create(style));
    // The wrapper gets a style instance of its own, so the plain one stays an independent
    // reference.
    const BuiltInIconStyle wrapping(QStyleFactory::create(style));
    QStyleOption option;
    option.direction = rightToLeft ? Qt::RightToLeft : Qt::LeftToRight;

    const QIcon ours = wrapping.standardIcon(pixmap, &option, nullptr);
    const QIcon theirs = plain->standardIcon(pixmap, &option, nullptr);
    QCOMPARE(ours.availableSizes(), theirs.availableSizes());
    // The sizes go from small to large, so scaling is compared as well as the stored pictures.
    for (const int size : {8, 16, 18, 24, 32, 64, 128}) {
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active}) {
            const QSize asked(size, size);
            // An icon may be smaller than the size asked for, so the size given is compared before
            // the pixels.
            QCOMPARE(ours.actualSize(asked, mode), theirs.actualSize(asked, mode));
            QCOMPARE(ours.pixmap(asked, mode).toImage(), theirs.pixmap(asked, mode).toImage());
        }
    }
}

QTEST_MAIN(BuiltInIconStyleTest)
#include "built_in_icon_style_test.moc"

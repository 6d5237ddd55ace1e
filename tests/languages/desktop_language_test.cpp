// The language the desktop's settings choose, one CTest registration per setting: the test
// is told by ZORVANE_EXPECTED_BLACK how the colour black must read after the choice.

#include <QTest>

#include "library_text.h"
#include "translations.h"

class DesktopLanguageTest : public QObject {
    Q_OBJECT

  private slots:
    void theDesktopsLanguageIsSpoken();
};

void DesktopLanguageTest::theDesktopsLanguageIsSpoken() {
    zorvane::InstallDesktopLanguage();
    QCOMPARE(zorvane::LibraryText(QStringLiteral("black")),
             qEnvironmentVariable("ZORVANE_EXPECTED_BLACK"));
}

QTEST_GUILESS_MAIN(DesktopLanguageTest)
#include "desktop_language_test.moc"

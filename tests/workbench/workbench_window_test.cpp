// The Tools window: its list of pages, its look, and what it remembers between runs.

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStackedWidget>
#include <QtTest>
#include <memory>

#include "temporary_settings.h"
#include "typing.h"
#include "workbench_window.h"

namespace zorvane::workbench {

class WorkbenchWindowTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void listsEveryPageWithIconAndName();
    void isAModelessResizableWindowOfItsOwn();
    void choosingInTheListTurnsThePage();
    void remembersEachPagesInputsAndThePage_data();
    void remembersEachPagesInputsAndThePage();
    void remembersSizeAndPlace();
    void keepsItsSettingsInTheUsersConfigFile();

  private:
    [[nodiscard]] std::unique_ptr<WorkbenchWindow> Opened() const {
        auto window = std::make_unique<WorkbenchWindow>();
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            return nullptr;
        }
        return window;
    }

    TemporarySettings mSettings;
};

void WorkbenchWindowTest::init() {
    TemporarySettings::Clear();
}

void WorkbenchWindowTest::listsEveryPageWithIconAndName() {
    const auto window = Opened();
    QVERIFY(window);
    const auto* list = window->findChild<QListWidget*>(QStringLiteral("PageList"));
    QVERIFY(list != nullptr);
    QStringList names;
    for (int row = 0; row < list->count(); ++row) {
        names << list->item(row)->text();
        // Every icon is drawn: it has pixels that are not transparent.
        const QImage icon = list->item(row)->icon().pixmap(32, 32).toImage();
        int drawn = 0;
        for (int y = 0; y < icon.height(); ++y) {
            for (int x = 0; x < icon.width(); ++x) {
                drawn += qAlpha(icon.pixel(x, y)) > 0 ? 1 : 0;
            }
        }
        QVERIFY2(drawn > 40, qPrintable(names.last()));
    }
    QCOMPARE(names, (QStringList{"Colour Code", "SMD Marking", "Nearest Value", "Combinations",
                                 "Divider", "Drawer Labels", "Read a Photo"}));
}

void WorkbenchWindowTest::isAModelessResizableWindowOfItsOwn() {
    const auto window = Opened();
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QStringLiteral("Zorvane Tools"));
    QVERIFY(window->isWindow());
    QCOMPARE(window->windowModality(), Qt::NonModal);
    QVERIFY(window->minimumWidth() < window->maximumWidth());
    QVERIFY(window->minimumHeight() < window->maximumHeight());
    const QSize before = window->size();
    window->resize(before + QSize(120, 90));
    QTRY_COMPARE(window->size(), before + QSize(120, 90));
}

void WorkbenchWindowTest::choosingInTheListTurnsThePage() {
    const auto window = Opened();
    QVERIFY(window);
    auto* list = window->findChild<QListWidget*>(QStringLiteral("PageList"));
    const auto* pages = window->findChild<QStackedWidget*>();
    const QStringList keys = {"code", "smd", "nearest"};
    for (int row = static_cast<int>(keys.size()) - 1; row >= 0; --row) {
        list->setCurrentRow(row);
        QCOMPARE(pages->currentWidget()->objectName(), keys[row]);
        QCOMPARE(window->CurrentPage(), keys[row]);
    }
    window->ShowPage(QStringLiteral("nearest"));
    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(pages->currentWidget()->objectName(), QStringLiteral("nearest"));
}

void WorkbenchWindowTest::remembersEachPagesInputsAndThePage_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("answer");  // a text typed, or a choice's text or a radio's name
    QTest::newRow("code value") << "code"
                                << "value"
                                << "2.2 MΩ";
    QTest::newRow("code bands") << "code"
                                << "bands"
                                << "5";
    QTest::newRow("code tolerance") << "code"
                                    << "tolerance"
                                    << "±0.25%";
    QTest::newRow("code coefficient") << "code"
                                      << "coefficient"
                                      << "15 ppm/K";
    QTest::newRow("code body") << "code"
                               << "blue"
                               << "checked";
    QTest::newRow("smd marking") << "smd"
                                 << "marking"
                                 << "01C";
    QTest::newRow("smd value") << "smd"
                               << "value"
                               << "4.99k";
    QTest::newRow("nearest value") << "nearest"
                                   << "value"
                                   << "1234";
    QTest::newRow("nearest series") << "nearest"
                                    << "series"
                                    << "E96";
}

void WorkbenchWindowTest::remembersEachPagesInputsAndThePage() {
    QFETCH(QString, page);
    QFETCH(QString, input);
    QFETCH(QString, answer);
    const auto find = [&](const WorkbenchWindow& window) {
        return window.findChild<QWidget*>(page)->findChild<QWidget*>(input);
    };
    const auto answerOf = [](QWidget* widget) -> QString {
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            return edit->text();
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            return combo->currentText();
        }
        return qobject_cast<QRadioButton*>(widget)->isChecked() ? QStringLiteral("checked")
                                                                : QString();
    };
    {
        const auto window = Opened();
        QVERIFY(window);
        window->ShowPage(page);
        QWidget* widget = find(*window);
        QVERIFY(widget != nullptr);
        QVERIFY(answerOf(widget) != answer);
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            Retype(edit, answer);
        } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            const int index = combo->findText(answer);
            QVERIFY(index >= 0);
            combo->setCurrentIndex(index);
        } else {
            QTest::mouseClick(widget, Qt::LeftButton);
        }
        QCOMPARE(answerOf(widget), answer);
    }
    const auto again = Opened();
    QVERIFY(again);
    QCOMPARE(again->CurrentPage(), page);
    QCOMPARE(answerOf(find(*again)), answer);
}

void WorkbenchWindowTest::remembersSizeAndPlace() {
    QRect geometry;
    {
        const auto window = Opened();
        QVERIFY(window);
        window->setGeometry(QRect(window->pos() + QPoint(37, 21), QSize(911, 633)));
        QTRY_COMPARE(window->size(), QSize(911, 633));
        geometry = window->geometry();
    }
    const auto again = Opened();
    QVERIFY(again);
    QCOMPARE(again->geometry(), geometry);
}

void WorkbenchWindowTest::keepsItsSettingsInTheUsersConfigFile() {
    {
        const auto window = Opened();
        QVERIFY(window);
        window->ShowPage(QStringLiteral("smd"));
    }
    QFile file(mSettings.File());
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(mSettings.File()));
    QVERIFY(file.readAll().contains("page=smd"));
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::WorkbenchWindowTest)
#include "workbench_window_test.moc"

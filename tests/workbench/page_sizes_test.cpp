// Every page of the Tools window in a small window, at the screen scale the test is registered
// with (1 and 2): each text shown fits its widget, glyphs whole, the page needs no sideways
// scrolling, and each button can be brought into the window. The window keeps the size it is
// given whatever a page shows.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTextDocument>
#include <QtTest>
#include <memory>

#include "temporary_settings.h"
#include "workbench_page.h"
#include "workbench_window.h"

namespace zorvane::workbench {

namespace {

// A search of four parts from E24 in a debug build on a busy machine.
constexpr int kLongestSearchMs = 60000;

// The text as the widget shows it: without the "&" that marks an access letter.
[[nodiscard]] QString Shown(QString text) {
    // "&&" stands for a real "&", so it is set aside as \x01 while the single ones are removed.
    // "R&&D &list" becomes "R\x01D &list", then "R\x01D list", then "R&D list". Removing first
    // would lose the real one too.
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// Where the glyphs of `text` reach, left and right, in logical pixels from where it is drawn,
// as painted at the widget's own device pixel ratio: at a screen scale a glyph may reach past the
// advance the layout gives it.
[[nodiscard]] std::pair<double, double> InkReach(const QWidget* widget, const QString& text) {
    const QFontMetrics metrics(widget->font());
    const double ratio = widget->devicePixelRatioF();
    // One line height of blank space on each side, so that ink reaching past the advance lands in
    // the image and is not cut off.
    const int margin = metrics.height();
    const QSize logical(metrics.horizontalAdvance(text) + 2 * margin, metrics.height());
    // The image is sized in device pixels, 100 logical pixels being 200 at a ratio of 2. With the
    // ratio set on it, the painter still works in logical coordinates.
    QImage image((QSizeF(logical) * ratio).toSize(), QImage::Format_ARGB32);
    image.setDevicePixelRatio(ratio);
    // A new QImage holds uninitialised memory, and the scan below takes whatever is not nearly
    // white for ink.
    image.fill(Qt::white);
    {
        // The block ends the painter before the pixels are read.
        QPainter painter(&image);
        painter.setFont(widget->font());
        painter.setPen(Qt::black);
        painter.drawText(QPointF(margin, metrics.ascent()), text);
    }
    // The bounds start inside out, so the first inked pixel sets both, and a `right` still at -1
    // means that nothing was painted.
    int left = image.width();
    int right = -1;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The limit of 250 out of 255 counts the pale edge pixels of smoothed glyphs, but not
            // a trace next to white.
            if (qGray(image.pixel(x, y)) < 250) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    // An empty or blank text has no ink, and the starting bounds must not be reported as a reach.
    if (right < 0) {
        return {0.0, 0.0};
    }
    // Back to logical pixels, measured from where the text starts. At ratio 2 and margin 16, ink
    // in columns 30 to 131 gives 30 / 2 - 16 = -1 and 132 / 2 - 16 = 50. The 1 added takes in the
    // last column's own width.
    return {left / ratio - margin, (right + 1) / ratio - margin};
}

// Why a label's text does not fit it; empty when it does.
[[nodiscard]] QString LabelMisfit(const QLabel* label) {
    const QSize size = label->size();
    const QSize least = label->minimumSizeHint();
    if (size.width() < least.width() || size.height() < least.height()) {
        return QStringLiteral("%1 wide, needs %2").arg(size.width()).arg(least.width());
    }
    // Wrapped text adapts to the width, so only the height its lines need at that width can be too
    // much. It returns here because InkReach paints a single line.
    if (label->wordWrap()) {
        return label->heightForWidth(size.width()) > size.height()
                   ? QStringLiteral("too short for its lines")
                   : QString();
    }
    // Rich text is held to its minimum size alone: measured as below, its markup would count as
    // glyphs.
    if (label->textFormat() == Qt::RichText || Qt::mightBeRichText(label->text())) {
        return {};
    }
    // The glyphs may use the label's margins, not pass its edges.
    const QString text = Shown(label->text());
    const QRect contents = label->contentsRect();
    const int advance = label->fontMetrics().horizontalAdvance(text);
    // Places the text as the label aligns it. A text 60 wide, aligned right in contents 100 wide
    // that start at 4, starts at 44.
    const QRect drawn = QStyle::alignedRect(label->layoutDirection(), label->alignment(),
                                            QSize(advance, contents.height()), contents);
    const auto [left, right] = InkReach(label, text);
    // InkReach counts from the start of the text, so that start is added to get label coordinates.
    // The 0.01 absorbs rounding in the division by the pixel ratio.
    if (drawn.left() + left < -0.01 || drawn.left() + right > label->width() + 0.01) {
        return QStringLiteral("glyphs reach %1 to %2 of %3")
            .arg(drawn.left() + left)
            .arg(drawn.left() + right)
            .arg(label->width());
    }
    return {};
}

// Only the width is compared; a button that is too low is not reported.
[[nodiscard]] QString ButtonMisfit(const QAbstractButton* button) {
    return button->width() < button->minimumSizeHint().width()
               ? QStringLiteral("%1 wide, needs %2")
                     .arg(button->width())
                     .arg(button->minimumSizeHint().width())
               : QString();
}

// A choice box shortens a text too long for it with "…".
[[nodiscard]] QString ComboMisfit(const QComboBox* combo) {
    // QComboBox keeps its own way of filling this option protected, so the parts that the style
    // needs to place the edit field are copied by hand.
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    option.currentText = combo->currentText();
    option.currentIcon = combo->itemIcon(combo->currentIndex());
    option.iconSize = combo->iconSize();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                       QStyle::SC_ComboBoxEditField, combo);
    // What is left for the text: a field 100 wide with an icon of 16 leaves 100 - 2 - 16 - 4 = 78,
    // and without an icon 98.
    int room = field.width() - 2;
    if (!option.currentIcon.isNull()) {
        room -= option.iconSize.width() + 4;
    }
    const int needs = combo->fontMetrics().horizontalAdvance(combo->currentText());
    return needs > room ? QStringLiteral("text %1 wide in %2").arg(needs).arg(room) : QString();
}

// Page, settings written before the window is made, and a label that is filled once the page
// shows its answer.
struct PageCase {
    // Serves both as the value of the setting tools/page and as the object name by which the page
    // is found in the window.
    QString page;
    QStringList settings;  // "key=value"
    QString ready;
};

}  // namespace

}  // namespace zorvane::workbench

// Lets PageCase travel in a test data column. The macro has to stand at global scope after the
// type is complete, which is why the namespace is closed and opened again around it.
Q_DECLARE_METATYPE(zorvane::workbench::PageCase)

namespace zorvane::workbench {

class PageSizesTest : public QObject {
    Q_OBJECT

  private slots:
    void init();
    void firstOpeningFitsTheScreen();
    void everythingFitsAndIsWithinReach_data();
    void everythingFitsAndIsWithinReach();

  private:
    TemporarySettings mSettings;
};

void PageSizesTest::init() {
    TemporarySettings::Clear();
}

// No size is given here and the settings are cleared first, so the window opens at the size it
// chooses itself.
void PageSizesTest::firstOpeningFitsTheScreen() {
    WorkbenchWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(window.width() <= screen.width() && window.height() <= screen.height(),
             qPrintable(QStringLiteral("%1x%2 on a screen of %3x%4")
                            .arg(window.width())
                            .arg(window.height())
                            .arg(screen.width())
                            .arg(screen.height())));
}

void PageSizesTest::everythingFitsAndIsWithinReach_data() {
    QTest::addColumn<PageCase>("input");
    QTest::addColumn<QSize>("size");
    const QList<std::pair<const char*, PageCase>> cases = {
        {"code", {"code", {}, "letters"}},
        {"code 6 bands",
         {"code", {"code/value=2M49", "code/bands=6", "code/coefficient=50"}, "letters"}},
        {"code refused", {"code", {"code/value=4K75", "code/bands=3"}, "message"}},
        {"smd", {"smd", {}, "reading"}},
        {"nearest", {"nearest", {}, "nearestValue"}},
        {"nearest E192",
         {"nearest", {"nearest/value=1K234", "nearest/series=E192"}, "nearestValue"}},
        {"combinations", {"combinations", {}, "resultsFor"}},
        {"combinations of four",
         {"combinations",
          {"combinations/target=1K234567", "combinations/parts=E12", "combinations/most=4"},
          "resultsFor"}},
        {"combinations from stock",
         {"combinations",
          {"combinations/parts=My stock", "combinations/stock=1K\n2K2"},
          "resultsFor"}},
        {"divider", {"divider", {}, "oneReached"}},
        {"divider E96", {"divider", {"divider/series=E96", "divider/ratio=0.3141"}, "twoReached"}},
        {"labels", {"labels", {}, "summary"}},
        {"labels from a list",
         {"labels", {"labels/source=Values list", "labels/values=4K7\n1M"}, "summary"}},
    };
    // Each case runs in both sizes: the first is the narrower one, the second the lower one.
    for (const QSize size : {QSize(640, 480), QSize(800, 450)}) {
        for (const auto& [name, input] : cases) {
            QTest::addRow("%s, %dx%d", name, size.width(), size.height()) << input << size;
        }
    }
}

void PageSizesTest::everythingFitsAndIsWithinReach() {
    QFETCH(PageCase, input);
    QFETCH(QSize, size);
    {
        // The block destroys the QSettings object, which writes out what is pending, before the
        // window is made.
        QSettings settings(QStringLiteral("zorvane"), QStringLiteral("Zorvane"));
        settings.setValue(QStringLiteral("tools/page"), input.page);
        for (const QString& setting : input.settings) {
            // Split at the first "=", so a value may itself contain one.
            const qsizetype equals = setting.indexOf(QLatin1Char('='));
            settings.setValue(setting.left(equals), setting.mid(equals + 1));
        }
    }
    WorkbenchWindow window;
    window.resize(size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* page = window.findChild<WorkbenchPage*>(input.page);
    QVERIFY(page != nullptr);
    auto* ready = page->findChild<QLabel*>(input.ready);
    QVERIFY2(ready != nullptr, qPrintable(input.ready));
    // The label's first text is the sign that the page has answered. The short wait after it lets
    // pending layout events run before anything is measured.
    QTRY_VERIFY_WITH_TIMEOUT(!ready->text().isEmpty(), kLongestSearchMs);
    QTest::qWait(50);

    // The page never makes the window grow.
    QCOMPARE(window.size(), size);
    // A scroll area's widget is a child of its viewport, and the viewport is a child of the area,
    // hence two steps up. The cast gives null if the page is not held that way.
    auto* area = qobject_cast<QScrollArea*>(page->parentWidget()->parentWidget());
    QVERIFY(area != nullptr);
    QVERIFY2(area->horizontalScrollBar()->maximum() == 0,
             qPrintable(QStringLiteral("the page is %1 wide in %2")
                            .arg(page->width())
                            .arg(area->viewport()->width())));

    QStringList misfits;
    // Misfits are gathered and reported together, so one run names every text that does not fit.
    // Widgets hidden within the page are passed over, as their size need not be up to date.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!widget->isVisibleTo(page)) {
            continue;
        }
        QString misfit;
        if (const auto* label = qobject_cast<QLabel*>(widget)) {
            misfit = label->text().isEmpty() ? QString() : LabelMisfit(label);
        } else if (const auto* button = qobject_cast<QAbstractButton*>(widget)) {
            misfit = ButtonMisfit(button);
        } else if (const auto* combo = qobject_cast<QComboBox*>(widget)) {
            misfit = ComboMisfit(combo);
        }
        if (!misfit.isEmpty()) {
            const auto* label = qobject_cast<QLabel*>(widget);
            const auto* button = qobject_cast<QAbstractButton*>(widget);
            const QString text = label != nullptr    ? label->text()
                                 : button != nullptr ? button->text()
                                                     : widget->objectName();
            misfits << QStringLiteral("'%1': %2").arg(text, misfit);
        }
    }
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(QStringLiteral("; "))));

    for (QAbstractButton* button : page->findChildren<QAbstractButton*>()) {
        if (!button->isVisibleTo(page)) {
            continue;
        }
        // Scrolls only as far as needed, with no margin. A button larger than the viewport
        // therefore still fails the check below, which wants the whole of it in view.
        area->ensureWidgetVisible(button, 0, 0);
        const QRect inWindow(button->mapTo(&window, QPoint(0, 0)), button->size());
        const QRect inView(button->mapTo(area->viewport(), QPoint(0, 0)), button->size());
        QVERIFY2(window.rect().contains(inWindow) && area->viewport()->rect().contains(inView),
                 qPrintable(Shown(button->text())));
    }
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::PageSizesTest)
#include "page_sizes_test.moc"

// The Combinations page while the user retypes the target of a four-part search over E192: the
// page is made as the Tools window makes it, and a target is typed key by key, ten times over,
// each keystroke while the search for the one before runs. A timer on the GUI thread records
// its own lateness all along. Prints two numbers of microseconds on one line: the longest stall
// of the event loop, and the time from the last keystroke to the rows of the last target.
//   zorvane_stall_probe KEY_INTERVAL_MS

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QSettings>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <string>

#include "combinations_page.h"

namespace {

// Targets no smaller network meets, so each search would run its whole four-part course.
const QStringList kTargets = {QStringLiteral("1234.567"), QStringLiteral("2345.671"),
                              QStringLiteral("3456.712"), QStringLiteral("4567.123"),
                              QStringLiteral("5671.234"), QStringLiteral("6712.345"),
                              QStringLiteral("7123.456"), QStringLiteral("8234.567"),
                              QStringLiteral("9345.671"), QStringLiteral("1456.712")};

constexpr int kTickMs = 1;
constexpr int kSettleMs = 500;

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int keyIntervalMs = argc > 1 ? std::max(1, std::stoi(argv[1])) : 40;
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    QSettings settings(QStringLiteral("zorvane"), QStringLiteral("Zorvane"));
    settings.setValue(QStringLiteral("combinations/target"), QString());
    settings.setValue(QStringLiteral("combinations/parts"), QStringLiteral("E192"));
    settings.setValue(QStringLiteral("combinations/most"), 4);
    zorvane::workbench::CombinationsPage page(settings, QStringLiteral("combinations"));
    page.show();
    auto* target = page.findChild<QLineEdit*>(QStringLiteral("target"));

    // The event loop's lateness: how much later than asked each tick comes.
    QElapsedTimer clock;
    clock.start();
    qint64 lastTick = clock.nsecsElapsed();
    qint64 worstStall = 0;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        worstStall = std::max(worstStall, now - lastTick - kTickMs * 1'000'000LL);
        lastTick = now;
    });
    ticks.start(kTickMs);

    // One keystroke per interval: a target is typed over the one before, key by key.
    QString typing;
    int round = 0;
    qint64 lastKey = 0;
    QTimer keys;
    QObject::connect(&keys, &QTimer::timeout, [&] {
        if (round == 0 && typing.isEmpty()) {
            // The window's first paint and its fonts are start-up, not typing.
            worstStall = 0;
        }
        if (typing.isEmpty()) {
            typing = kTargets[round++];
            target->selectAll();
        }
        target->insert(typing.left(1));
        typing.remove(0, 1);
        lastKey = clock.nsecsElapsed();
        if (typing.isEmpty() && round == kTargets.size()) {
            keys.stop();
        }
    });
    QObject::connect(&page, &zorvane::workbench::CombinationsPage::rowsShown, [&] {
        if (!keys.isActive()) {
            std::printf("%lld %lld\n", worstStall / 1000, (clock.nsecsElapsed() - lastKey) / 1000);
            application.quit();
        }
    });
    // Typing starts once the page is up and painted.
    QTimer::singleShot(kSettleMs, [&] { keys.start(keyIntervalMs); });
    return QApplication::exec();
}

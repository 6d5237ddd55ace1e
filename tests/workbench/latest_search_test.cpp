// The worker threads behind the pages' searches: a new search stops the one before it, and only
// the latest search's answer is shown.

#include <QSignalSpy>
#include <QtTest>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>

#include "latest_search.h"

namespace zorvane::workbench {

namespace {

using namespace std::chrono_literals;

// A search that runs until it is stopped or let go, and says how it ended.
struct HeldSearch {
    std::atomic<bool> release{false};
    std::atomic<bool> stopped{false};
    std::atomic<bool> ended{false};

    [[nodiscard]] LatestSearch::Work Work(bool* shown) {
        return [this, shown](const std::stop_token& stop) -> std::optional<LatestSearch::Showing> {
            const auto deadline = std::chrono::steady_clock::now() + 10s;
            while (!release && !stop.stop_requested() &&
                   std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(1ms);
            }
            stopped = stop.stop_requested();
            ended = true;
            if (stopped) {
                return std::nullopt;
            }
            return [shown] { *shown = true; };
        };
    }
};

}  // namespace

class LatestSearchTest : public QObject {
    Q_OBJECT

  private slots:
    void aNewSearchStopsTheOneBefore();
    void anAnswerThatComesAfterANewSearchIsDropped();
    void stopShowsNothingAndEndsBusy();
};

void LatestSearchTest::aNewSearchStopsTheOneBefore() {
    LatestSearch search;
    HeldSearch first;
    HeldSearch second;
    bool firstShown = false;
    bool secondShown = false;
    search.Start(first.Work(&firstShown));
    search.Start(second.Work(&secondShown));
    QTRY_VERIFY_WITH_TIMEOUT(first.ended.load(), 5000);
    QVERIFY(first.stopped);
    QVERIFY(search.Busy());
    second.release = true;
    QTRY_VERIFY_WITH_TIMEOUT(secondShown, 5000);
    QVERIFY(!firstShown);
    QVERIFY(!search.Busy());
}

void LatestSearchTest::anAnswerThatComesAfterANewSearchIsDropped() {
    LatestSearch search;
    bool oldShown = false;
    bool newShown = false;
    // The old search hands over a whole answer, though it was asked to stop: it finished first.
    search.Start([&oldShown](const std::stop_token&) -> std::optional<LatestSearch::Showing> {
        return [&oldShown] { oldShown = true; };
    });
    HeldSearch held;
    search.Start(held.Work(&newShown));
    QTest::qWait(50);
    QVERIFY(!oldShown);
    QVERIFY(search.Busy());
    held.release = true;
    QTRY_VERIFY_WITH_TIMEOUT(newShown, 5000);
    QVERIFY(!oldShown);
}

void LatestSearchTest::stopShowsNothingAndEndsBusy() {
    auto search = std::make_unique<LatestSearch>();
    const QSignalSpy busy(search.get(), &LatestSearch::busyChanged);
    HeldSearch held;
    bool shown = false;
    search->Start(held.Work(&shown));
    QCOMPARE(busy.count(), 1);
    QCOMPARE(busy.last().first().toBool(), true);
    search->Stop();
    QCOMPARE(busy.count(), 2);
    QCOMPARE(busy.last().first().toBool(), false);
    QVERIFY(!search->Busy());
    QTRY_VERIFY_WITH_TIMEOUT(held.ended.load(), 5000);
    QVERIFY(held.stopped);
    QTest::qWait(20);
    QVERIFY(!shown);
}

}  // namespace zorvane::workbench

QTEST_MAIN(zorvane::workbench::LatestSearchTest)
#include "latest_search_test.moc"

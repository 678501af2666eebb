/*
 * Checks the pause that the pacing keeps between dispatches, using a clock that moves only when a
 * test sets it. No test sleeps, so the limits can be checked to the nanosecond.
 */
#include "DispatchPacing.h"

#include <QTest>
#include <memory>

using namespace yoriyori;

namespace {

// The time the pacing reads, set by the test.
std::int64_t nowNs = 0;
std::int64_t testClock() { return nowNs; }

constexpr qint64 kMs = 1'000'000;

} // namespace

class DispatchPacingTest : public QObject {
    Q_OBJECT
private slots:
    void theFirstDispatchOfARunIsDueAtOnce();
    void theNextIsDueNineTimesTheLastOnesTimeLaterBetween5And100Ms_data();
    void theNextIsDueNineTimesTheLastOnesTimeLaterBetween5And100Ms();
};

void DispatchPacingTest::theFirstDispatchOfARunIsDueAtOnce()
{
    nowNs = 1000 * kMs;
    DispatchPacing pacing(testClock);
    QVERIFY(pacing.due());
    pacing.dispatched(50 * kMs);
    // The clock has not moved since the dispatch, so the pause is still running; restart() must
    // end it without any time passing.
    QVERIFY(!pacing.due());
    pacing.restart();
    QVERIFY(pacing.due());
}

void DispatchPacingTest::theNextIsDueNineTimesTheLastOnesTimeLaterBetween5And100Ms_data()
{
    QTest::addColumn<qint64>("took");
    QTest::addColumn<qint64>("pause");
    QTest::newRow("an instant") << qint64(0) << 5 * kMs;
    // Nine times 0.5 ms is 4.5 ms, which is raised to the lower limit of 5 ms.
    QTest::newRow("half a millisecond") << kMs / 2 << 5 * kMs;
    QTest::newRow("one millisecond") << kMs << 9 * kMs;
    QTest::newRow("ten milliseconds") << 10 * kMs << 90 * kMs;
    // Nine times 12 ms would be 108 ms, which is cut to the upper limit of 100 ms.
    QTest::newRow("twelve milliseconds") << 12 * kMs << 100 * kMs;
    QTest::newRow("a second") << 1000 * kMs << 100 * kMs;
}

void DispatchPacingTest::theNextIsDueNineTimesTheLastOnesTimeLaterBetween5And100Ms()
{
    QFETCH(qint64, took);
    QFETCH(qint64, pause);
    nowNs = 1000 * kMs;
    DispatchPacing pacing(testClock);
    pacing.dispatched(took);
    // One nanosecond short of the pause must not be due, and the pause itself must be: the limit
    // is inclusive.
    nowNs += pause - 1;
    QVERIFY(!pacing.due());
    nowNs += 1;
    QVERIFY(pacing.due());
}

std::unique_ptr<QObject> makeDispatchPacingTest() { return std::make_unique<DispatchPacingTest>(); }

#include "DispatchPacingTest.moc"

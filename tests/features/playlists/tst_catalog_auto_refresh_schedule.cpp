/*
 * Checks the arithmetic behind the automatic catalogue refresh and the one-shot timer's behaviour.
 * The time left is worked out from values passed in, the current time among them, so those cases
 * need no waiting; only the last test runs real timers on the event loop.
 */
#include "core/utils/one_shot_timer.h"
#include "features/playlists/presentation/widgets/catalog_auto_refresh.h"

#include <QTest>

using namespace std::chrono_literals;

// The schedule's arithmetic: which intervals exist and when the next run falls due.
class TestCatalogAutoRefreshSchedule : public QObject {
    Q_OBJECT

private slots:
    // Listed intervals map to themselves and negative ones to 0. Anything else becomes 720, not
    // the nearest choice: both 1 and 100000 end there.
    void normalizeSelection_data()
    {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("expected");
        for (int choice : catalogAutoRefreshChoices) {
            QTest::addRow("choice %d", choice) << choice << choice;
        }
        QTest::newRow("negative") << -5 << 0;
        QTest::newRow("not listed") << 30 << 720;
        QTest::newRow("one minute") << 1 << 720;
        QTest::newRow("beyond three days") << 100000 << 720;
    }
    void normalizeSelection()
    {
        QFETCH(int, minutes);
        QFETCH(int, expected);
        QCOMPARE(normalizeCatalogAutoRefreshSelection(minutes), expected);
    }

    // 720 minutes are 12 hours, so a run one hour ago leaves 11 hours. With no earlier run the
    // refresh is due now, at 0 ms. An overdue run gives a negative time, not zero, while nullopt
    // means that nothing is scheduled.
    void timeLeft()
    {
        const QDateTime now = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000);
        QCOMPARE(catalogAutoRefreshTimeLeft(0, true, now, now), std::nullopt);
        QCOMPARE(catalogAutoRefreshTimeLeft(720, false, now, now), std::nullopt);
        QCOMPARE(catalogAutoRefreshTimeLeft(720, true, std::nullopt, now), std::optional(0ms));
        QCOMPARE(catalogAutoRefreshTimeLeft(720, true, now.addSecs(-3600), now),
            std::optional<std::chrono::milliseconds>(11h));
        // Overdue by an hour.
        QCOMPARE(catalogAutoRefreshTimeLeft(720, true, now.addSecs(-13 * 3600), now),
            std::optional<std::chrono::milliseconds>(-1h));
    }

    void timerDelaysAreHeldToTheEventLoopRange()
    {
        QCOMPARE(OneShotTimer::clampToRange(-5s), 0ms);
        QCOMPARE(OneShotTimer::clampToRange(72h), 72h);
        // A year is 31,536,000,000 ms, more than a signed 32-bit count of milliseconds can hold,
        // so the delay is cut to the largest such value.
        QCOMPARE(OneShotTimer::clampToRange(24h * 365), std::chrono::milliseconds(2147483647));
    }

    void eventLoopTimerFiresOnceAndCanBeStopped()
    {
        auto timer = OneShotTimer::create();
        int fired = 0;
        timer->start(1ms, [&] { ++fired; });
        QVERIFY(timer->isActive());
        QTRY_COMPARE(fired, 1);
        QVERIFY(!timer->isActive());

        // The single stop() must leave neither callback pending. The 20 ms wait outlasts both
        // delays, so a survivor would lift the count above 1.
        timer->start(1ms, [&] { ++fired; });
        timer->start(5ms, [&] { fired += 10; });
        timer->stop();
        QTest::qWait(20);
        QCOMPARE(fired, 1);
    }
};

QTEST_GUILESS_MAIN(TestCatalogAutoRefreshSchedule)
#include "tst_catalog_auto_refresh_schedule.moc"

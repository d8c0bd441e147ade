// The player session over a fake engine and a recording cloud, with short timings.

#include "features/player/data/video_player_service.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/recording_playback_sync.h"
#include "support/await.h"
#include "support/test_clock.h"

#include <QTest>
#include <memory>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Microseconds = PlaybackEngine::Microseconds;

namespace {

const QString kUrl = QStringLiteral("https://cdn.example/movie/7.mp4");

// Only the progress interval is left too long to elapse in a test. With it at one hour no periodic
// report fires, so the report counts below come from dispose or from the end of the media alone.
VideoPlayerService::Timings quickTimings()
{
    VideoPlayerService::Timings timings;
    timings.progressInterval = 1h; // tests that want ticks shorten it
    // Measured on the clock the test drives, so five seconds cost no real waiting:
    // raisesTheNotifierAtMostOncePerInterval steps to 4999 ms and then to 5000 ms.
    timings.notifyThrottle = 5s;
    timings.outcomePoll = 20ms;
    timings.playingSettle = 40ms;
    return timings;
}

// Only an engine error or the time-out decides.
VideoPlayerService::Timings decidedByErrorOrTimeOut()
{
    // Starts from the quick timings and pushes poll and settle to an hour, far past the 2 s the
    // tests wait for an answer. An outcome that arrives in time therefore cannot have come from a
    // poll.
    auto timings = quickTimings();
    timings.outcomePoll = 1h;
    timings.playingSettle = 1h;
    return timings;
}

} // namespace

class VideoPlayerServiceTest : public QObject {
    Q_OBJECT

private:
    FakePlaybackEngineFactory m_engines;
    // Both outlive every session, as the app's do: a last report may still be in flight.
    RecordingPlaybackSync m_sync;
    // The object stays the same for the whole run, so init() moves it back to a fresh clock's
    // time.
    TestClock m_clock;
    int m_raises = 0;

    // The counter belongs to the test object, not to the session, so a raise that arrives after
    // the session is destroyed still has somewhere to land. The report case of
    // survivesItsPageClosingMidAwait depends on that.
    std::unique_ptr<VideoPlayerService> makeSession(VideoPlayerService::Timings timings = quickTimings())
    {
        return std::make_unique<VideoPlayerService>(
            m_engines, m_sync, [this] { ++m_raises; }, m_clock, timings);
    }

    // Runs initialize to its end and returns its answer, with m7 and movie as the identity the
    // expectations below repeat. The default position of zero counts as given, so no saved
    // position is looked up; pass nullopt to make the session ask m_sync.
    bool start(VideoPlayerService& session, std::optional<Microseconds> startPosition = 0us,
        std::optional<QString> seriesId = std::nullopt)
    {
        return await(session.initialize(kUrl, QStringLiteral("m7"), QStringLiteral("movie"), seriesId, startPosition));
    }

private slots:
    // One test object serves every test and every data row, and QtTest calls this before each of
    // them. Without the fresh fakes, an onOpen hook, a failure flag or recorded reports would
    // carry over into the next test.
    void init()
    {
        m_engines = FakePlaybackEngineFactory();
        m_sync = RecordingPlaybackSync();
        m_clock.set(TestClock().now());
        m_raises = 0;
    }

    void cleanup()
    {
        // Reports of the test that ended finish before the next one starts.
        QTest::qWait(20);
    }

    void opensThenPlaysAtTheGivenOrSavedPosition_data()
    {
        QTest::addColumn<int>("givenSeconds"); // -1: none given
        QTest::addColumn<int>("savedSeconds");
        QTest::addColumn<bool>("lookUpFails");
        QTest::addColumn<bool>("asksTheCloud");
        QTest::addColumn<int>("seekSeconds"); // -1: no seek
        QTest::newRow("given position") << 120 << 500 << false << false << 120;
        // Zero is a real answer, not a missing one: the saved 500 is not asked for, and as
        // playback begins at zero anyway there is nothing to seek.
        QTest::newRow("given zero") << 0 << 500 << false << false << -1;
        QTest::newRow("saved position") << -1 << 200 << false << true << 200;
        QTest::newRow("nothing saved") << -1 << 0 << false << true << -1;
        // A failed look-up costs only the resume. The start must still succeed and play from the
        // beginning, although 200 is saved.
        QTest::newRow("saved position unreadable") << -1 << 200 << true << true << -1;
    }

    void opensThenPlaysAtTheGivenOrSavedPosition()
    {
        QFETCH(int, givenSeconds);
        QFETCH(int, savedSeconds);
        QFETCH(bool, lookUpFails);
        QFETCH(bool, asksTheCloud);
        QFETCH(int, seekSeconds);
        m_sync.savedPositionSeconds = savedSeconds;
        m_sync.resumeFails = lookUpFails;
        auto session = makeSession();
        // Only a negative number becomes nullopt, which keeps the two meanings apart: 0 stays a
        // given position of 0 s, while -1 sends the session to the saved one.
        const auto given
            = givenSeconds < 0 ? std::nullopt : std::optional<Microseconds>(std::chrono::seconds(givenSeconds));

        QVERIFY(start(*session, given));
        FakePlaybackEngine* engine = m_engines.last();
        QCOMPARE(session->player(), engine);
        QCOMPARE(engine->opened, QList<QUrl>{QUrl(kUrl)});
        QCOMPARE(engine->playRequests, 1);
        QCOMPARE(m_sync.resumeLookups, asksTheCloud ? QStringList{"m7"} : QStringList{});
        QCOMPARE(m_sync.history, (QList<std::pair<QString, QString>>{{"m7", "movie"}}));

        // Nothing is sought before the engine knows the duration, then exactly once.
        engine->reportPlaying(true);
        engine->reportPosition(100ms);
        QVERIFY(engine->seeks.isEmpty());
        engine->reportDuration(3600s);
        engine->reportPosition(200ms);
        // A corrected duration must not repeat the seek: in the row with 120 given, the list still
        // holds a single 120 s entry.
        engine->reportDuration(3601s);
        const QList<Microseconds> expected
            = seekSeconds < 0 ? QList<Microseconds>{} : QList<Microseconds>{std::chrono::seconds(seekSeconds)};
        QCOMPARE(engine->seeks, expected);
    }

    // When the duration arrives and a seek becomes possible, playback is at 198 s and the saved
    // position is 200 s. The remaining 2 s count as reached, so the pending resume is dropped
    // instead of making the picture jump.
    void dropsAResumeThePlaybackAlreadyReached()
    {
        m_sync.savedPositionSeconds = 200;
        auto session = makeSession();
        QVERIFY(start(*session, std::nullopt));
        FakePlaybackEngine* engine = m_engines.last();
        engine->reportPosition(198s);
        engine->reportDuration(3600s);
        QVERIFY(engine->seeks.isEmpty());
    }

    // A failed open leaves no player and no history entry, and asking for the outcome afterwards
    // answers false because there is no attempt to judge. The error text has to outlast the
    // engine, as it is read from the session after the player is gone.
    void aFailedStartReleasesTheAttemptAndKeepsItsError()
    {
        m_engines.onOpen = [](FakePlaybackEngine& engine, const QUrl&) {
            engine.openFailure = QStringLiteral("Opening the stream failed: loading failed");
        };
        auto session = makeSession();
        QVERIFY(!start(*session));
        QCOMPARE(session->lastError(), std::optional<QString>("Opening the stream failed: loading failed"));
        QCOMPARE(session->player(), nullptr);
        QVERIFY(m_sync.history.isEmpty());
        QVERIFY(!await(session->awaitFirstPlaybackOutcome(1s)));

        // The next attempt starts clean.
        m_engines.onOpen = nullptr;
        QVERIFY(start(*session));
        QCOMPARE(session->lastError(), std::nullopt);
        // Each attempt gets an engine of its own; the one that failed is not used again.
        QCOMPARE(m_engines.createdCount(), 2);
    }

    // The first attempt gives no position, so it stops inside the held look-up. The second gives
    // zero, needs no look-up and runs past the hold to its end. Releasing the first one then must
    // change nothing: not the player, the error, the play requests or the history.
    void aNewerAttemptLeavesTheOneItSupersededQuiet()
    {
        m_sync.holdResume();
        auto session = makeSession();
        auto superseded
            = session->initialize(kUrl, QStringLiteral("m7"), QStringLiteral("movie"), std::nullopt, std::nullopt);
        // The first attempt has to be suspended in the look-up before the second begins, or the
        // test would not show what happens when a late answer reaches a superseded attempt.
        QVERIFY(waitUntil([&] { return !m_sync.resumeLookups.isEmpty(); }, 2s));
        QVERIFY(start(*session));
        FakePlaybackEngine* current = m_engines.last();

        m_sync.releaseResume();
        QCOMPARE(await(std::move(superseded), 2s), false);
        QCOMPARE(session->player(), current);
        QCOMPARE(session->lastError(), std::nullopt);
        QCOMPARE(current->playRequests, 1);
        QCOMPARE(m_sync.history.size(), 1);
    }

    void aFailedHistoryRecordDoesNotStopPlayback()
    {
        m_sync.historyFails = true;
        auto session = makeSession();
        QVERIFY(start(*session));
        // The entry proves that the record was attempted and refused, not skipped.
        QCOMPARE(m_sync.history.size(), 1);
        QCOMPARE(session->lastError(), std::nullopt);
        QVERIFY(session->player());
    }

    // Two reports settle the matter here: a known duration, and playing that lasts through the 40
    // ms settle time. The answer is awaited for 2 s while the session's own time-out is 10 s, so a
    // true cannot be the time-out's verdict.
    void playbackThatHoldsWithADurationHasStarted()
    {
        auto session = makeSession();
        QVERIFY(start(*session));
        FakePlaybackEngine* engine = m_engines.last();
        auto outcome = session->awaitFirstPlaybackOutcome(10s);
        engine->reportDuration(60s);
        engine->reportPlaying(true);
        QCOMPARE(await(std::move(outcome), 2s), true);
    }

    // This test never reports a duration, so progress is the only evidence the session can get:
    // 500 ms falls short of the 0.8 s needed, 900 ms passes it.
    void earlyPlayingWaitsForProgressBeforeItCounts()
    {
        auto session = makeSession();
        QVERIFY(start(*session));
        FakePlaybackEngine* engine = m_engines.last();
        // Kept apart from the result, because a wait that is still open and a wait that ended with
        // false would otherwise look the same.
        bool decided = false;
        bool started = false;
        // Named, so its captures outlive the coroutine.
        auto waitForOutcome = [&]() -> QCoro::Task<> {
            started = co_await session->awaitFirstPlaybackOutcome(10s);
            decided = true;
        };
        auto watch = waitForOutcome();
        engine->reportPlaying(true);
        engine->reportPosition(500ms);
        // Settle and several polls pass: playing without a duration or 0.8 s of progress is not enough.
        QTest::qWait(150);
        QVERIFY(!decided);
        engine->reportPosition(900ms);
        QVERIFY(waitUntil([&] { return decided; }, 2s));
        QVERIFY(started);
    }

    // Playing with a duration would normally count as started, yet the error wins. Poll, settle
    // and time-out are all an hour long, so an answer within 2 s means that the error itself ended
    // the wait.
    void anEngineErrorAnswersAtOnceEvenWhilePlaying()
    {
        auto session = makeSession(decidedByErrorOrTimeOut());
        QVERIFY(start(*session));
        FakePlaybackEngine* engine = m_engines.last();
        auto outcome = session->awaitFirstPlaybackOutcome(1h);
        engine->reportPlaying(true);
        engine->reportDuration(60s);
        engine->reportError(QStringLiteral("The stream could not be played (loading failed)"));
        QCOMPARE(await(std::move(outcome), 2s), false);
        QCOMPARE(session->lastError(), std::optional<QString>("The stream could not be played (loading failed)"));
        // The same player never counts as started again.
        QCOMPARE(await(session->awaitFirstPlaybackOutcome(1h), 2s), false);
    }

    void theTimeOutJudgesWhatItSees_data()
    {
        QTest::addColumn<bool>("playing");
        QTest::addColumn<bool>("started");
        QTest::newRow("playing with a duration") << true << true;
        QTest::newRow("not playing") << false << false;
    }

    // The 60 ms time-out is what ends the wait, and it answers from the engine's state at that
    // moment. The duration is known in both rows, so the playing flag alone makes the difference.
    void theTimeOutJudgesWhatItSees()
    {
        QFETCH(bool, playing);
        QFETCH(bool, started);
        auto session = makeSession(decidedByErrorOrTimeOut());
        QVERIFY(start(*session));
        FakePlaybackEngine* engine = m_engines.last();
        engine->reportDuration(60s);
        engine->reportPlaying(playing);
        QCOMPARE(await(session->awaitFirstPlaybackOutcome(60ms), 2s), started);
    }

    void reportsProgressInWholeSecondsWhilePlayingAndAtTheEnd()
    {
        auto timings = quickTimings();
        timings.progressInterval = 30ms;
        auto session = makeSession(timings);
        QVERIFY(start(*session, 0us, QStringLiteral("s1")));
        FakePlaybackEngine* engine = m_engines.last();
        engine->reportDuration(3600400ms);
        engine->reportPosition(61900ms);
        QVERIFY(waitUntil([&] { return !m_sync.reports.isEmpty(); }, 2s));
        // Fractions are cut off, not rounded: 61900 ms is reported as 61 s and 3600400 ms as 3600
        // s.
        const RecordingPlaybackSync::Report tick{"m7", "movie", 61, 3600, QStringLiteral("s1")};
        QCOMPARE(m_sync.reports.first(), tick);

        session->dispose();
        QVERIFY(!session->player());
        // Counted after dispose, not before, since dispose can send a last report of its own. The
        // 100 ms wait that follows covers several 30 ms intervals, enough for a surviving timer to
        // show itself.
        const int afterDispose = static_cast<int>(m_sync.reports.size());
        QTest::qWait(100);
        QCOMPARE(m_sync.reports.size(), afterDispose); // the timer went with the attempt
        // Disposing twice is allowed, and the second call has nothing left to report.
        session->dispose();
        QCOMPARE(m_sync.reports.size(), afterDispose);
    }

    // The hour-long interval gives no tick, so the single report comes from the completion. It is
    // checked without waiting, which means the report must already be sent when reportCompleted
    // returns.
    void reportsWhenTheMediaEnds()
    {
        auto session = makeSession();
        QVERIFY(start(*session));
        FakePlaybackEngine* engine = m_engines.last();
        engine->reportDuration(90s);
        engine->reportPosition(90s);
        engine->reportCompleted();
        QCOMPARE(m_sync.reports.size(), 1);
        QCOMPARE(m_sync.reports.first().positionSeconds, 90);
    }

    // Each attempt lacks one half of a report: the first has an identity but no position, the
    // second a position of 30 s but no id. The same session is initialized again after its
    // dispose.
    void nothingToReportBeforeAnyPositionOrWithoutIdentity()
    {
        auto session = makeSession();
        QVERIFY(start(*session));
        session->dispose();
        QVERIFY(
            await(session->initialize(kUrl, std::nullopt, QStringLiteral("live"), std::nullopt, std::optional(0us))));
        m_engines.last()->reportPosition(30s);
        session->dispose();
        QVERIFY(m_sync.reports.isEmpty());
        QCOMPARE(m_sync.history.size(), 1); // only the attempt that knew its title
    }

    // The clock drives the throttle: the first report raises, one 4999 ms later is held back, and
    // one at exactly 5000 ms raises again.
    void raisesTheNotifierAtMostOncePerInterval()
    {
        auto session = makeSession();
        // Makes the session send exactly one report, the last one from dispose. As every call
        // starts a new attempt on the same session, the throttle is shown to last across attempts.
        const auto reportOnce = [&] {
            QVERIFY(start(*session));
            m_engines.last()->reportPosition(10s);
            const auto sent = m_sync.reports.size();
            session->dispose();
            QCOMPARE(m_sync.reports.size(), sent + 1);
        };
        reportOnce();
        QVERIFY(waitUntil([&] { return m_raises == 1; }, 2s));
        m_clock.advance(4999ms);
        reportOnce();
        // A raise follows its report asynchronously, so its absence can only be checked after
        // giving it time to arrive.
        QTest::qWait(50);
        QCOMPARE(m_raises, 1);
        m_clock.advance(1ms);
        reportOnce();
        QVERIFY(waitUntil([&] { return m_raises == 2; }, 2s));

        // A failed report raises nothing; a new page's session may raise at once.
        m_sync.progressFails = true;
        // Ten seconds put the throttle out of the way, so the missing raise can only be due to the
        // failed report.
        m_clock.advance(10s);
        reportOnce();
        QTest::qWait(50);
        QCOMPARE(m_raises, 2);
        m_sync.progressFails = false;
        auto nextPage = makeSession();
        QVERIFY(await(nextPage->initialize(kUrl, QStringLiteral("m8"), QStringLiteral("movie"), std::nullopt, 0us)));
        m_engines.last()->reportPosition(5s);
        nextPage->dispose();
        QVERIFY(waitUntil([&] { return m_raises == 3; }, 2s));
    }

    void survivesItsPageClosingMidAwait_data()
    {
        QTest::addColumn<QString>("pending");
        QTest::newRow("saved-position look-up") << "resume";
        QTest::newRow("start outcome") << "outcome";
        QTest::newRow("last progress report") << "report";
    }

    // Each case suspends the session at a different await, destroys it, and only then lets the
    // await finish. What resumes must not touch the destroyed session: a pending start or outcome
    // answers false.
    void survivesItsPageClosingMidAwait()
    {
        QFETCH(QString, pending);
        auto session = makeSession();
        if (pending == QLatin1String("resume")) {
            m_sync.holdResume();
            auto starting
                = session->initialize(kUrl, QStringLiteral("m7"), QStringLiteral("movie"), std::nullopt, std::nullopt);
            QVERIFY(waitUntil([&] { return !m_sync.resumeLookups.isEmpty(); }, 2s));
            session->dispose();
            session.reset();
            m_sync.releaseResume();
            QCOMPARE(await(std::move(starting), 2s), false);
        } else if (pending == QLatin1String("outcome")) {
            QVERIFY(start(*session));
            auto outcome = session->awaitFirstPlaybackOutcome(1h);
            session->dispose();
            session.reset();
            QCOMPARE(await(std::move(outcome), 2s), false);
        } else {
            QVERIFY(start(*session));
            m_engines.last()->reportPosition(42s);
            // The hold must come before dispose, so that the last report is still in flight when
            // the session goes.
            m_sync.holdProgress();
            session->dispose();
            session.reset();
            m_sync.releaseProgress();
            // The last report still counts for home and history.
            QVERIFY(waitUntil([&] { return m_raises == 1; }, 2s));
            QCOMPARE(m_sync.reports.size(), 1);
        }
        // In all three cases the engine must be gone along with its session.
        QCOMPARE(m_engines.last(), nullptr);
    }
};

QTEST_GUILESS_MAIN(VideoPlayerServiceTest)
#include "tst_video_player_service.moc"

// The playback page's controller over players that play nothing: what it shows, what
// keys do, the geometry it keeps, and what it leaves behind when it closes.

#include "features/player/fake_playback_engine.h"
#include "features/player/playback_controller_fixture.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Phase = PlaybackStartState::Phase;

namespace {

// Drives a PlaybackController through a fixture whose catalogue, store, navigator, clipboard and
// keep-awake switch are fakes the tests can fill and read back, with scripted engines in place of
// real players. A test puts titles into the catalogue, opens a /playback address and waits with
// QTRY macros, because loading and starting finish through the event loop. It then compares the
// controller's state with what the engine and the fixture recorded. The fixture is built on the
// engine factory, so init makes the factory first and cleanup destroys it last.
Movie movie(const QString& id, const QString& url)
{
    Movie result;
    result.id = id;
    result.name = QStringLiteral("Clip ") + id;
    result.streamUrl = url;
    return result;
}

// The series is always s1, so within a test the season number alone decides which episodes can be
// neighbours.
Episode episode(const QString& id, qint64 season)
{
    Episode result;
    result.id = id;
    result.name = QStringLiteral("Chapter ") + id;
    result.seasonNumber = season;
    result.seriesId = QStringLiteral("s1");
    result.streamUrl = QStringLiteral("https://media.test/") + id + QStringLiteral(".mp4");
    return result;
}

} // namespace

class PlaybackControllerTest : public QObject {
    Q_OBJECT

private:
    // Declared ahead of the fixture, so that plain member destruction also takes the fixture down
    // before the factory it was built on.
    std::unique_ptr<FakePlaybackEngineFactory> m_engines;
    std::unique_ptr<PlaybackControllerFixture> m_fixture;

    // Adds movie m1, opens it at position 0 and returns once it plays. This relies on the onOpen
    // hook set in init, so a test that clears the hook has to open its title itself. Stored
    // settings that a test depends on are written before this call.
    std::unique_ptr<PlaybackController> openPlaying()
    {
        m_fixture->catalog.movies.append(movie(QStringLiteral("m1"), QStringLiteral("https://media.test/m1.mp4")));
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m1&contentType=movie&startPosition=0"));
        // By default QTRY_COMPARE leaves the enclosing function with a bare return when it fails,
        // which does not compile in a function returning a pointer. The void lambda takes that
        // return instead. After a timeout the test is marked failed, but the controller is still
        // handed back and the caller runs on.
        [&] { QTRY_COMPARE(controller->state().phase, Phase::Playing); }();
        return controller;
    }

private slots:
    void init()
    {
        m_engines = std::make_unique<FakePlaybackEngineFactory>();
        // Marks each engine as it is opened, so that the later play request turns into playing.
        // Without the mark a start stays pending after play was requested, which is the state the
        // closing test needs.
        m_engines->onOpen = [](FakePlaybackEngine& engine, const QUrl&) { engine.playStartsPlaying = true; };
        m_fixture = std::make_unique<PlaybackControllerFixture>(*m_engines);
    }

    void cleanup()
    {
        m_fixture.reset();
        m_engines.reset();
    }

    // Each row gives the playing episode, the two button states and the requests expected after
    // one step back and one step forward. At an end of the season one step leaves no trace: for
    // e-a the step back asks for nothing, so the list holds only the request for e-b.
    void episodeButtonsReplaceThePageWithTheNeighbour_data()
    {
        QTest::addColumn<QString>("playing");
        QTest::addColumn<bool>("hasPrevious");
        QTest::addColumn<bool>("hasNext");
        QTest::addColumn<QStringList>("requests"); // after previous, then next
        // The expected addresses carry the series ids but no startPosition, although the page is
        // opened with 30: a neighbour does not inherit the position of the episode being left.
        const QString series = QStringLiteral("&contentType=episode&seriesId=s1&seriesTmdbId=4607");
        QTest::newRow("first") << "e-a" << false << true
                               << QStringList{QStringLiteral("replaceTop /playback?contentId=e-b") + series};
        QTest::newRow("middle") << "e-b" << true << true
                                << QStringList{QStringLiteral("replaceTop /playback?contentId=e-a") + series,
                                       QStringLiteral("replaceTop /playback?contentId=e-c") + series};
        QTest::newRow("last") << "e-c" << true << false
                              << QStringList{QStringLiteral("replaceTop /playback?contentId=e-b") + series};
    }
    void episodeButtonsReplaceThePageWithTheNeighbour()
    {
        QFETCH(QString, playing);
        QFETCH(bool, hasPrevious);
        QFETCH(bool, hasNext);
        QFETCH(QStringList, requests);
        // Another season's episode sits between them and is not a neighbour.
        m_fixture->catalog.episodes = {episode(QStringLiteral("e-a"), 2), episode(QStringLiteral("x-1"), 1),
            episode(QStringLiteral("e-b"), 2), episode(QStringLiteral("e-c"), 2)};
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=") + playing
            + QStringLiteral("&contentType=episode&startPosition=30&seriesId=s1&seriesTmdbId=4607"));
        // Each row has at least one neighbour, so either flag turning true shows that the season
        // has arrived. Only then is it meaningful to compare a flag that is expected to be false.
        QTRY_VERIFY(controller->episodes()->hasPreviousEpisode() || controller->episodes()->hasNextEpisode());
        QCOMPARE(controller->episodes()->hasPreviousEpisode(), hasPrevious);
        QCOMPARE(controller->episodes()->hasNextEpisode(), hasNext);
        QVERIFY(m_fixture->catalog.calls.contains(QStringLiteral("getEpisodes:s1")));

        // Both steps are taken on one controller, which stays on its own episode because the
        // navigator only records. From e-b, -1 asks for e-a and 1 then asks for e-c, not for e-b
        // again.
        controller->episodes()->goToEpisode(-1);
        controller->episodes()->goToEpisode(1);
        QCOMPARE(m_fixture->navigator.requests, requests);
    }

    void aSeasonThatCannotBeLoadedOffersNoEpisodeButtons()
    {
        m_fixture->catalog.episodes = {episode(QStringLiteral("e-a"), 1), episode(QStringLiteral("e-b"), 1)};
        m_fixture->catalog.failing.insert(QStringLiteral("getEpisodes"));
        auto controller = m_fixture->open(
            QStringLiteral("/playback?contentId=e-a&contentType=episode&startPosition=0&seriesId=s1"));
        // The missing button proves something only after the season was asked for and playback has
        // started, so both are awaited first. Reaching Playing also shows that the failed season
        // does not stop the episode itself.
        QTRY_VERIFY(m_fixture->catalog.calls.contains(QStringLiteral("getEpisodes:s1")));
        QTRY_COMPARE(controller->state().phase, Phase::Playing);
        QVERIFY(!controller->episodes()->hasNextEpisode());
        controller->episodes()->goToEpisode(1);
        QVERIFY(m_fixture->navigator.requests.isEmpty());
    }

    void playsAndKeepsTheDisplayAwakeWhilePlaying()
    {
        auto controller = openPlaying();
        QCOMPARE(controller->state().title, QStringLiteral("Clip m1"));
        QCOMPARE(controller->player(), m_engines->last());
        QVERIFY(m_fixture->keepAwake.awake);
        QVERIFY(controller->transport()->isPlaying());

        // The fake engine changes state within the call, so the pause and the released keep-awake
        // can be checked without waiting.
        QVERIFY(controller->handleKey(Qt::Key_Space, Qt::NoModifier));
        QVERIFY(!m_engines->last()->isPlaying());
        QVERIFY(!m_fixture->keepAwake.awake);

        // The controller is still alive here: it is close() that destroys the player, not the
        // controller's own destructor.
        controller->close();
        QVERIFY(!controller->player());
        QVERIFY(!m_engines->last()); // the player is gone
        // One request on and one off for the whole run. The pause already let go of the display,
        // and closing afterwards must not send a second false.
        QCOMPARE(m_fixture->keepAwake.requests, (QList<bool>{true, false}));
    }

    void arrowsSeekByTheStoredIntervalAndOtherKeysAct()
    {
        m_fixture->store.set(QStringLiteral("playback_seek_seconds"), QStringLiteral("15"));
        auto controller = openPlaying();
        // The interval is stored as text and is awaited separately from Playing; the arrow keys
        // below would seek by another amount if they were pressed before it was in.
        QTRY_COMPARE(controller->seekIntervalSeconds(), 15);
        FakePlaybackEngine& engine = *m_engines->last();
        engine.reportDuration(200s);
        engine.reportPosition(100s);

        QVERIFY(controller->handleKey(Qt::Key_Right, Qt::NoModifier));
        QVERIFY(controller->handleKey(Qt::Key_Left, Qt::NoModifier));
        // Both targets are counted from the reported 100 s: 100 + 15 = 115 and 100 - 15 = 85.
        // Counting the second from the first target would give 115 - 15 = 100.
        QCOMPARE(engine.seeks, (QList<PlaybackEngine::Microseconds>{115s, 85s}));

        QVERIFY(controller->handleKey(Qt::Key_Down, Qt::NoModifier));
        // The fallback of -1 lies outside the volume range, so an engine that was never given a
        // volume cannot pass for a muted one at 0.0.
        QCOMPARE(engine.volume.value_or(-1), 0.95);
        QVERIFY(controller->handleKey(Qt::Key_M, Qt::NoModifier));
        QCOMPARE(engine.volume.value_or(-1), 0.0);

        // Escape works in two stages. In full screen it only returns to the window and the signal
        // count stays 0; the next press, now windowed, asks to leave the page. Both presses count
        // as handled, while Tab returns false because the controller has no use for it.
        QSignalSpy leave(controller.get(), &PlaybackController::leaveRequested);
        QVERIFY(controller->handleKey(Qt::Key_F, Qt::NoModifier));
        QVERIFY(controller->isFullScreen());
        QVERIFY(controller->handleKey(Qt::Key_Escape, Qt::NoModifier));
        QVERIFY(!controller->isFullScreen());
        QCOMPARE(leave.count(), 0);
        QVERIFY(controller->handleKey(Qt::Key_Escape, Qt::NoModifier));
        QCOMPARE(leave.count(), 1);
        QVERIFY(!controller->handleKey(Qt::Key_Tab, Qt::NoModifier));
    }

    // The controls are hidden by hand, and the key has to show them again within the same call, as
    // no event loop runs in between.
    void aKeyBringsHiddenControlsBack()
    {
        auto controller = openPlaying();
        controller->controls()->hide();
        QVERIFY(controller->handleKey(Qt::Key_K, Qt::NoModifier));
        QVERIFY(controller->controls()->isVisible());
    }

    void pausesWhenTheWindowIsHiddenAndDoesNotResumeByItself()
    {
        auto controller = openPlaying();
        controller->setWindowVisible(false);
        QVERIFY(!m_engines->last()->isPlaying());
        controller->setWindowVisible(true);
        QVERIFY(!m_engines->last()->isPlaying());
        // The one request is the start itself. Checking the count as well as isPlaying() shows
        // that coming back into view did not even ask the engine to play.
        QCOMPARE(m_engines->last()->playRequests, 1);
    }

    void keepsTheStoredGeometryAndStoresTheViewersChoice()
    {
        m_fixture->store.set(QStringLiteral("playback_video_fit"), QStringLiteral("cover"));
        auto controller = openPlaying();
        // Only the fit is in the store; the alignment has no entry and so falls back to Center.
        QTRY_COMPARE(controller->videoFit(), VideoGeometry::Fit::Cover);
        QCOMPARE(controller->videoAlignment(), VideoGeometry::Alignment::Center);

        // Cover crops but keeps the proportions, whereas Fill gives them up. Comparing with a
        // filled optional also fails for an engine that was never told either way.
        QCOMPARE(m_engines->last()->keepAspect, std::optional(true));
        controller->setVideoFit(VideoGeometry::Fit::Fill);
        QCOMPARE(m_engines->last()->keepAspect, std::optional(false)); // stretched to the frame
        // Fill is replaced by Cover again, so the store has to end with the last choice and not
        // with the one picked in between.
        controller->setVideoFit(VideoGeometry::Fit::Cover);
        controller->setVideoAlignment(VideoGeometry::Alignment::Left);
        QTRY_COMPARE(
            m_fixture->store.value(QStringLiteral("playback_video_alignment")), std::optional<QString>("left"));
        QCOMPARE(m_fixture->store.value(QStringLiteral("playback_video_fit")), std::optional<QString>("cover"));
    }

    void aFailureShowsTheTitlesOwnAddressMaskedAndCopiesItMasked()
    {
        // A plain http address without a signed-in token: nothing to try.
        const QString url = QStringLiteral("http://provider.test/live/9.ts?token=provider-secret");
        m_fixture->catalog.movies.append(movie(QStringLiteral("m2"), url));
        PlaybackController::Timings timings;
        // Shortened so that the copied mark, checked right after copying, lapses well within the
        // default wait of QTRY_VERIFY.
        timings.copiedFeedback = 20ms;
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m2"), timings);
        QTRY_COMPARE(controller->state().phase, Phase::Failed);
        // The state keeps the address in full. Masking happens in displayedStreamUrl(), and the
        // clipboard gets that masked text too, so code that shows an address must not read it from
        // the state.
        QCOMPARE(controller->state().streamUrl, std::optional(url));
        QCOMPARE(controller->displayedStreamUrl(), QStringLiteral("http://provider.test/live/9.ts?token=***"));
        QCOMPARE(m_engines->createdCount(), 0);

        controller->copyStreamUrl();
        QCOMPARE(m_fixture->clipboard.text(), controller->displayedStreamUrl());
        QVERIFY(controller->isCopied());
        QTRY_VERIFY(!controller->isCopied());
    }

    void aMissingTitleFailsWithoutAnAddress()
    {
        auto controller = m_fixture->open(QStringLiteral("/playback"));
        QTRY_COMPARE(controller->state().phase, Phase::Failed);
        QVERIFY(!controller->state().hasStreamUrl());
        // An address without a contentType is read as a movie, which is why the movie look-up is
        // the one that gets called. It is made once even without an id, and is then recorded with
        // no id after its name.
        QCOMPARE(controller->route().contentType, QStringLiteral("movie"));
        QCOMPARE(m_fixture->catalog.calls, QStringList{"getMovieById"});
    }

    void closingWhileTheStreamStartsLeavesNothingRunning()
    {
        m_engines->onOpen = nullptr; // opens, never plays
        m_fixture->catalog.movies.append(movie(QStringLiteral("m3"), QStringLiteral("https://media.test/m3.mp4")));
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m3&startPosition=0"));
        // Waiting for the play request puts the close between asking the engine to play and its
        // playing, when the start sequence is still waiting for an answer.
        QTRY_VERIFY(m_engines->last() && m_engines->last()->playRequests == 1);

        controller->close();
        QVERIFY(!m_engines->last());
        // Closing in mid-start is not a failure: the phase still reads Loading.
        QCOMPARE(controller->state().phase, Phase::Loading);
        controller.reset();
        // Whatever was still awaited comes back to nobody: no further player, no pause between candidates.
        QTest::qWait(50);
        QCOMPARE(m_engines->createdCount(), 1);
        QVERIFY(m_fixture->delay.waits().isEmpty());
        QVERIFY(!m_fixture->keepAwake.awake);
    }

    void theRouteQueryIsRead()
    {
        // The route is checked straight after opening, without waiting for any title to load. The
        // id is percent-decoded, so e%201 becomes "e 1". A start position that is not a number and
        // an empty seriesId both count as absent, not as 0 or an empty string.
        auto controller = m_fixture->open(
            QStringLiteral("/playback?contentId=e%201&contentType=episode&startPosition=abc&seriesId=&seriesTmdbId=7"));
        const PlaybackRouteArguments& route = controller->route();
        QCOMPARE(route.contentId, QStringLiteral("e 1"));
        QCOMPARE(route.contentType, QStringLiteral("episode"));
        QCOMPARE(route.startPosition, std::nullopt);
        QCOMPARE(route.seriesId, std::nullopt);
        QCOMPARE(route.seriesTmdbId, std::optional(7));
    }
};

QTEST_MAIN(PlaybackControllerTest)
#include "tst_playback_controller.moc"

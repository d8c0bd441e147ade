// The playback page's controller over real, headless libmpv, playing media the test
// made through the fake cloud's stream proxy on loopback, with an episode's skip
// segments from the fake cloud.

#include "core/api/api_client.h"
#include "features/player/data/mpv_player_factory.h"
#include "features/player/playback_controller_fixture.h"
#include "features/player/presentation/playback_start_sequence.h"
#include "features/player/proxy_variant_source.h"
#include "features/player/test_player_options.h"
#include "support/captured_log.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QPointer>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Phase = PlaybackStartState::Phase;
using Variant = PlaybackStartSequence::ProxyVariant;

namespace {

// Runs the controller over libmpv players without video output, so that positions, pauses and
// teardown come from a real player. The fake cloud's stream proxy serves the generated clip under
// the variant address a title is expected to be requested by, and the API client asks the same
// cloud for skip segments. A real player reports its changes later, so tests wait with QTRY macros
// and compare positions with some tolerance. The token below goes both to the proxy and into the
// store, and the failure test checks that it reaches neither the error message nor the log.
const QString kToken = QStringLiteral("real-token-4711");

// Counts the players it made, so a test can tell that none came after a close.
class CountingMpvFactory final : public PlaybackEngineFactory {
public:
    // Ownership goes to the caller; only a guarded pointer stays behind, so counting the players
    // does not keep them alive.
    std::unique_ptr<PlaybackEngine> create() override
    {
        auto engine = m_engines.create();
        created.append(engine.get());
        return engine;
    }
    // An entry turns null when its player is destroyed but stays in the list. The size therefore
    // counts all players made since the last clear, and a null entry says that one is gone.
    QList<QPointer<PlaybackEngine>> created;

private:
    MpvPlayerFactory m_engines{testPlayerOptions(MpvPlayer::VideoOutput::None)};
};

} // namespace

class PlaybackControllerMpvTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<FakeStreamProxy> m_proxy;
    // One factory serves the whole test class, which is why init empties its list before each
    // test.
    CountingMpvFactory m_engines;
    std::unique_ptr<PlaybackControllerFixture> m_fixture;
    std::unique_ptr<ApiClient> m_api;

    // Gives a fresh start and a resumed one 20 s each and leaves the other timings at their
    // defaults. That is below the 30 s the tests wait for Playing, so a single stalled start runs
    // out before the test's own wait does.
    PlaybackController::Timings fastTimings() const
    {
        PlaybackController::Timings timings;
        timings.start.startTimeout = 20s;
        timings.start.resumeStartTimeout = 20s;
        return timings;
    }

    // The name is built from the id, which is where the expected title "Channel 9" comes from.
    void addChannel(const QString& id, const QString& url)
    {
        Channel channel;
        channel.id = id;
        channel.name = QStringLiteral("Channel ") + id;
        channel.url = url;
        m_fixture->catalog.channels.append(channel);
    }

    // The first two episodes of a season play the test's clip; the first one opens
    // paused at its start once its season and the skip-segment answer are in.
    std::unique_ptr<PlaybackController> openFirstEpisodePaused(const FakeResponse& skipSegments)
    {
        // The answer has to be in place before the page opens, because the request for it goes out
        // while the episode starts.
        m_cloud->on("GET", QStringLiteral("/tmdb/skip-segments"), skipSegments);
        // Two episodes in one season, so that the first has a next one; the up-next test needs it
        // to move on to.
        for (int number : {1, 2}) {
            Episode episode;
            episode.id = QStringLiteral("e-%1").arg(number);
            episode.seasonNumber = 1;
            episode.episodeNumber = number;
            episode.seriesId = QStringLiteral("s1");
            episode.streamUrl = QStringLiteral("http://provider.test/series/e-%1.mp4").arg(number);
            // The clip is registered under the address that proxyVariantSource derives for the
            // AutoHls variant, not under the episode's own. The player's request has to match it
            // for anything to be served.
            m_proxy->serveFile(proxyVariantSource(episode.streamUrl, Variant::AutoHls), TestMedia::get().mp4Path());
            m_fixture->catalog.episodes.append(episode);
        }
        auto controller = m_fixture->open(
            QStringLiteral("/playback?contentId=e-1&contentType=episode&startPosition=0&seriesId=s1&seriesTmdbId=81"),
            fastTimings());
        // A void lambda, so that a failing QTRY macro can return out of it. The steps after the
        // failure are skipped, but the controller is still returned.
        [&] {
            QTRY_COMPARE_WITH_TIMEOUT(controller->state().phase, Phase::Playing, 30000);
            QTRY_VERIFY(controller->episodes()->hasNextEpisode());
            // This shows that the request reached the cloud. Tests that use the segments wait for
            // hasSegments() as well.
            QTRY_VERIFY(m_cloud->count("GET", QStringLiteral("/tmdb/skip-segments")) > 0);
            // Paused before seeking back, so that the position cannot run on. From here it changes
            // only when a test seeks or plays.
            controller->transport()->pause();
            QTRY_VERIFY(!controller->player()->isPlaying());
            controller->transport()->seekTo(0);
            QTRY_VERIFY(controller->player()->position() < 300ms);
            // The real player learns the length from the media, so it is awaited before a test
            // seeks or skips inside the clip.
            QTRY_VERIFY(controller->player()->duration() > 3s);
        }();
        return controller;
    }

private slots:
    // Makes the clip ahead of the first test, so that the time this takes does not count against
    // any test's waits.
    void initTestCase() { TestMedia::get(); }

    void init()
    {
        m_cloud = std::make_unique<FakeCloud>();
        m_proxy = std::make_unique<FakeStreamProxy>(*m_cloud, kToken);
        m_engines.created.clear();
        m_fixture = std::make_unique<PlaybackControllerFixture>(m_engines, m_cloud->baseUrl().toString());
        // It has to be the token the proxy was created with, since the controller's session comes
        // from this store.
        m_fixture->store.set(QStringLiteral("access_token"), kToken);
        m_api = std::make_unique<ApiClient>(m_fixture->storage, m_cloud->baseUrl());
        // The client needs the fixture's storage, so it can only be made after the fixture and is
        // handed in as a raw pointer; m_api keeps owning it.
        m_fixture->api = m_api.get();
    }

    void cleanup()
    {
        m_fixture.reset();
        m_api.reset();
        m_proxy.reset();
        m_cloud.reset();
    }

    void playsAChannelPausesOnSpaceAndReleasesOnClose()
    {
        const QString source = QStringLiteral("http://provider.test/live/u/p/9.ts");
        // A live channel is served under its PreferHls variant as a playlist, whereas the films
        // and episodes in the other tests use AutoHls and a single file.
        m_proxy->serveHls(
            proxyVariantSource(source, Variant::PreferHls), TestMedia::get().hlsDirectory(), TestMedia::kHlsPlaylist);
        addChannel(QStringLiteral("9"), source);
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=9&contentType=live"), fastTimings());

        QTRY_COMPARE_WITH_TIMEOUT(controller->state().phase, Phase::Playing, 30000);
        QCOMPARE(controller->state().title, QStringLiteral("Channel 9"));
        QVERIFY(m_fixture->keepAwake.awake);
        QTRY_VERIFY(controller->menus()->audioMenu()->isEnabled()); // the media's one audio track
        QCOMPARE(controller->videoSize(), QSizeF(TestMedia::kWidth, TestMedia::kHeight));

        QVERIFY(controller->handleKey(Qt::Key_Space, Qt::NoModifier));
        QTRY_VERIFY(!controller->player()->isPlaying());
        QVERIFY(!m_fixture->keepAwake.awake);

        // Taken before closing, because the controller no longer gives out a player afterwards. A
        // null here means that the engine was destroyed, not merely detached.
        QPointer<PlaybackEngine> player(controller->player());
        controller->close();
        QVERIFY(!player);
        // Playing, pausing and closing together leave exactly one recorded watch.
        QCOMPARE(m_fixture->sync.recordedWatches.size(), 1);
    }

    void rightSeeksForwardByTheInterval()
    {
        m_fixture->store.set(QStringLiteral("playback_seek_seconds"), QStringLiteral("5"));
        const QString source = QStringLiteral("http://provider.test/movie/clip.mp4");
        Movie movie;
        movie.id = QStringLiteral("m1");
        movie.name = QStringLiteral("Clip");
        movie.streamUrl = source;
        m_proxy->serveFile(proxyVariantSource(source, Variant::AutoHls), TestMedia::get().mp4Path());
        m_fixture->catalog.movies.append(movie);
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m1&startPosition=0"), fastTimings());
        QTRY_COMPARE_WITH_TIMEOUT(controller->state().phase, Phase::Playing, 30000);
        QTRY_COMPARE(controller->seekIntervalSeconds(), 5);
        // Paused and back at the start, so that the positions checked below come from the key
        // presses and not from playback running on.
        controller->transport()->pause();
        QTRY_VERIFY(!controller->player()->isPlaying());
        controller->transport()->seekTo(0);
        QTRY_VERIFY(controller->player()->position() < 500ms);

        // The clip is shorter than the interval: the skip lands at its end.
        QVERIFY(controller->handleKey(Qt::Key_Right, Qt::NoModifier));
        QTRY_VERIFY(controller->player()->position() >= std::chrono::seconds(TestMedia::kSeconds) - 500ms);
        // The same holds at the other end: five seconds back from the end of the clip would fall
        // before its start, so the position stops at 0.
        QVERIFY(controller->handleKey(Qt::Key_Left, Qt::NoModifier));
        QTRY_VERIFY(controller->player()->position() < 500ms);
    }

    void theIntroPromptShowsInsideItsRangeAndSkippingSeeksPastIt()
    {
        auto controller = openFirstEpisodePaused(
            FakeResponse::json(QByteArray(R"({"data":{"intro":{"startSeconds":0.5,"endSeconds":3.5}}})")));
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        controller->transport()->seekTo(1.0);
        // The tolerance still means something: 900 ms is short of the 1 s target but well past the
        // intro's start at 0.5 s, so the position is certainly inside the range.
        QTRY_VERIFY(controller->player()->position() >= 900ms);
        QVERIFY(controller->skipPrompt()->isShown());
        QCOMPARE(controller->skipPrompt()->labelKey(), QStringLiteral("skipIntro"));

        // Three seconds on from 1 s lies past the intro's end: the skip lands on it.
        controller->skipPrompt()->skip();
        // The prompt goes at once, before the player has moved. The second check, after the seek
        // has landed near 3.5 s, makes sure that the new position does not bring it back.
        QVERIFY(!controller->skipPrompt()->isShown());
        QTRY_VERIFY(controller->player()->position() >= 3'400ms);
        QVERIFY(!controller->skipPrompt()->isShown());
    }

    void upNextShowsOverTheCreditsAndThePlayingEpisodeMovesOn()
    {
        auto controller = openFirstEpisodePaused(
            FakeResponse::json(QByteArray(R"({"data":{"outro":{"startSeconds":2.5,"endSeconds":3.8}}})")));
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        QVERIFY(!controller->upNext()->isShown());
        // 2.0 s lies half a second ahead of the credits, which start at 2.5 s, and the next
        // episode is already expected to be offered there.
        controller->transport()->seekTo(2.0);
        QTRY_VERIFY(controller->upNext()->isShown());
        // Offering the next episode does not open it. While the player is paused no request goes
        // out; it comes once playback runs on.
        QVERIFY(m_fixture->navigator.requests.isEmpty());

        controller->transport()->play();
        QTRY_COMPARE_WITH_TIMEOUT(m_fixture->navigator.requests,
            QStringList{"replaceTop /playback?contentId=e-2&contentType=episode&seriesId=s1&seriesTmdbId=81"}, 20000);
    }

    void aFailingSkipSegmentRequestPlaysNormally()
    {
        auto controller = openFirstEpisodePaused(FakeResponse::empty(500));
        controller->transport()->play();
        // The helper left the player paused near 0, so passing 1 s shows that playback really
        // moves despite the failed request.
        QTRY_VERIFY(controller->player()->position() > 1s);
        QVERIFY(!controller->isFailed());
        QVERIFY(!controller->skipPrompt()->hasSegments());
        QVERIFY(!controller->skipPrompt()->isShown());
    }

    void aMissingStreamShowsTheFailureWithTheAddressMasked()
    {
        // Starts capturing before the page opens, so that the lines written during the start are
        // included.
        CapturedLog log;
        const QString source = QStringLiteral("http://provider.test/live/9.ts?token=provider-secret");
        // Both the HLS variant and the plain address answer 404, which leaves the start sequence
        // without a working candidate. It has to get through them before it fails, hence the
        // longer wait below.
        m_proxy->fail(proxyVariantSource(source, Variant::PreferHls), 404);
        m_proxy->fail(source, 404);
        addChannel(QStringLiteral("9"), source);
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=9&contentType=live"), fastTimings());

        QTRY_COMPARE_WITH_TIMEOUT(controller->state().phase, Phase::Failed, 60000);
        QCOMPARE(controller->displayedStreamUrl(), QStringLiteral("http://provider.test/live/9.ts?token=***"));
        QVERIFY(!controller->state().errorMessage.isEmpty());
        QVERIFY(!controller->state().errorMessage.contains(kToken));
        QVERIFY(!controller->player());
        QVERIFY(!m_fixture->keepAwake.awake);
        for (const QString& line : log.messages()) {
            // The message is a fixed text; quoting the line would itself print the token in the
            // test output.
            QVERIFY2(!line.contains(kToken), "a token was written out");
        }
    }

    void closingMidStartLeavesNothingRunning()
    {
        const QString source = QStringLiteral("http://provider.test/movie/7.mp4");
        m_proxy->serveFile(proxyVariantSource(source, Variant::AutoHls), TestMedia::get().mp4Path());
        Movie movie;
        movie.id = QStringLiteral("m7");
        movie.streamUrl = source;
        m_fixture->catalog.movies.append(movie);
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m7"), fastTimings());
        // The start is under way as soon as the first player exists, and closing at that moment
        // interrupts it before it is known to play.
        QTRY_VERIFY(!m_engines.created.isEmpty());

        controller->close();
        controller.reset();
        // Awaited, because here the player may go a little after close() returns.
        QTRY_VERIFY(!m_engines.created.first());
        QTest::qWait(300); // anything still awaited comes back now, to nobody
        QCOMPARE(m_engines.created.size(), 1);
        QVERIFY(!m_fixture->keepAwake.awake);
    }
};

QTEST_MAIN(PlaybackControllerMpvTest)
#include "tst_playback_controller_mpv.moc"

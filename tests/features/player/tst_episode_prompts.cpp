// The skip and up-next prompts of an episode's playback page over players whose
// position the test moves, with skip segments from the fake cloud: when each prompt
// shows, where a skip lands, and the one move to the next episode.

#include "core/api/api_client.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/playback_controller_fixture.h"
#include "support/fake_cloud.h"

#include <QJsonDocument>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Phase = PlaybackStartState::Phase;

namespace {

const QString kSkipPath = QStringLiteral("/tmdb/skip-segments");
// The fake navigator records each move as text, the kind of move first and then the route. The
// route names e-3, the episode after e-2, and carries no startPosition, unlike the one
// openPlaying() opens.
const QString kNextEpisode
    = QStringLiteral("replaceTop /playback?contentId=e-3&contentType=episode&seriesId=s1&seriesTmdbId=4607");

// Everything but the id and number is fixed, so all episodes share season 1 of s1 and the number
// alone sets their order.
Episode episode(const QString& id, qint64 number)
{
    Episode result;
    result.id = id;
    result.name = QStringLiteral("Chapter ") + id;
    result.seasonNumber = 1;
    result.episodeNumber = number;
    result.seriesId = QStringLiteral("s1");
    result.streamUrl = QStringLiteral("https://media.test/") + id + QStringLiteral(".mp4");
    return result;
}

// Wraps the given text in the "data" envelope of the cloud's answers. The text goes in as it is,
// so it must be a complete JSON value.
FakeResponse segments(const char* data)
{
    return FakeResponse::json(QByteArray(R"({"data":)") + data + "}");
}

// Rounds instead of truncating, because a value such as 28.9 has no exact binary form and could
// otherwise come out a microsecond short of 28'900'000.
PlaybackEngine::Microseconds at(double seconds)
{
    return PlaybackEngine::Microseconds(std::llround(seconds * 1'000'000));
}

} // namespace

// Each test sets the cloud's answer for the skip segments first, then opens a page and moves the
// fake player by hand. No real time plays a part in the positions, so the edges of a prompt's
// window can be hit to a tenth of a second.
class EpisodePromptsTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakePlaybackEngineFactory> m_engines;
    std::unique_ptr<PlaybackControllerFixture> m_fixture;
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<ApiClient> m_api;

    // The second of three episodes (or the given one), playing a 1400 s stream once its
    // season and skip segments are known.
    std::unique_ptr<PlaybackController> openPlaying(const QString& id = QStringLiteral("e-2"))
    {
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=") + id
            + QStringLiteral("&contentType=episode&startPosition=0&seriesId=s1&seriesTmdbId=4607"));
        // The QTRY macros leave the enclosing function with a bare return, which a function
        // returning a pointer does not allow, hence the lambda. A failed check leaves only the
        // lambda: the duration is still reported and the caller still gets its controller.
        [&] {
            QTRY_COMPARE(controller->state().phase, Phase::Playing);
            // Either neighbour proves that the season has arrived. Asking for a next episode alone
            // would time out for e-3, the last one.
            QTRY_VERIFY(controller->episodes()->hasPreviousEpisode() || controller->episodes()->hasNextEpisode());
            // This shows only that the request reached the cloud, not that its answer was taken
            // in, so tests that need the segments also wait for hasSegments().
            QTRY_VERIFY(m_cloud->count("GET", kSkipPath) > 0);
        }();
        m_engines->last()->reportDuration(1400s);
        return controller;
    }

    // Valid only once a page has been opened, since the factory's last engine is the one that page
    // plays on.
    FakePlaybackEngine& player() { return *m_engines->last(); }

private slots:
    void init()
    {
        m_engines = std::make_unique<FakePlaybackEngineFactory>();
        // Lets play() on every opened engine lead to playing, which openPlaying() waits for.
        m_engines->onOpen = [](FakePlaybackEngine& engine, const QUrl&) { engine.playStartsPlaying = true; };
        m_fixture = std::make_unique<PlaybackControllerFixture>(*m_engines);
        m_cloud = std::make_unique<FakeCloud>();
        m_api = std::make_unique<ApiClient>(m_fixture->storage, m_cloud->baseUrl());
        m_fixture->api = m_api.get();
        m_fixture->catalog.episodes = {episode("e-1", 1), episode("e-2", 2), episode("e-3", 3)};
    }

    void cleanup()
    {
        // The fixture goes first: it was built on the engine factory and holds a bare pointer to
        // the API client, so both must outlive it.
        m_fixture.reset();
        m_engines.reset();
        m_api.reset();
        m_cloud.reset();
    }

    // The prompt shows from one second before the intro starts (29 s for a start at 30 s), and a
    // skip lands 350 ms before its end.
    void theIntroPromptShowsInItsWindowAndASkipSeeksPastIt()
    {
        m_cloud->on("GET", kSkipPath, segments(R"({"intro":{"startSeconds":30,"endSeconds":95}})"));
        auto controller = openPlaying();
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        // The series id comes from the route, the season and episode numbers from the catalogue's
        // entry for e-2.
        QCOMPARE(m_cloud->requestsTo("GET", kSkipPath).first().query.toString(),
            QStringLiteral("seriesTmdbId=4607&season=1&episode=2"));
        SkipSegmentPrompt& prompt = *controller->skipPrompt();

        player().reportPosition(at(28.9));
        QVERIFY(!prompt.isShown());
        player().reportPosition(29s);
        QVERIFY(prompt.isShown());
        QCOMPARE(prompt.labelKey(), QStringLiteral("skipIntro"));

        player().reportPosition(40s);
        prompt.skip();
        QVERIFY(!prompt.isShown());
        // 95 s less 350 ms is 94.65 s. The list holds every seek made, so this also rules out a
        // second one.
        QTRY_COMPARE(player().seeks, (QList<PlaybackEngine::Microseconds>{94'650ms}));
        // A position from before the seek took effect does not bring the prompt back.
        player().reportPosition(41s);
        QVERIFY(!prompt.isShown());
        player().reportPosition(at(94.7));
        // 94.7 s is past the landing point yet still inside the intro, which ends at 95 s, so the
        // skipped state has to last beyond the landing.
        QVERIFY(!prompt.isShown());
        // Watching the intro again offers the skip again.
        player().reportPosition(35s);
        // The position had reached 94.7 s by now, so 35 s counts as going back. The 41 s above
        // came before the landing point was reached and did not.
        QVERIFY(prompt.isShown());
    }

    void theCreditsAreSkippedOnlyInTheSeasonsLastEpisode_data()
    {
        QTest::addColumn<QString>("playing");
        QTest::addColumn<bool>("offersSkipCredits");
        QTest::newRow("a next episode follows") << "e-2" << false;
        QTest::newRow("last episode") << "e-3" << true;
    }
    // At 1320 s, inside the credits, exactly one of the two prompts shows: up-next if an episode
    // follows, the credits skip if none does.
    void theCreditsAreSkippedOnlyInTheSeasonsLastEpisode()
    {
        QFETCH(QString, playing);
        QFETCH(bool, offersSkipCredits);
        // Uses the other spelling of the fields, with the start as a string and the end as a
        // number. Both must be read like startSeconds and endSeconds.
        m_cloud->on("GET", kSkipPath, segments(R"({"outro":{"start_sec":"1300","end_sec":1380}})"));
        auto controller = openPlaying(playing);
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        player().reportPosition(1320s);
        QCOMPARE(controller->skipPrompt()->isShown(), offersSkipCredits);
        QCOMPARE(controller->upNext()->isShown(), !offersSkipCredits);
        if (offersSkipCredits) {
            QCOMPARE(controller->skipPrompt()->labelKey(), QStringLiteral("skipCredits"));
            controller->skipPrompt()->skip();
            // The same 350 ms margin as for the intro: 1380 s less 0.35 s.
            QTRY_COMPARE(player().seeks, (QList<PlaybackEngine::Microseconds>{1'379'650ms}));
        }
    }

    void upNextCoversTheCreditsAndAdvancesOnceJustBeforeTheyEnd()
    {
        m_cloud->on("GET", kSkipPath, segments(R"({"outro":{"startSeconds":1300,"endSeconds":1380}})"));
        auto controller = openPlaying();
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        UpNextPrompt& upNext = *controller->upNext();

        player().reportPosition(at(1298.9));
        QVERIFY(!upNext.isShown());
        player().reportPosition(1299s);
        QVERIFY(upNext.isShown());
        player().reportPosition(at(1299.5));
        // The countdown runs to the end of the credits, not of the stream: about 80.5 s remain
        // until 1380 s, shown as 81, while the stream has 100.5 s left.
        QCOMPARE(upNext.label(), QStringLiteral("Play next · 81"));
        QCOMPARE(upNext.fade(), 1.0);
        player().reportPosition(at(1379.6));
        // The move happens between 1379.6 s and 1379.7 s, so a position just short of the credits'
        // end must not trigger it yet.
        QVERIFY(m_fixture->navigator.requests.isEmpty());
        player().reportPosition(at(1379.7));
        QCOMPARE(m_fixture->navigator.requests, QStringList{kNextEpisode});
        QVERIFY(!upNext.isShown());

        // The end of the stream, a press and further positions move nowhere else.
        player().reportCompleted();
        upNext.advance();
        player().reportPosition(1380s);
        QCOMPARE(m_fixture->navigator.requests, QStringList{kNextEpisode});
    }

    // Without segments the window is the last ten seconds of the stream, here from 1390 s of 1400
    // s, and the move waits for the stream's end.
    void withoutCreditsUpNextTakesTheLastSecondsAndTheEndAdvances()
    {
        m_cloud->on("GET", kSkipPath, FakeResponse::empty(404));
        auto controller = openPlaying();
        UpNextPrompt& upNext = *controller->upNext();
        QVERIFY(!controller->skipPrompt()->hasSegments());

        player().reportPosition(at(1389.9));
        QVERIFY(!upNext.isShown());
        player().reportPosition(1390s);
        QVERIFY(upNext.isShown());
        QCOMPARE(upNext.label(), QStringLiteral("Play next · 10"));
        QCOMPARE(upNext.fade(), 1.0);
        player().reportPosition(1396s);
        QCOMPARE(upNext.label(), QStringLiteral("Play next · 4"));
        // Four of the ten seconds remain, so the fade is 4 / 10. With ten or more left it stays at
        // 1.0, as in the credits test.
        QCOMPARE(upNext.fade(), 0.4);
        player().reportCompleted();
        QCOMPARE(m_fixture->navigator.requests, QStringList{kNextEpisode});
    }

    void withAutomaticPlayOffUpNextWaitsForThePress()
    {
        // Stored before the page opens. The label is polled below, so the setting may take effect
        // a little after the first position report.
        m_fixture->store.set(QStringLiteral("playback_autoplay_next"), QStringLiteral("false"));
        m_cloud->on("GET", kSkipPath, segments(R"({"outro":{"startSeconds":1300,"endSeconds":1380}})"));
        auto controller = openPlaying();
        QTRY_VERIFY(controller->skipPrompt()->hasSegments());
        UpNextPrompt& upNext = *controller->upNext();

        player().reportPosition(1310s);
        QTRY_COMPARE(upNext.label(), QStringLiteral("Play next"));
        player().reportPosition(1380s);
        // The prompt goes at the credits' end without moving on, and the end of the stream does
        // not move on either.
        QVERIFY(!upNext.isShown());
        player().reportCompleted();
        QVERIFY(m_fixture->navigator.requests.isEmpty());

        // A press still advances although the prompt is hidden by now.
        upNext.advance();
        QCOMPARE(m_fixture->navigator.requests, QStringList{kNextEpisode});
    }

    // 1395 s lies in the last ten seconds, where e-2 would show the prompt. With no next episode,
    // both the stream's end and a direct advance() leave the navigator untouched.
    void theLastEpisodeShowsNoUpNext()
    {
        m_cloud->on("GET", kSkipPath, FakeResponse::empty(404));
        auto controller = openPlaying(QStringLiteral("e-3"));
        player().reportPosition(1395s);
        QVERIFY(!controller->upNext()->isShown());
        player().reportCompleted();
        controller->upNext()->advance();
        QVERIFY(m_fixture->navigator.requests.isEmpty());
    }

    void aFailingSkipSegmentRequestPlaysNormally_data()
    {
        QTest::addColumn<int>("status");
        QTest::newRow("server error") << 500;
        QTest::newRow("refused") << 403;
    }
    // A refused or broken segment request costs only the skip prompt; the episode itself must
    // neither fail nor stop.
    void aFailingSkipSegmentRequestPlaysNormally()
    {
        QFETCH(int, status);
        m_cloud->on("GET", kSkipPath, FakeResponse::empty(status));
        auto controller = openPlaying();
        QVERIFY(!controller->isFailed());
        QVERIFY(controller->transport()->isPlaying());
        player().reportPosition(60s);
        QVERIFY(!controller->skipPrompt()->hasSegments());
        QVERIFY(!controller->skipPrompt()->isShown());
    }

    void moviesAskForNoSegmentsAndShowNoUpNext()
    {
        Movie movie;
        movie.id = QStringLiteral("m1");
        movie.streamUrl = QStringLiteral("https://media.test/m1.mp4");
        m_fixture->catalog.movies.append(movie);
        // Opened directly, because openPlaying() waits for neighbouring episodes and a segment
        // request, and a movie has neither.
        auto controller = m_fixture->open(QStringLiteral("/playback?contentId=m1&contentType=movie&startPosition=0"));
        QTRY_COMPARE(controller->state().phase, Phase::Playing);
        player().reportDuration(1400s);
        player().reportPosition(1395s);
        QVERIFY(!controller->upNext()->isShown());
        // Checked last, after playback has started and positions were reported, so that a request
        // sent along the way would be counted.
        QCOMPARE(m_cloud->count("GET", kSkipPath), 0);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// below.
QTEST_MAIN(EpisodePromptsTest)
#include "tst_episode_prompts.moc"

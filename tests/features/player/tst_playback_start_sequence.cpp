// The start sequence of the playback page: title look-up, candidate addresses and the
// attempts in the player session, over fake players, a recording cloud and an in-memory
// catalogue, with short timings.

#include "core/storage/secure_storage_service.h"
#include "features/player/data/video_player_service.h"
#include "features/player/fake_playback_engine.h"
#include "features/player/memory_playback_catalog.h"
#include "features/player/presentation/playback_start_sequence.h"
#include "features/player/proxy_variant_source.h"
#include "features/player/recording_playback_sync.h"
#include "support/await.h"
#include "support/captured_log.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QTest>
#include <memory>
#include <stdexcept>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Variant = PlaybackStartSequence::ProxyVariant;

namespace {

// Addresses in the shape of the cloud's stream proxy.
QString proxyUrl(const QString& source, const QString& token, Variant variant)
{
    // The source is percent-encoded as a whole, so its own "?", "&" and "/" cannot be read as
    // parts of the outer query. Dots stay as they are, so an extension such as ".mkv" remains
    // readable inside the proxy address; the format labels and the fragments given to
    // addressesBehave depend on that.
    QString address = QStringLiteral("https://api.test/api/v1/stream-proxy?url=")
        + QString::fromLatin1(QUrl::toPercentEncoding(proxyVariantSource(source, variant))) + QStringLiteral("&token=")
        + token;
    // AutoHls is told apart by this extra parameter, the other variants by what proxyVariantSource
    // returns. When that function gives the same source for two of those, the two addresses are
    // equal and count as one candidate.
    if (variant == Variant::AutoHls) {
        address += QStringLiteral("&hls=auto");
    }
    return address;
}

} // namespace

// QtTest calls init() before every test function and every data row, so a row starts with new
// fakes and a new session. The tests build their sequence through makeSequence, run it, then read
// the outcome from its state, the captured log and the lists the fakes keep.
class PlaybackStartSequenceTest : public QObject {
    Q_OBJECT

private:
    // The session is built over these fakes. Members are destroyed in reverse order of
    // declaration, so keep them above m_session to let them outlive it.
    FakePlaybackEngineFactory m_engines;
    RecordingPlaybackSync m_sync;
    MemoryPlaybackCatalog m_catalog;
    MemorySecureStore m_store;
    std::unique_ptr<SecureStorageService> m_storage;
    std::unique_ptr<RecordingDelay> m_delay;
    std::unique_ptr<VideoPlayerService> m_session;
    // Holds episode, season and series in the order the callback receives them. The sibling list
    // below holds series first and season second, so the two expectations are written in different
    // orders.
    QList<std::tuple<int, int, QString>> m_skipLookUps;
    QList<std::pair<QString, int>> m_siblingLookUps;

    // Builds the sequence over the fixture's fakes. The two limits default to 200 ms so that an
    // address that never starts fails quickly. A test can pass an hour for the limit that must not
    // apply, which turns a wrong choice into a time-out.
    std::unique_ptr<PlaybackStartSequence> makeSequence(PlaybackStartSequence::Route route,
        std::chrono::milliseconds startTimeout = 200ms, std::chrono::milliseconds resumeTimeout = 200ms)
    {
        // The values are matched by position, so a change in the order of the members of
        // Dependencies has to be repeated here.
        PlaybackStartSequence::Dependencies deps{
            *m_session,
            m_catalog,
            *m_storage,
            *m_delay,
            proxyUrl,
            [](int n) { return QStringLiteral("Episode %1").arg(n); },
            [this](int episode, int season, const QString& series) {
                // The callback just records its arguments; no look-up runs, and the test compares
                // the list afterwards.
                m_skipLookUps.append({episode, season, series});
            },
            [this](const QString& series, int season) {
                m_siblingLookUps.append({series, season});
            },
        };
        // Just the two start limits are replaced; whatever else Timings holds keeps its default
        // value.
        PlaybackStartSequence::Timings timings;
        timings.startTimeout = startTimeout;
        timings.resumeStartTimeout = resumeTimeout;
        return std::make_unique<PlaybackStartSequence>(std::move(route), std::move(deps), timings);
    }

    // The default is a start position of 0, not an absent one. A route that carries a position,
    // even 0, makes no look-up of a saved position, which keeps that step out of the tests that do
    // not concern it.
    static PlaybackStartSequence::Route movieRoute(std::optional<int> start = 0)
    {
        return {QStringLiteral("m7"), QStringLiteral("movie"), start, std::nullopt};
    }

    // Addresses containing `fragment` behave as told; all others play.
    void addressesBehave(QHash<QString, QString> behaviour)
    {
        // The table is captured by value because the function runs later, when a player opens an
        // address, and the parameter is gone by then. The address is compared in its fully encoded
        // form, the form in which proxyUrl builds it.
        m_engines.onOpen = [behaviour](FakePlaybackEngine& engine, const QUrl& url) {
            const QString address = url.toString(QUrl::FullyEncoded);
            // A QHash has no fixed order and the first match decides, so fragments used together
            // must not occur in the same address.
            for (auto it = behaviour.cbegin(); it != behaviour.cend(); ++it) {
                if (address.contains(it.key())) {
                    // This text comes back as the state's errorMessage when all candidates fail,
                    // so allCandidatesFailingShowsTheLastError has to change along with it.
                    if (it.value() == QLatin1String("open fails")) {
                        engine.openFailure = QStringLiteral("Opening the stream failed: loading failed");
                    }
                    // Both behaviours leave before the line below that lets play take effect. An
                    // address marked "open fails" has its failure text set by then; the other one
                    // opens and stays silent.
                    return; // "never starts"
                }
            }
            engine.playStartsPlaying = true;
        };
    }

private slots:
    void init()
    {
        // Assigning new objects empties the counters and lists of the previous row. The store is
        // kept instead, and its token is set again because some tests remove it.
        m_engines = FakePlaybackEngineFactory();
        m_sync = RecordingPlaybackSync();
        m_catalog = MemoryPlaybackCatalog();
        m_store.set(QStringLiteral("access_token"), QStringLiteral("tok"));
        m_storage = std::make_unique<SecureStorageService>(m_store);
        m_delay = std::make_unique<RecordingDelay>();
        // Both times are a fraction of the 50 ms and 200 ms start limits used in the tests, so a
        // player that does play can be recognised before its limit runs out.
        VideoPlayerService::Timings timings;
        timings.outcomePoll = 10ms;
        timings.playingSettle = 20ms;
        // The session runs on the system clock, which is why its timings are short. The pauses
        // between attempts go through m_delay instead, where the tests can read them back.
        m_session = std::make_unique<VideoPlayerService>(
            m_engines, m_sync, [] {}, Clock::system(), timings);
        m_skipLookUps.clear();
        m_siblingLookUps.clear();
    }

    void formatLabels_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("label");
        QTest::newRow("hls") << "http://p/live/1.m3u8"
                             << "HLS (.m3u8)";
        // The address holds both extensions, and ".mp4" wins although ".ts" stands first: the
        // order of the checks decides, not the place in the address.
        QTest::newRow("mp4 before ts") << "http://p/a.ts/b.mp4"
                                       << "MPEG-4 (.mp4)";
        QTest::newRow("ts") << "http://p/live/1.ts"
                            << "MPEG-TS (.ts)";
        QTest::newRow("mkv") << "http://p/movie/1.mkv"
                             << "Matroska (.mkv)";
        QTest::newRow("proxy") << "https://api/stream-proxy?url=x"
                               << "Stream Proxy";
        // This is a proxy address too, but the extension inside the encoded source is found first.
        // "Stream Proxy" is the label for proxy addresses without a known extension, as in the row
        // above.
        QTest::newRow("encoded source in a proxy address")
            << proxyUrl("http://p/1.mkv", "t", Variant::Plain) << "Matroska (.mkv)";
        QTest::newRow("unknown") << "rtmp://p/live"
                                 << "Unknown Format";
    }

    void formatLabels()
    {
        QFETCH(QString, url);
        QFETCH(QString, label);
        QCOMPARE(PlaybackStartSequence::formatType(url), label);
    }

    void buildsCandidates_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("hasToken");
        QTest::addColumn<QStringList>("candidates");
        // The scheme is in capitals to show that it is recognised regardless of case. The expected
        // proxy addresses are built from the same spelling, so the source must be passed on
        // unchanged.
        const QString plain = QStringLiteral("HTTP://p/movie/1.mkv");
        // An https address needs no proxy and therefore no token: the row has none and still
        // expects the address itself.
        QTest::newRow("https is played as it is") << "movie"
                                                  << "https://p/1.mp4" << false << QStringList{"https://p/1.mp4"};
        QTest::newRow("other schemes too") << "live"
                                           << "rtmp://p/live" << true << QStringList{"rtmp://p/live"};
        // The order is part of the expectation, since the attempts follow it: HLS chosen by the
        // proxy, then the MP4 form, then the plain source.
        QTest::newRow("on demand, scheme in capitals")
            << "movie" << plain << true
            << QStringList{proxyUrl(plain, "tok", Variant::AutoHls), proxyUrl(plain, "tok", Variant::ForceMp4),
                   proxyUrl(plain, "tok", Variant::Plain)};
        // Live content gets two candidates, the HLS form before the plain source, and no MP4 form.
        QTest::newRow("live") << "live"
                              << "http://p/live/1.ts" << true
                              << QStringList{proxyUrl("http://p/live/1.ts", "tok", Variant::PreferHls),
                                     proxyUrl("http://p/live/1.ts", "tok", Variant::Plain)};
        // The content type decides, not the address: the source is the same as in the live row,
        // yet "channel" gets the three candidates of on-demand content.
        QTest::newRow("channel counts as on demand")
            << "channel"
            << "http://p/live/1.ts" << true
            << QStringList{proxyUrl("http://p/live/1.ts", "tok", Variant::AutoHls),
                   proxyUrl("http://p/live/1.ts", "tok", Variant::ForceMp4),
                   proxyUrl("http://p/live/1.ts", "tok", Variant::Plain)};
        // Without an extension to rewrite, forcing MP4 changes nothing: that address is tried once.
        QTest::newRow("the same address once")
            << "live"
            << "http://p/live/1" << true << QStringList{proxyUrl("http://p/live/1", "tok", Variant::Plain)};
        // A plain http source is reached through the proxy, which takes the token. Without one the
        // list is empty; the bare address is not offered as a way out.
        QTest::newRow("no token, no candidates") << "movie"
                                                 << "http://p/1.mkv" << false << QStringList{};
    }

    void buildsCandidates()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, url);
        QFETCH(bool, hasToken);
        QFETCH(QStringList, candidates);
        if (!hasToken) {
            // The removal has to be complete before the candidates are built, hence the await. The
            // next row gets its token back from init().
            await(m_store.remove(QStringLiteral("access_token")));
        }
        // The id "x" is in no catalogue list. That does not matter here, because
        // buildPlayCandidates is handed the address directly and takes just the content type from
        // the route.
        auto sequence = makeSequence({QStringLiteral("x"), contentType, std::nullopt, std::nullopt});
        QCOMPARE(await(sequence->buildPlayCandidates(url)), candidates);
    }

    void triesCandidatesInOrderUntilOnePlays()
    {
        CapturedLog log;
        m_catalog.movies.insert("m7", {QStringLiteral("Heat"), QStringLiteral("http://p/movie/7.mkv")});
        // The three candidates meet three outcomes. The first carries "hls=auto" and does not
        // open, the second has its source rewritten to ".mp4" and opens without starting, and the
        // plain ".mkv" address matches neither fragment and plays.
        addressesBehave({{"hls=auto", "open fails"}, {".mp4", "never starts"}});
        auto sequence = makeSequence(movieRoute());

        QVERIFY(await(sequence->loadAndPlay()));
        // The wording tells the two failures apart: "initialization failed" for a stream that did
        // not open, "playback failed" for one that opened and did not start in time. Attempts 1
        // and 3 share a label because both addresses contain the ".mkv" source.
        QCOMPARE(log.playbackLines(),
            (QStringList{
                "[Playback] Starting playback for movie:m7 with 3 format candidate(s)",
                "[Playback] Attempt 1/3: trying Matroska (.mkv)",
                "[Playback] Format Matroska (.mkv): initialization failed, trying next",
                "[Playback] Attempt 2/3: trying MPEG-4 (.mp4)",
                "[Playback] Format MPEG-4 (.mp4): playback failed, trying next",
                "[Playback] Attempt 3/3: trying Matroska (.mkv)",
                "[Playback] Success with format Matroska (.mkv)",
            }));
        // Each attempt gets a player of its own, including the one whose stream did not open, and
        // the session keeps the last.
        QCOMPARE(m_engines.createdCount(), 3);
        QCOMPARE(m_session->player(), m_engines.last());
        // Three attempts give two pauses of 250 ms, one after each failure and none after the
        // success.
        QCOMPARE(m_delay->waits(), (QList<std::chrono::milliseconds>{250ms, 250ms}));
        // Each attempt that opened posted the history record.
        QCOMPARE(m_sync.history.size(), 2);
        // The state shows the catalogue's address, not the proxy address that was really opened.
        const PlaybackStartState& state = sequence->state();
        QCOMPARE(state.phase, PlaybackStartState::Phase::Playing);
        QCOMPARE(state.title, QStringLiteral("Heat"));
        QCOMPARE(state.streamUrl, std::optional<QString>("http://p/movie/7.mkv"));
    }

    void allCandidatesFailingShowsTheLastError()
    {
        CapturedLog log;
        m_catalog.movies.insert("m7", {QStringLiteral("Heat"), QStringLiteral("http://p/movie/7.mkv")});
        // This fragment occurs in every proxy address, so all three candidates fail to open.
        addressesBehave({{"stream-proxy", "open fails"}});
        auto sequence = makeSequence(movieRoute());

        QVERIFY(!await(sequence->loadAndPlay()));
        // The log ends with a summary of the whole run, while the state below carries the message
        // of the last attempt.
        QCOMPARE(log.playbackLines().last(),
            QStringLiteral("[Playback] Failed: All 3 format candidates failed for movie:m7"));
        QCOMPARE(m_delay->waits().size(), 3); // the pause follows the last attempt too
        const PlaybackStartState& state = sequence->state();
        QCOMPARE(state.phase, PlaybackStartState::Phase::Failed);
        QCOMPARE(state.errorMessage, QStringLiteral("Opening the stream failed: loading failed"));
        QCOMPARE(state.streamUrl, std::optional<QString>("http://p/movie/7.mkv"));
        // The stream address in the state is meant for display, so the token of the proxy address
        // must not get into it.
        QVERIFY(!state.streamUrl->contains(QLatin1String("tok")));
    }

    void waitsLongerWhenStartingAtASavedPosition_data()
    {
        QTest::addColumn<int>("startPosition"); // -1: none in the route
        QTest::addColumn<bool>("resumeTimeout");
        QTest::newRow("no start position") << -1 << false;
        QTest::newRow("from the beginning") << 0 << false;
        QTest::newRow("at a saved position") << 5 << true;
    }

    void waitsLongerWhenStartingAtASavedPosition()
    {
        QFETCH(int, startPosition);
        QFETCH(bool, resumeTimeout);
        m_catalog.movies.insert("m7", {QStringLiteral("Heat"), QStringLiteral("https://p/movie/7.mp4")});
        // The https address is its own single candidate, so the run contains one time-out of 50 ms
        // and no further attempts.
        addressesBehave({{"movie", "never starts"}});
        // The wrong choice takes an hour and trips the await's limit.
        auto sequence = resumeTimeout
            ? makeSequence(movieRoute(startPosition), 1h, 50ms)
            : makeSequence(movieRoute(startPosition < 0 ? std::nullopt : std::optional(startPosition)), 50ms, 1h);
        QVERIFY(!await(sequence->loadAndPlay(), 5s));
        // The saved position is looked up once when the route has none (-1 in the table). A
        // position of 0 counts as given and causes no look-up.
        QCOMPARE(m_sync.resumeLookups.size(), startPosition < 0 ? 1 : 0);
    }

    void findsTheEpisodeTitleAndStartsItsSideLookUps_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("number");
        QTest::addColumn<int>("season");
        QTest::addColumn<QString>("routeSeries"); // "" for none
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("series");
        QTest::addColumn<int>("lookedUpEpisode");
        QTest::addColumn<int>("lookedUpSeason");
        // The route names series s9 while the catalogue's episode says s1: the route's series wins
        // in both side look-ups.
        QTest::newRow("named") << "Pilot" << 1 << 2 << "s9"
                               << "Pilot"
                               << "s9" << 1 << 2;
        // Without a name the title is made from the number by the callback in makeSequence, giving
        // "Episode 4". Without a series in the route the episode's own s1 is used.
        QTest::newRow("number only, series from the episode") << "" << 4 << 1 << ""
                                                              << "Episode 4"
                                                              << "s1" << 4 << 1;
        // With neither name nor number the title falls back to the route's id, e5. The side
        // look-ups replace the two zeros with 1, so they ask for episode 1 of season 1.
        QTest::newRow("neither name nor number, season 0") << "" << 0 << 0 << ""
                                                           << "e5"
                                                           << "s1" << 1 << 1;
    }

    void findsTheEpisodeTitleAndStartsItsSideLookUps()
    {
        QFETCH(QString, name);
        QFETCH(int, number);
        QFETCH(int, season);
        QFETCH(QString, routeSeries);
        QFETCH(QString, title);
        QFETCH(QString, series);
        QFETCH(int, lookedUpEpisode);
        QFETCH(int, lookedUpSeason);
        // The record takes season before number, the reverse of the column order in the table
        // above.
        m_catalog.episodes.insert(
            "e5", {name, QStringLiteral("https://p/series/5.mp4"), season, number, QStringLiteral("s1")});
        addressesBehave({});
        const std::optional<QString> hint = routeSeries.isEmpty() ? std::nullopt : std::optional(routeSeries);
        auto sequence = makeSequence({QStringLiteral("e5"), QStringLiteral("episode"), 0, hint});

        QVERIFY(await(sequence->loadAndPlay()));
        QCOMPARE(sequence->state().title, title);
        // The catalogue is asked once and receives the route's series unchanged, including its
        // absence.
        QCOMPARE(m_catalog.episodeHints, QList<std::optional<QString>>{hint});
        QCOMPARE(m_skipLookUps, (QList<std::tuple<int, int, QString>>{{lookedUpEpisode, lookedUpSeason, series}}));
        QCOMPARE(m_siblingLookUps, (QList<std::pair<QString, int>>{{series, lookedUpSeason}}));
    }

    void failsWithoutAStreamAddress_data()
    {
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QString>("line");
        QTest::newRow("missing movie") << "movie"
                                       << "[Playback] Failed: No stream URL for movie c1";
        QTest::newRow("channel beyond the first 5000") << "live"
                                                       << "[Playback] Failed: No stream URL for live c1";
        QTest::newRow("missing episode") << "episode"
                                         << "[Playback] Failed: No stream URL for episode c1";
    }

    void failsWithoutAStreamAddress()
    {
        QFETCH(QString, contentType);
        QFETCH(QString, line);
        CapturedLog log;
        // These fill the first page of 5000 completely, so c1, appended next, is channel 5001. The
        // movie and episode rows fail for a simpler reason: c1 exists just as a channel.
        for (int i = 0; i < 5000; ++i) {
            m_catalog.channels.append(
                {QString::number(i), QStringLiteral("Channel"), QStringLiteral("http://p/%1.ts").arg(i)});
        }
        m_catalog.channels.append({QStringLiteral("c1"), QStringLiteral("Late"), QStringLiteral("http://p/late.ts")});
        auto sequence = makeSequence({QStringLiteral("c1"), contentType, std::nullopt, std::nullopt});

        QVERIFY(!await(sequence->loadAndPlay()));
        // This is the one line logged: without an address the run ends before it announces
        // candidates or creates a player.
        QCOMPARE(log.playbackLines(), QStringList{line});
        QCOMPARE(sequence->state().phase, PlaybackStartState::Phase::Failed);
        QVERIFY(!sequence->state().hasStreamUrl());
        QCOMPARE(m_engines.createdCount(), 0);
        if (contentType == QLatin1String("live")) {
            // One request for 5000 channels, page 1, and no second page, which is why c1 is not
            // found.
            QCOMPARE(m_catalog.channelPages, (QList<std::pair<int, int>>{{5000, 1}}));
        }
    }

    void aFailedLookUpOrAMissingTokenShowsNoErrorLine()
    {
        // The look-up itself fails here, so there is neither an address nor a message in the
        // state, just the Failed phase.
        m_catalog.fails = true;
        auto failedLookUp = makeSequence(movieRoute());
        QVERIFY(!await(failedLookUp->loadAndPlay()));
        QCOMPARE(failedLookUp->state().phase, PlaybackStartState::Phase::Failed);
        QVERIFY(!failedLookUp->state().hasStreamUrl());
        QVERIFY(failedLookUp->state().errorMessage.isEmpty());

        // The second half gets past the look-up and stops at the empty candidate list. The address
        // therefore stays in the state, again without a message. The player count at the end
        // covers both halves.
        m_catalog.fails = false;
        m_catalog.movies.insert("m7", {QStringLiteral("Heat"), QStringLiteral("http://p/movie/7.mkv")});
        await(m_store.remove(QStringLiteral("access_token")));
        auto noToken = makeSequence(movieRoute());
        QVERIFY(!await(noToken->loadAndPlay()));
        QCOMPARE(noToken->state().streamUrl, std::optional<QString>("http://p/movie/7.mkv"));
        QVERIFY(noToken->state().errorMessage.isEmpty());
        QCOMPARE(m_engines.createdCount(), 0);
    }

    void stopsWhenThePageClosesMidAttempt()
    {
        m_catalog.movies.insert("m7", {QStringLiteral("Heat"), QStringLiteral("http://p/movie/7.mkv")});
        addressesBehave({{"stream-proxy", "never starts"}});
        // With both limits at an hour, nothing but the closing page can end the attempt within the
        // test.
        auto sequence = makeSequence(movieRoute(), 1h, 1h);
        // The task is kept instead of awaited, so that the page can be closed while it is
        // suspended.
        auto running = sequence->loadAndPlay();
        // The history record is posted once a stream has opened. Waiting for it as well as for the
        // player places the close inside the wait for playback.
        QVERIFY(waitUntil([&] { return m_engines.createdCount() == 1 && m_sync.history.size() == 1; }, 2s));

        // The page closes: its session releases the player, then both go.
        m_session->dispose();
        // The sequence uses the session, so it goes first. The task outlives both and has to
        // finish with false without using either of them.
        sequence.reset();
        m_session.reset();
        QCOMPARE(await(std::move(running), 2s), false);
        // Two candidates were still untried, and closing the page must not start another player
        // for them.
        QCOMPARE(m_engines.createdCount(), 1);
    }
};

// Creates a QCoreApplication without a GUI, enough for the event loop these tests need. The
// include below brings in the meta-object code, which a Q_OBJECT class defined in a .cpp file
// requires.
QTEST_GUILESS_MAIN(PlaybackStartSequenceTest)
#include "tst_playback_start_sequence.moc"

// The start sequence and the player session over real, headless libmpv, playing media
// the test made through the fake cloud's stream proxy on loopback.

#include "core/storage/secure_storage_service.h"
#include "features/player/data/mpv_player_factory.h"
#include "features/player/data/video_player_service.h"
#include "features/player/memory_playback_catalog.h"
#include "features/player/presentation/playback_start_sequence.h"
#include "features/player/proxy_variant_source.h"
#include "features/player/recording_playback_sync.h"
#include "features/player/test_player_options.h"
#include "support/await.h"
#include "support/captured_log.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"
#include "support/test_media.h"

#include <QFile>
#include <QTest>
#include <memory>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Variant = PlaybackStartSequence::ProxyVariant;

namespace {

// The same value goes to the fake proxy and into the secure store as access_token, so what the
// sequence reads from storage matches what the proxy expects.
const QString kToken = QStringLiteral("real-token-815");

// Looks for the library among the files mapped into this process, which works on Linux alone. An
// unreadable map counts as not loaded, which would fail the second check of the test that uses it.
bool libmpvIsLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/libmpv.so");
}

} // namespace

// Runs the real start sequence, session and libmpv against a fake cloud and a recording sync. The
// cloud, proxy, storage and session are rebuilt for each case, while the engine factory and the
// media are shared by them all.
class PlaybackStartMpvTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<FakeStreamProxy> m_proxy;
    // Video output is off, so the cases need no window. Building the factory must not load libmpv,
    // because the first case checks that after init() has run.
    MpvPlayerFactory m_engines{testPlayerOptions(MpvPlayer::VideoOutput::None)};
    RecordingPlaybackSync m_sync;
    MemoryPlaybackCatalog m_catalog;
    MemorySecureStore m_store;
    std::unique_ptr<SecureStorageService> m_storage;
    RecordingDelay m_delay;
    // Declared after the engines and the sync that it is built on, so it is destroyed before them.
    std::unique_ptr<VideoPlayerService> m_session;

    // Ties the sequence to the current session and storage, so it can be called just after init().
    // The cases hold the result in a local variable, so it is gone before cleanup() resets the
    // session.
    std::unique_ptr<PlaybackStartSequence> makeSequence(PlaybackStartSequence::Route route)
    {
        PlaybackStartSequence::Dependencies deps{
            *m_session,
            m_catalog,
            *m_storage,
            m_delay,
            [this](const QString& source, const QString& token, Variant variant) {
                // The token is the proxy's business; the fake checks it.
                Q_UNUSED(token);
                // Builds the key with proxyVariantSource, as the cases do when they register a
                // file or a failure, so a request finds its entry. AutoHls also carries hls=auto
                // in its query. The address stays fully encoded so that it survives being parsed
                // again.
                return m_proxy
                    ->address(proxyVariantSource(source, variant),
                        variant == Variant::AutoHls ? QStringLiteral("hls=auto") : QString())
                    .toString(QUrl::FullyEncoded);
            },
            [](int n) { return QStringLiteral("Episode %1").arg(n); },
            {},
            {},
        };
        PlaybackStartSequence::Timings timings;
        // Real playback has to open media over HTTP, so the limits are wide, yet still below the
        // 60 s that the cases wait for the whole start.
        timings.startTimeout = 20s;
        timings.resumeStartTimeout = 20s;
        return std::make_unique<PlaybackStartSequence>(std::move(route), std::move(deps), timings);
    }

private slots:
    // Gets the media ready before the first case, so that preparing it does not eat into a case's
    // own time limits.
    void initTestCase() { TestMedia::get(); }

    // Builds from the bottom up: the proxy needs the cloud, the storage needs the store, and the
    // session needs the engines and the sync.
    void init()
    {
        m_cloud = std::make_unique<FakeCloud>();
        m_proxy = std::make_unique<FakeStreamProxy>(*m_cloud, kToken);
        m_store.set(QStringLiteral("access_token"), kToken);
        m_storage = std::make_unique<SecureStorageService>(m_store);
        // Overwritten in place, since the factory and other members outlive a case; reports from
        // an earlier case would otherwise satisfy the checks of the next.
        m_sync = RecordingPlaybackSync();
        m_delay.clear();
        m_session = std::make_unique<VideoPlayerService>(m_engines, m_sync, [] {});
    }

    void cleanup()
    {
        // The session goes first, so that its player has stopped reading before the proxy
        // disappears, and the proxy goes before the cloud it refers to.
        m_session.reset();
        m_proxy.reset();
        m_cloud.reset();
    }

    // First of the cases: a program that has not played yet has not paid for libmpv and
    // the codec libraries it brings.
    void libmpvLoadsWithTheFirstEngine()
    {
        // Qt Test runs the cases in the order they are declared, so this one must stay first: once
        // another case has played something, the library is already mapped.
        QVERIFY2(!libmpvIsLoaded(), "libmpv was loaded before any engine started");
        const auto engine = m_engines.create();
        QVERIFY(libmpvIsLoaded());
    }

    void failsOverFromAMissingStreamAndResumesToTheEnd()
    {
        CapturedLog log;
        const QString source = QStringLiteral("http://provider.test/movie/u/p/7.mkv");
        // The plain source answers 404 and the ForceMp4 variant has a file, so the first of three
        // candidates fails, the second plays and the third is not tried.
        m_proxy->fail(source, 404);
        m_proxy->serveFile(proxyVariantSource(source, Variant::ForceMp4), TestMedia::get().mp4Path());
        m_catalog.movies.insert(QStringLiteral("m7"), {QStringLiteral("Clip"), source});
        auto sequence = makeSequence({QStringLiteral("m7"), QStringLiteral("movie"), 2, std::nullopt});

        QVERIFY(await(sequence->loadAndPlay(), 60s));
        QCOMPARE(log.playbackLines(),
            (QStringList{
                "[Playback] Starting playback for movie:m7 with 3 format candidate(s)",
                "[Playback] Attempt 1/3: trying Matroska (.mkv)",
                "[Playback] Format Matroska (.mkv): playback failed, trying next",
                "[Playback] Attempt 2/3: trying MPEG-4 (.mp4)",
                "[Playback] Success with format MPEG-4 (.mp4)",
            }));
        // One failed attempt means one pause of 250 ms before the next.
        QCOMPARE(m_delay.waits(), QList<std::chrono::milliseconds>{250ms});
        QCOMPARE(m_sync.history.size(), 2);
        // The route already gives a start position of 2 s, so no stored resume position is looked
        // up.
        QVERIFY(m_sync.resumeLookups.isEmpty());

        // Playing from the route's start position on, to the end, where it reports.
        QVERIFY(waitUntil([&] { return m_session->position() >= 2s; }));
        const auto resumed = m_session->position();
        // Passing 2 s could be the result of the seek alone; another 300 ms of progress shows that
        // playback is really running.
        QVERIFY(waitUntil([&] { return m_session->position() > resumed + 300ms; }));
        QVERIFY(waitUntil([&] { return !m_sync.reports.isEmpty(); }));
        const RecordingPlaybackSync::Report atTheEnd = m_sync.reports.last();
        QCOMPARE(atTheEnd.contentId, QStringLiteral("m7"));
        // The last report may come slightly before the true end, so one second of slack is
        // allowed.
        QVERIFY(atTheEnd.positionSeconds >= TestMedia::kSeconds - 1);
        QVERIFY(atTheEnd.durationSeconds >= TestMedia::kSeconds - 1);
        // The log has been captured since before the sequence was made, so this covers messages
        // from the start, the failover and the playback.
        for (const QString& line : log.messages()) {
            QVERIFY2(!line.contains(kToken), "a token was written out");
        }
    }

    void playsALiveChannelAsHls()
    {
        const QString source = QStringLiteral("http://provider.test/live/u/p/9.ts");
        // Serves a playlist and its segments under the PreferHls variant, the one the sequence has
        // to ask for first with a live channel.
        m_proxy->serveHls(
            proxyVariantSource(source, Variant::PreferHls), TestMedia::get().hlsDirectory(), TestMedia::kHlsPlaylist);
        m_catalog.channels.append({QStringLiteral("9"), QStringLiteral("News"), source});
        // A live channel has no position to start from, so the route leaves it out.
        auto sequence = makeSequence({QStringLiteral("9"), QStringLiteral("live"), std::nullopt, std::nullopt});

        QVERIFY(await(sequence->loadAndPlay(), 60s));
        QCOMPARE(sequence->state().phase, PlaybackStartState::Phase::Playing);
        QCOMPARE(sequence->state().title, QStringLiteral("News"));
        // No wait was recorded, so the first candidate worked without a failover.
        QVERIFY(m_delay.waits().isEmpty());
        QVERIFY(m_session->isPlaying());
        const auto first = m_session->position();
        QVERIFY(waitUntil([&] { return m_session->position() > first + 300ms; }));
    }
};

// Runs on a QCoreApplication, so these cases need no display.
QTEST_GUILESS_MAIN(PlaybackStartMpvTest)
#include "tst_playback_start_mpv.moc"

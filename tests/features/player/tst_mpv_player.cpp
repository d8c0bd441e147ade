// The libmpv player, headless (no picture, null audio), playing media the test made
// through the fake cloud's stream proxy on loopback.

#include "features/player/data/mpv_core.h"
#include "features/player/data/mpv_player.h"
#include "features/player/domain/playback_engine_error.h"
#include "features/player/test_player_options.h"
#include "support/await.h"
#include "support/captured_log.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <mpv/client.h>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

const QString kToken = QStringLiteral("secret-token-4711");
// With the separators a masking by pattern stops at, and a distinct tail to look for.
const QString kPanelPassword = QStringLiteral("p@ss&it's-zq0815");
const QString kMovieSource = QStringLiteral("http://provider.test/movie/viewer/") + kPanelPassword + "/7.mp4";
const QString kLiveSource = QStringLiteral("http://provider.test/live/u/p/9/index.m3u8");

// With no video output, open() has no picture surface to wait for; the Render output does wait, as
// waitsForTheVideoOutputButNotForever() shows.
std::unique_ptr<MpvPlayer> headlessPlayer()
{
    return std::make_unique<MpvPlayer>(testPlayerOptions(MpvPlayer::VideoOutput::None));
}

// Converts to fractional seconds, so that tolerances such as 0.3 s can be compared without cutting
// off the part below a second.
double seconds(PlaybackEngine::Microseconds value)
{
    return std::chrono::duration<double>(value).count();
}

} // namespace

// Each test gets a new cloud and proxy, so request counts and failures set up by one test do not
// reach the next. The player works on its own time, so the tests wait for a state with waitUntil()
// instead of reading it right after a call.
class MpvPlayerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<FakeCloud> m_cloud;
    std::unique_ptr<FakeStreamProxy> m_proxy;

    // Only "hls" selects the live playlist, with its extra query; any other text gives the mp4
    // address.
    QUrl addressOf(const QString& format) const
    {
        return format == QLatin1String("hls") ? m_proxy->address(kLiveSource, QStringLiteral("hls=auto"))
                                              : m_proxy->address(kMovieSource);
    }

    // Returns once the position has left zero, so callers start from a stream that really runs. A
    // failed check leaves only this helper, and the calling test goes on.
    void startPlaying(PlaybackEngine& player, const QUrl& address)
    {
        await(player.open(address));
        await(player.play());
        QVERIFY(waitUntil([&] { return player.isPlaying() && player.position() > 0us; }));
    }

private slots:
    // Fetches the media before the first init(), which needs its paths to set up the proxy.
    void initTestCase() { TestMedia::get(); }

    void init()
    {
        m_cloud = std::make_unique<FakeCloud>();
        m_proxy = std::make_unique<FakeStreamProxy>(*m_cloud, kToken);
        const TestMedia& media = TestMedia::get();
        m_proxy->serveFile(kMovieSource, media.mp4Path());
        m_proxy->serveHls(kLiveSource, media.hlsDirectory(), TestMedia::kHlsPlaylist);
    }

    void cleanup()
    {
        // The proxy was built on the cloud, so it has to go first.
        m_proxy.reset();
        m_cloud.reset();
    }

    void opensPausedThenPlaysWithAdvancingPosition_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("mp4") << "mp4";
        QTest::newRow("hls") << "hls";
    }

    // Opening alone must make the duration known while the player stays paused at zero; only
    // play() sets the position moving.
    void opensPausedThenPlaysWithAdvancingPosition()
    {
        QFETCH(QString, format);
        auto player = headlessPlayer();
        await(player->open(addressOf(format)));
        QVERIFY(waitUntil([&] { return player->duration() > 0us; }));
        QCOMPARE(player->isPlaying(), false);
        QCOMPARE(player->position(), 0us);

        await(player->play());
        QVERIFY(waitUntil([&] { return player->isPlaying() && player->position() > 0us; }));
        const auto first = player->position();
        // Progress of another half second shows a running clock, not just one jump away from zero.
        QVERIFY(waitUntil([&] { return player->position() > first + 500ms; }));
        // The length a container states can differ slightly from the nominal one, hence the
        // tolerance.
        QVERIFY(qAbs(seconds(player->duration()) - TestMedia::kSeconds) < 0.3);

        const QList<PlaybackTrack> tracks = player->tracks();
        // With no selected track of the kind this returns an empty track, so the comparisons below
        // fail cleanly instead of reading past the list.
        const auto selected = [&](PlaybackTrack::Kind kind) {
            const auto found = std::find_if(
                tracks.begin(), tracks.end(), [kind](const PlaybackTrack& t) { return t.kind == kind && t.selected; });
            return found == tracks.end() ? PlaybackTrack{} : *found;
        };
        QCOMPARE(selected(PlaybackTrack::Kind::Video).codec, QStringLiteral("h264"));
        QCOMPARE(selected(PlaybackTrack::Kind::Video).width, TestMedia::kWidth);
        QCOMPARE(selected(PlaybackTrack::Kind::Audio).codec, QStringLiteral("aac"));
        // A lower bound only, since a player may fetch the same source more than once.
        QVERIFY(m_proxy->requestCount(format == QLatin1String("hls") ? kLiveSource : kMovieSource) >= 1);
    }

    // Borrows the rows above, so seeking is tried on both the mp4 and the HLS stream.
    void seeksToAnAbsolutePosition_data() { opensPausedThenPlaysWithAdvancingPosition_data(); }

    void seeksToAnAbsolutePosition()
    {
        QFETCH(QString, format);
        auto player = headlessPlayer();
        startPlaying(*player, addressOf(format));
        await(player->seek(3s));
        // Allows the seek to land up to 100 ms before the 3 s asked for.
        QVERIFY(waitUntil([&] { return player->position() >= 2900ms; }));
    }

    void reportsTheEndAndKeepsTheLastPositionAndDuration()
    {
        auto player = headlessPlayer();
        QSignalSpy completed(player.get(), &PlaybackEngine::completedChanged);
        startPlaying(*player, addressOf(QStringLiteral("hls")));
        // At four times the speed the stream ends in about a quarter of its length.
        player->setRate(4.0);
        QVERIFY(waitUntil([&] { return player->rate() == 4.0; }));

        QVERIFY(waitUntil([&] { return player->isCompleted(); }));
        // The end must be signalled exactly once, and the checks below require that position and
        // duration are not reset by it.
        QCOMPARE(completed.count(), 1);
        QCOMPARE(player->isPlaying(), false);
        QVERIFY(seconds(player->position()) > TestMedia::kSeconds - 0.5);
        QVERIFY(qAbs(seconds(player->duration()) - TestMedia::kSeconds) < 0.3);
    }

    void reportsAFailedStreamWithoutItsToken()
    {
        // Created before the player, so that lines logged while it starts are captured too.
        CapturedLog log;
        m_proxy->fail(kMovieSource, 404);
        auto player = headlessPlayer();
        QSignalSpy errors(player.get(), &PlaybackEngine::errorOccurred);
        // A 404 does not make open() throw: the failure arrives later through errorOccurred,
        // unlike the refused addresses further down.
        await(player->open(addressOf(QStringLiteral("mp4"))));
        await(player->play());

        QVERIFY(waitUntil([&] { return !errors.isEmpty(); }));
        const QString message = errors.first().first().toString();
        QVERIFY(!message.isEmpty());
        QCOMPARE(player->isPlaying(), false);
        QCOMPARE(player->position(), 0us);
        // The request reached the proxy, so the error stems from its answer and not from a refusal
        // of the address.
        QVERIFY(m_proxy->requestCount(kMovieSource) >= 1);
        // An empty log would let the search for secrets pass without having looked at any logged
        // line.
        QVERIFY(!log.messages().isEmpty());
        for (const QString& line : log.messages() + QStringList{message}) {
            // The failure text is fixed and leaves out the offending line, so a failing test does
            // not print the token itself.
            QVERIFY2(!line.contains(kToken), qPrintable(QStringLiteral("a token was written out")));
            // Looks for the password's tail alone, which would remain if masking stopped at the &
            // or the quote before it.
            QVERIFY2(!line.contains(QStringLiteral("zq0815")),
                qPrintable(QStringLiteral("a panel password was written out")));
        }
    }

    void refusesAddressesThatAreNotNetworkStreams_data()
    {
        // The rows cover a missing scheme, schemes that are not accepted, and an accepted scheme
        // without a host.
        QTest::addColumn<QString>("address");
        QTest::newRow("file url") << "file:///etc/hostname";
        QTest::newRow("bare path") << "/etc/hostname";
        QTest::newRow("data") << "data:video/mp4;base64,AAAA";
        QTest::newRow("no host") << "http:///movie.mp4";
        QTest::newRow("other scheme") << "smb://server/movie.mp4";
    }

    void refusesAddressesThatAreNotNetworkStreams()
    {
        QFETCH(QString, address);
        auto player = headlessPlayer();
        // The refusal comes as an exception from the awaited open(), before play() is called.
        QVERIFY_THROWS_EXCEPTION(PlaybackEngineError, await(player->open(QUrl(address))));
    }

    // The engine may open every scheme a catalogue address may have: an rtmp address
    // reaches its server.
    void opensRtmpAddresses()
    {
        QTcpServer server;
        // No port is given, so the system picks a free one, which the address below takes from
        // serverPort().
        QVERIFY(server.listen(QHostAddress::LocalHost));
        auto player = headlessPlayer();
        await(player->open(QUrl(QStringLiteral("rtmp://127.0.0.1:%1/live/channel").arg(server.serverPort()))));
        await(player->play());
        // An incoming connection is enough: the server does not speak rtmp, so nothing would play.
        QVERIFY(waitUntil([&] { return server.hasPendingConnections(); }));
    }

    // mpv's built-in scripts (statistics overlay, console) run as clients of their own
    // unless switched off one by one; a message to a client that does not run fails.
    void runsNoBuiltInScripts_data()
    {
        QTest::addColumn<QByteArray>("script");
        QTest::newRow("stats") << QByteArray("stats");
        QTest::newRow("console") << QByteArray("console");
        QTest::newRow("auto profiles") << QByteArray("auto_profiles");
    }

    void runsNoBuiltInScripts()
    {
        QFETCH(QByteArray, script);
        auto player = headlessPlayer();
        // mpv_command() takes its arguments as an array ended by a null pointer and returns a
        // negative value on failure.
        const char* command[] = {"script-message-to", script.constData(), "ping", nullptr};
        QVERIFY(mpv_command(player->core()->handle(), command) < 0);
    }

    void neverReadsLocalFilesThatAPlaylistNames()
    {
        // A provider's playlist served over http points at segments on this machine.
        QTemporaryDir directory;
        // These segments exist and are playable, so if local files were read the position would
        // leave zero. With made-up paths the test would pass for the wrong reason.
        const QString segments = TestMedia::get().hlsDirectory();
        QFile playlist(directory.filePath(QStringLiteral("local.m3u8")));
        QVERIFY(playlist.open(QIODevice::WriteOnly));
        playlist.write("#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n");
        // One entry per second of media, with the number padded to three digits: segment000.ts,
        // segment001.ts and so on.
        for (int i = 0; i < TestMedia::kSeconds; ++i) {
            playlist.write(QStringLiteral("#EXTINF:1.0,\nfile://%1/segment%2.ts\n")
                               .arg(segments)
                               .arg(i, 3, 10, QLatin1Char('0'))
                               .toUtf8());
        }
        playlist.write("#EXT-X-ENDLIST\n");
        // Closing writes out what is still buffered, so the proxy serves the whole playlist.
        playlist.close();
        const QString source = QStringLiteral("http://provider.test/live/local.m3u8");
        m_proxy->serveFile(source, playlist.fileName());

        auto player = headlessPlayer();
        QSignalSpy errors(player.get(), &PlaybackEngine::errorOccurred);
        await(player->open(m_proxy->address(source)));
        await(player->play());
        // Either outcome will do, an error or an immediate end. What counts is that nothing was
        // played, which the position shows.
        QVERIFY(waitUntil([&] { return !errors.isEmpty() || player->isCompleted(); }));
        QCOMPARE(player->position(), 0us);
    }

    void selectsAndSwitchesOffTracks()
    {
        auto player = headlessPlayer();
        startPlaying(*player, addressOf(QStringLiteral("mp4")));
        // Asks for the tracks anew on each call, so it can be polled until a switch has taken
        // effect.
        const auto audioSelected = [&] {
            const QList<PlaybackTrack> tracks = player->tracks();
            return std::any_of(tracks.begin(), tracks.end(),
                [](const PlaybackTrack& t) { return t.kind == PlaybackTrack::Kind::Audio && t.selected; });
        };
        QVERIFY(audioSelected());
        // No track number switches the kind off; the 1 below brings the first audio track back.
        player->selectTrack(PlaybackTrack::Kind::Audio, std::nullopt);
        QVERIFY(waitUntil([&] { return !audioSelected(); }));
        player->selectTrack(PlaybackTrack::Kind::Audio, 1);
        QVERIFY(waitUntil(audioSelected));
    }

    void waitsForTheVideoOutputButNotForever()
    {
        MpvPlayer::Options options = testPlayerOptions(MpvPlayer::VideoOutput::Render);
        // Nothing ever provides a picture surface here, so the short wait runs out and open() has
        // to fail.
        options.videoOutputWait = 100ms;
        MpvPlayer unseen(options);
        QVERIFY_THROWS_EXCEPTION(PlaybackEngineError, await(unseen.open(addressOf(QStringLiteral("mp4")))));

        // Closed while it waits: the wait ends with an error instead of hanging.
        options.videoOutputWait = 20s;
        auto closing = std::make_unique<MpvPlayer>(options);
        // A QCoro task starts running when it is called, so open() is already waiting when the
        // player is destroyed on the next line.
        QCoro::Task<> opening = closing->open(addressOf(QStringLiteral("mp4")));
        closing.reset();
        // The 5 s allowed here are well below the 20 s wait, so an error in time comes from the
        // closing and not from the wait running out.
        QVERIFY_THROWS_EXCEPTION(PlaybackEngineError, await(std::move(opening), 5s));
        // Covers both players: the stream must not be requested before there is an output to show
        // it.
        QCOMPARE(m_proxy->requestCount(kMovieSource), 0);
    }
};

// Runs with a core application only, so the test needs no display.
QTEST_GUILESS_MAIN(MpvPlayerTest)
#include "tst_mpv_player.moc"

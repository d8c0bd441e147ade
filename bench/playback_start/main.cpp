// Time from opening a stream to its first position update: the generated HLS clip,
// served over loopback through the stream-proxy address, played by our engine and by
// the plain mpv player on the same address. Both sides include starting the player.
//
// Usage: bench_playback_start [rounds]   (default 7, after one warm-up round each)

#include "bench_stats.h"
#include "features/player/data/mpv_player.h"
#include "mpv_command_timing.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

using namespace tavrin::test;

namespace {

// The limit applies to each player separately, so a round in which neither shows a position takes
// about 40 s before it is reported.
constexpr int kLimitMs = 20'000;

// Milliseconds from creating our player to its first position above zero.
std::optional<double> timeEngine(const QUrl& address)
{
    QEventLoop loop;
    QElapsedTimer clock;
    // Started before the options and the player exist, so creating the player is counted, just as
    // timeMpvCommand counts launching the process.
    clock.start();
    MpvPlayer::Options options;
    options.video = MpvPlayer::VideoOutput::None;
    options.audio = false;
    options.hardwareDecoding = false;
    MpvPlayer player(options);
    std::optional<double> elapsed;
    QObject::connect(&player, &PlaybackEngine::positionChanged, &loop, [&] {
        // Updates at zero don't count, and once a time is stored later updates leave it alone.
        if (!elapsed && player.position().count() > 0) {
            elapsed = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    // An error ends the wait at once with no time stored, which main reports as a failed round.
    QObject::connect(&player, &PlaybackEngine::errorOccurred, &loop, &QEventLoop::quit);
    // The coroutine reaches its captures through this closure while suspended, so the closure
    // needs a name and must live until the loop has ended.
    auto start = [&]() -> QCoro::Task<> {
        try {
            co_await player.open(address);
            co_await player.play();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "engine: %s\n", error.what());
            loop.quit();
        }
    };
    // A QCoro task runs at once up to its first suspension, so signals may already arrive during
    // this call.
    auto task = start();
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    // Quitting a loop that isn't running has no effect, so entering it after the position has come
    // would wait out the whole limit.
    if (!elapsed) {
        loop.exec();
    }
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Text that is no number parses as 0 and is raised to 1, as are "0" and "-3"; without an
    // argument it is 7.
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;

    FakeCloud cloud;
    FakeStreamProxy proxy(cloud, QStringLiteral("bench-token"));
    const QString source = QStringLiteral("http://provider.test/live/1/index.m3u8");
    proxy.serveHls(source, TestMedia::get().hlsDirectory(), TestMedia::kHlsPlaylist);
    const QUrl address = proxy.address(source, QStringLiteral("hls=auto"));

    std::vector<double> engine;
    std::vector<double> commandWall;
    std::vector<double> commandOwn;
    // The bound is inclusive because round 0 is the warm-up: 7 rounds make 8 passes and 7 samples.
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<double> ours = timeEngine(address);
        const std::optional<CommandTiming> theirs = timeMpvCommand(address, {QStringLiteral("--vo=null")}, kLimitMs);
        // Either side failing ends the run, even in the warm-up, so the three sample lists stay
        // equally long.
        if (!ours || !theirs) {
            std::fprintf(stderr, "playback_start: round %d did not reach a position (engine %s, mpv %s)\n", round,
                ours ? "ok" : "failed", theirs ? "ok" : "failed");
            return 1;
        }
        std::printf("  round %d%s: engine %7.1f ms, mpv %7.1f ms (its own clock %7.1f ms)\n", round,
            round == 0 ? " (warm-up)" : "", *ours, theirs->wallMs, theirs->ownClockMs);
        if (round > 0) {
            engine.push_back(*ours);
            commandWall.push_back(theirs->wallMs);
            commandOwn.push_back(theirs->ownClockMs);
        }
    }

    const BenchSummary ours = summarize(engine);
    const BenchSummary wall = summarize(commandWall);
    const BenchSummary own = summarize(commandOwn);
    std::printf("playback_start: %ds HLS clip over loopback through the stream-proxy address, %d rounds\n",
        TestMedia::kSeconds, rounds);
    std::printf("  engine (libmpv, vo=null ao=null)      median %7.1f ms  min %7.1f  max %7.1f\n", ours.median,
        ours.min, ours.max);
    std::printf("  mpv --vo=null --ao=null, from launch  median %7.1f ms  min %7.1f  max %7.1f\n", wall.median,
        wall.min, wall.max);
    std::printf("  mpv, by its own clock                 median %7.1f ms  min %7.1f  max %7.1f\n", own.median, own.min,
        own.max);
    // A ratio of medians, not a median of each round's ratios: 300 ms against 250 ms gives 1.20.
    // The target is only printed and doesn't affect the exit code.
    std::printf("  ratio engine/mpv from launch          %.2f  (target at most 1.20)\n", ours.median / wall.median);
    std::printf("  ratio engine/mpv by its own clock     %.2f\n", ours.median / own.median);
    return 0;
}

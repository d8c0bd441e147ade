// Time from opening the playback page's logic on a channel to the first frame the
// window shows with video in it: the page controller with its start sequence and the
// video item drawing through libmpv, against the plain mpv player drawing the same
// HLS clip (through the same stream-proxy address) in its own window. Run under a
// display (Xvfb will do). The page's QML adds its own layout time on top.
//
// Usage: bench_playback_page [rounds]   (default 7, after one warm-up round each)

#include "bench_stats.h"
#include "core/utils/stream_proxy_url.h"
#include "features/player/data/mpv_player_factory.h"
#include "features/player/playback_controller_fixture.h"
#include "features/player/presentation/mpv_video_item.h"
#include "mpv_command_timing.h"
#include "support/fake_cloud.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <cstdio>
#include <vector>

using namespace tavrin::test;

namespace {

constexpr int kLimitMs = 20'000;
const QString kToken = QStringLiteral("bench-token");

// Milliseconds from starting the controller to the first swapped frame after the
// player decoded its first picture.
std::optional<double> timePage(QQuickWindow& window, PlaybackControllerFixture& services)
{
    QEventLoop loop;
    auto* item = new MpvVideoItem(window.contentItem());
    item->setSize(window.size());
    QElapsedTimer clock;
    std::optional<double> elapsed;
    std::unique_ptr<PlaybackController> controller = services.make();
    QObject::connect(controller.get(), &PlaybackController::playerChanged, item,
        [item, controller = controller.get()] { item->setPlayer(controller->player()); });
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        const PlaybackEngine* player = controller->player();
        if (!elapsed && player && player->position().count() > 0) {
            elapsed = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    QObject::connect(controller.get(), &PlaybackController::stateChanged, &loop, [&] {
        if (controller->state().phase == PlaybackStartState::Phase::Failed) {
            loop.quit();
        }
    });
    clock.start();
    controller->setLocation(QStringLiteral("/playback?contentId=1&contentType=live"));
    controller->start();
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    controller.reset();
    delete item;
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;

    FakeCloud cloud;
    FakeStreamProxy proxy(cloud, kToken);
    const QString source = QStringLiteral("http://provider.test/live/1/index.m3u8");
    proxy.serveHls(source, TestMedia::get().hlsDirectory(), TestMedia::kHlsPlaylist);

    MpvPlayer::Options options;
    options.audio = false;
    options.hardwareDecoding = false;
    MpvPlayerFactory engines(options);
    PlaybackControllerFixture services(engines, cloud.baseUrl().toString());
    services.store.set(QStringLiteral("access_token"), kToken);
    Channel channel;
    channel.id = QStringLiteral("1");
    channel.name = QStringLiteral("Bench");
    channel.url = source;
    services.catalog.channels.append(channel);
    // The page's first candidate for a live channel: the proxy address preferring HLS.
    const QUrl address(webStreamUrl(source, kToken, cloud.baseUrl().toString(), WebStreamOptions{true, false, false}));

    QQuickWindow window;
    window.resize(640, 360);
    window.show();

    std::vector<double> page;
    std::vector<double> commandWall;
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<double> ours = timePage(window, services);
        const std::optional<CommandTiming> theirs
            = timeMpvCommand(address, {QStringLiteral("--vo=gpu"), QStringLiteral("--gpu-context=x11egl")}, kLimitMs);
        if (!ours || !theirs) {
            std::fprintf(stderr, "playback_page: round %d showed no video (page %s, mpv %s)\n", round,
                ours ? "ok" : "failed", theirs ? "ok" : "failed");
            return 1;
        }
        std::printf("  round %d%s: page %7.1f ms, mpv %7.1f ms (its own clock %7.1f ms)\n", round,
            round == 0 ? " (warm-up)" : "", *ours, theirs->wallMs, theirs->ownClockMs);
        if (round > 0) {
            page.push_back(*ours);
            commandWall.push_back(theirs->wallMs);
        }
    }

    const BenchSummary ours = summarize(page);
    const BenchSummary wall = summarize(commandWall);
    std::printf("playback_page: %ds HLS channel over loopback through the stream-proxy address, %d rounds\n",
        TestMedia::kSeconds, rounds);
    std::printf("  page controller + video item, to first video frame  median %7.1f ms  min %7.1f  max %7.1f\n",
        ours.median, ours.min, ours.max);
    std::printf("  mpv --vo=gpu, launch to first position > 0          median %7.1f ms  min %7.1f  max %7.1f\n",
        wall.median, wall.min, wall.max);
    std::printf("  ratio page/mpv                                      %.2f  (target at most 1.20)\n",
        ours.median / wall.median);
    return 0;
}

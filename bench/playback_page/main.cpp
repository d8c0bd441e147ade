// Time from opening the playback page on a channel to the first frame the window
// shows with video in it: the page as the router shows it (its QML, controls,
// controller, start sequence and the video item drawing through libmpv), against
// the plain mpv player drawing the same HLS clip (through the same stream-proxy
// address) in its own window. Run under a display (Xvfb will do).
//
// Usage: bench_playback_page [rounds]   (default 7, after one warm-up round each)

#include "app/qml_engine_setup.h"
#include "bench_stats.h"
#include "core/utils/stream_proxy_url.h"
#include "features/player/data/mpv_player_factory.h"
#include "features/player/playback_page_fixture.h"
#include "mpv_command_timing.h"
#include "support/fake_stream_proxy.h"
#include "support/test_media.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <cstdio>
#include <vector>

using namespace tavrin::test;

namespace {

constexpr int kLimitMs = 20'000;
const QString kToken = QStringLiteral("bench-token");

// Milliseconds from creating the page to the first swapped frame after the player
// decoded its first picture.
std::optional<double> timePage(QQuickWindow& window, QQmlEngine& engine)
{
    QEventLoop loop;
    QElapsedTimer clock;
    std::optional<double> elapsed;
    clock.start();
    QQmlComponent component(&engine);
    component.setData("import QtQuick\nimport Tavrin\n"
                      "PlaybackScreen { location: \"/playback?contentId=1&contentType=live\" }",
        QUrl(QStringLiteral("qrc:/bench_playback_page.qml")));
    std::unique_ptr<QObject> created(component.create());
    auto* page = qobject_cast<QQuickItem*>(created.get());
    if (!page) {
        std::fprintf(stderr, "playback_page: %s\n", qPrintable(component.errorString()));
        return std::nullopt;
    }
    page->setParentItem(window.contentItem());
    page->setSize(window.size());
    auto* controller = page->findChild<PlaybackController*>();
    QObject::connect(&window, &QQuickWindow::frameSwapped, &loop, [&] {
        const PlaybackEngine* player = controller->player();
        if (!elapsed && player && player->position().count() > 0) {
            elapsed = clock.nsecsElapsed() / 1e6;
            loop.quit();
        }
    });
    QObject::connect(controller, &PlaybackController::stateChanged, &loop, [&] {
        if (controller->isFailed()) {
            loop.quit();
        }
    });
    QTimer::singleShot(kLimitMs, &loop, &QEventLoop::quit);
    loop.exec();
    created.reset();
    return elapsed;
}

} // namespace

int main(int argc, char** argv)
{
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
    QGuiApplication app(argc, argv);
    const int rounds = argc > 1 ? qMax(1, QByteArray(argv[1]).toInt()) : 7;

    // The page's services as the app offers them, with the fake cloud behind them.
    PlaybackPageFixture services;
    FakeCloud& cloud = services.cloud;
    FakeStreamProxy proxy(cloud, kToken);
    const QString source = QStringLiteral("http://provider.test/live/1/index.m3u8");
    proxy.serveHls(source, TestMedia::get().hlsDirectory(), TestMedia::kHlsPlaylist);

    MpvPlayer::Options options;
    options.audio = false;
    options.hardwareDecoding = false;
    MpvPlayerFactory engines(options);
    services.store.set(QStringLiteral("access_token"), kToken);
    ServiceOffer<PlaybackEngineFactory>::set(&engines);
    Channel channel;
    channel.id = QStringLiteral("1");
    channel.name = QStringLiteral("Bench");
    channel.url = source;
    services.catalog.channels.append(channel);
    // The page's first candidate for a live channel: the proxy address preferring HLS.
    const QUrl address(webStreamUrl(source, kToken, cloud.baseUrl().toString(), WebStreamOptions{true, false, false}));

    QQmlEngine engine;
    tavrin::setupQmlEngine(engine);
    QQuickWindow window;
    window.resize(640, 360);
    window.show();

    std::vector<double> page;
    std::vector<double> commandWall;
    for (int round = 0; round <= rounds; ++round) {
        const std::optional<double> ours = timePage(window, engine);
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
    std::printf("  playback page (QML), to first video frame           median %7.1f ms  min %7.1f  max %7.1f\n",
        ours.median, ours.min, ours.max);
    std::printf("  mpv --vo=gpu, launch to first position > 0          median %7.1f ms  min %7.1f  max %7.1f\n",
        wall.median, wall.min, wall.max);
    std::printf("  ratio page/mpv                                      %.2f  (target at most 1.20)\n",
        ours.median / wall.median);
    ServiceOffer<PlaybackEngineFactory>::set(nullptr);
    return 0;
}

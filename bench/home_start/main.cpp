// Home start: milliseconds from starting a process to the home page's rails painted
// with their first cards (not the splash, not a spinner), for the app with a stored
// session and profile over the fake cloud, and to the first frame of the smallest Qt
// Quick program (the cold-start benchmark's). Prints the medians, their ratio, and the
// resident memory of each at that frame. Needs a display (run it under xvfb-run).
//
// Each app round is this program started again with --home: the fake cloud, the
// service graph and the window all live in that child, as one process of the app
// would hold them (the cloud's share is small beside the graph and the QML engine).
//
// Usage: bench_home_start [rounds]   (default 7, after one warm-up round each)

#include "first_frame_probe.h"
#include "process_start.h"
#include "support/app_window.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace tavrin::test;

namespace {

constexpr int kLimitMs = 60'000;
constexpr int kTitlesPerRail = 15;

QJsonObject listOf(const QString& prefix)
{
    QJsonArray titles;
    for (int i = 1; i <= kTitlesPerRail; ++i) {
        titles.append(QJsonObject{{QStringLiteral("id"), prefix + QString::number(i)},
            {QStringLiteral("name"), QStringLiteral("Title %1%2").arg(prefix).arg(i)},
            {QStringLiteral("year"), 2000 + i}});
    }
    return QJsonObject{{QStringLiteral("data"), titles}};
}

// The child: a signed-in viewer with a full catalogue; reports once a frame showing
// the movies rail with its first card has been swapped.
int runHome(QGuiApplication& app)
{
    AppWindow window;
    window.storeSignedIn(false);
    window.cloud.on("GET", QStringLiteral("/playlists"), FakeResponse::json(QJsonArray{}));
    window.cloud.on("GET", QStringLiteral("/movies"), FakeResponse::json(listOf(QStringLiteral("m"))));
    window.cloud.on("GET", QStringLiteral("/series"), FakeResponse::json(listOf(QStringLiteral("s"))));
    window.cloud.on("GET", QStringLiteral("/channels"), FakeResponse::json(listOf(QStringLiteral("c"))));
    const QJsonObject none{{QStringLiteral("data"), QJsonArray{}}};
    window.cloud.on("GET", QStringLiteral("/profiles/*/continue-watching"), FakeResponse::json(none));
    window.cloud.on("GET", QStringLiteral("/profiles/*/history"), FakeResponse::json(none));
    if (!window.start({1280, 800})) {
        std::fprintf(stderr, "home_start: the window did not load\n");
        return 1;
    }
    bool reported = false;
    const auto railPainted = [&window] {
        QQuickItem* rail = window.shown(QStringLiteral("moviesRail"));
        QQuickItem* firstCard = window.shown(QStringLiteral("movieCard_m1"));
        return rail && firstCard && rail->property("count").toInt() > 0;
    };
    QObject::connect(window.window(), &QQuickWindow::frameSwapped, &app, [&] {
        if (!reported && railPainted()) {
            reported = true;
            std::printf("home-painted rss-kb=%ld\n", FirstFrameProbe::residentKb());
            std::fflush(stdout);
            QCoreApplication::quit();
        }
    });
    window.window()->update();
    QTimer::singleShot(kLimitMs, &app, &QCoreApplication::quit);
    QGuiApplication::exec();
    return reported ? 0 : 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && QByteArray(argv[1]) == "--home") {
        QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
        QGuiApplication app(argc, argv);
        return runHome(app);
    }
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_home_start needs an X display: run it under xvfb-run\n");
        return 1;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const auto home = measureProcessStarts(
        QCoreApplication::applicationFilePath(), {QStringLiteral("--home")}, "home-painted rss-kb=", rounds);
    const auto minimal
        = measureProcessStarts(folder + QStringLiteral("/bench_cold_start_minimal"), {}, "first-frame rss-kb=", rounds);
    if (!home || !minimal) {
        return 1;
    }
    std::printf("home start, stored session and profile, fake cloud on loopback, %d rounds\n", rounds);
    std::printf("  launch to home rails painted:   median %.0f ms (min %.0f, max %.0f), resident %.0f MB\n",
        home->first.median, home->first.min, home->first.max, home->second.median);
    std::printf("  minimal Qt Quick window:        median %.0f ms (min %.0f, max %.0f), resident %.0f MB\n",
        minimal->first.median, minimal->first.min, minimal->first.max, minimal->second.median);
    std::printf("  ratio (home / minimal): time %.2f (goal at most 1.5), memory %.2f (goal at most 1.3 plus the "
                "images on screen)\n",
        home->first.median / minimal->first.median, home->second.median / minimal->second.median);
    return 0;
}

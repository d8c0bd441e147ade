// Cold start: milliseconds from starting a process to the first frame of its main
// window, and the process's resident memory at that frame, for tavrin_iptv (signed out:
// a fresh home folder) and for the smallest Qt Quick program built beside it. Prints
// the medians over the rounds and their ratio. Needs an X display (run it under
// xvfb-run); each program reports its first frame itself (TAVRIN_FIRST_FRAME_PROBE).
//
// Usage: bench_cold_start [rounds]   (default 7, after one warm-up round each)

#include "bench_stats.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace {

constexpr int kLimitMs = 60'000;

struct Start {
    double milliseconds = 0;
    double residentMb = 0;
};

std::optional<Start> startOnce(const QString& program)
{
    // A home of its own: no stored sign-in, no settings, no shader cache carried over.
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("TAVRIN_FIRST_FRAME_PROBE"), QStringLiteral("1"));
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/config"));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.path() + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/data"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::SeparateChannels);
    QElapsedTimer clock;
    clock.start();
    process.start(program, {});
    std::optional<Start> start;
    while (!start && process.state() != QProcess::NotRunning && clock.elapsed() < kLimitMs) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith("first-frame rss-kb=")) {
                start = Start{clock.nsecsElapsed() / 1e6, line.mid(19).toDouble() / 1024.0};
            }
        }
    }
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
    }
    return start;
}

std::optional<std::pair<BenchSummary, BenchSummary>> measure(const QString& program, int rounds)
{
    startOnce(program); // warm-up: the file system cache and the font cache
    std::vector<double> times;
    std::vector<double> memory;
    for (int round = 0; round < rounds; ++round) {
        const auto start = startOnce(program);
        if (!start) {
            std::fprintf(stderr, "%s showed no first frame\n", qPrintable(program));
            return std::nullopt;
        }
        times.push_back(start->milliseconds);
        memory.push_back(start->residentMb);
    }
    return std::pair{summarize(times), summarize(memory)};
}

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_cold_start needs an X display: run it under xvfb-run\n");
        return 1;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const auto tavrin = measure(QStringLiteral(TAVRIN_IPTV_BINARY), rounds);
    const auto minimal = measure(folder + QStringLiteral("/bench_cold_start_minimal"), rounds);
    if (!tavrin || !minimal) {
        return 1;
    }
    std::printf("cold start to first frame, %d rounds\n", rounds);
    std::printf("  tavrin_iptv (signed out): median %.0f ms (min %.0f, max %.0f), resident %.0f MB\n",
        tavrin->first.median, tavrin->first.min, tavrin->first.max, tavrin->second.median);
    std::printf("  minimal Qt Quick window:  median %.0f ms (min %.0f, max %.0f), resident %.0f MB\n",
        minimal->first.median, minimal->first.min, minimal->first.max, minimal->second.median);
    std::printf("  ratio (app / minimal): time %.2f, memory %.2f\n", tavrin->first.median / minimal->first.median,
        tavrin->second.median / minimal->second.median);
    return 0;
}

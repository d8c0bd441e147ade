// Cold start: milliseconds from starting a process to the first frame of its main
// window, and the process's resident memory at that frame, for tavrin_iptv (signed out:
// a fresh home folder) and for the smallest Qt Quick program built beside it. Prints
// the medians over the rounds and their ratio. Needs an X display (run it under
// xvfb-run); each program reports its first frame itself (TAVRIN_FIRST_FRAME_PROBE).
//
// Usage: bench_cold_start [rounds]   (default 7, after one warm-up round each)

#include "process_start.h"

#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        std::fprintf(stderr, "bench_cold_start needs an X display: run it under xvfb-run\n");
        return 1;
    }
    const QString folder = QCoreApplication::applicationDirPath();
    const QByteArray marker = "first-frame rss-kb=";
    const auto tavrin = measureProcessStarts(QStringLiteral(TAVRIN_IPTV_BINARY), {}, marker, rounds);
    const auto minimal = measureProcessStarts(folder + QStringLiteral("/bench_cold_start_minimal"), {}, marker, rounds);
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

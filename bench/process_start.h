#pragma once

#include "bench_stats.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>
#include <utility>
#include <vector>

// Start-up benchmarks: a program started afresh reports one line, `<marker><resident kB>`,
// once it has shown what is measured; the time counts from starting the process.
struct ProcessStart {
    double milliseconds = 0;
    double residentMb = 0;
};

// One start, in a home folder of its own (no stored settings, no shader cache carried
// over), with the first-frame probe asked for; none when the line never came.
inline std::optional<ProcessStart> startProcessOnce(
    const QString& program, const QStringList& arguments, const QByteArray& marker, int limitMs = 60'000)
{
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
    process.start(program, arguments);
    std::optional<ProcessStart> start;
    while (!start && process.state() != QProcess::NotRunning && clock.elapsed() < limitMs) {
        process.waitForReadyRead(100);
        while (process.canReadLine()) {
            const QByteArray line = process.readLine().trimmed();
            if (line.startsWith(marker)) {
                start = ProcessStart{clock.nsecsElapsed() / 1e6, line.mid(marker.size()).toDouble() / 1024.0};
            }
        }
    }
    if (!process.waitForFinished(10'000)) {
        process.kill();
        process.waitForFinished();
    }
    return start;
}

// Time and resident memory over `rounds` starts, after one warm-up start (the file
// system cache and the font cache); none when a start showed nothing.
inline std::optional<std::pair<BenchSummary, BenchSummary>> measureProcessStarts(
    const QString& program, const QStringList& arguments, const QByteArray& marker, int rounds)
{
    startProcessOnce(program, arguments, marker);
    std::vector<double> times;
    std::vector<double> memory;
    for (int round = 0; round < rounds; ++round) {
        const auto start = startProcessOnce(program, arguments, marker);
        if (!start) {
            std::fprintf(stderr, "%s showed nothing\n", qPrintable(program));
            return std::nullopt;
        }
        times.push_back(start->milliseconds);
        memory.push_back(start->residentMb);
    }
    return std::pair{summarize(times), summarize(memory)};
}

#pragma once

// The plain mpv player's time to its first position above zero on an address, from
// launching the program, and by its own clock (which starts once the program runs).

#include <QByteArray>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>
#include <QUrl>
#include <optional>

struct CommandTiming {
    double wallMs = 0;
    double ownClockMs = 0;
};

// `videoOptions` choose mpv's video output: {"--vo=null"} decodes only, a gpu output draws in a window.
inline std::optional<CommandTiming> timeMpvCommand(const QUrl& address, const QStringList& videoOptions, int limitMs)
{
    static const QRegularExpression status(QStringLiteral(R"(\[\s*(\d+\.\d+)\]\s*POS (\d+\.\d+))"));
    QEventLoop loop;
    QProcess mpv;
    mpv.setProcessChannelMode(QProcess::MergedChannels);
    std::optional<CommandTiming> timing;
    QElapsedTimer clock;
    QByteArray output;
    QObject::connect(&mpv, &QProcess::readyRead, &loop, [&] {
        output += mpv.readAll();
        auto matches = status.globalMatch(QString::fromLatin1(output));
        while (!timing && matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (match.captured(2).toDouble() > 0) {
                timing = CommandTiming{clock.nsecsElapsed() / 1e6, match.captured(1).toDouble() * 1000};
                loop.quit();
            }
        }
    });
    QObject::connect(&mpv, &QProcess::finished, &loop, &QEventLoop::quit);
    clock.start();
    mpv.start(QStringLiteral("mpv"),
        QStringList{"--no-config", "--msg-time", "--ao=null", "--term-status-msg=POS ${=time-pos}"} + videoOptions
            + QStringList{QString::fromLatin1(address.toEncoded())});
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    loop.exec();
    mpv.kill();
    mpv.waitForFinished();
    return timing;
}

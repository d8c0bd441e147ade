/*
 * Turns microsecond positions into clock texts and keeps skips within the media's bounds. The
 * texts all come from clockText, which works in whole seconds, and nothing here keeps state.
 */
#include "features/player/domain/playback_time.h"

namespace PlaybackTime {

namespace {

QString twoDigits(qint64 value)
{
    return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0'));
}

} // namespace

QString clockText(qint64 totalSeconds, ShortMinutes shortMinutes)
{
    // 3909 s gives 1 hour, 5 minutes and 9 seconds, so "1:05:09"; 309 s gives "05:09" or "5:09".
    const qint64 hours = totalSeconds / 3600;
    const qint64 minutes = totalSeconds / 60 % 60;
    const qint64 seconds = totalSeconds % 60;
    if (hours < 1) {
        const QString shownMinutes
            = shortMinutes == ShortMinutes::TwoDigits ? twoDigits(minutes) : QString::number(minutes);
        return shownMinutes + QLatin1Char(':') + twoDigits(seconds);
    }
    return QString::number(hours) + QLatin1Char(':') + twoDigits(minutes) + QLatin1Char(':') + twoDigits(seconds);
}

QString format(Microseconds value)
{
    // The cast cuts toward zero, so 59.9 s still shows "00:59".
    return clockText(std::chrono::duration_cast<std::chrono::seconds>(value).count(), ShortMinutes::TwoDigits);
}

QString indicatorText(Microseconds position, Microseconds duration)
{
    if (duration.count() < 1) {
        return format(position);
    }
    return format(position) + QStringLiteral(" / ") + format(duration);
}

Microseconds seekTarget(Microseconds position, Microseconds duration, Microseconds offset)
{
    const Microseconds target = position + offset;
    if (target.count() < 0) {
        return Microseconds(0);
    }
    // Only a known end caps the target: 95 s plus 10 s in a 100 s title lands on 100 s.
    if (duration.count() > 0 && duration < target) {
        return duration;
    }
    return target;
}

} // namespace PlaybackTime

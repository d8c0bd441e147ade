#pragma once

#include <QString>
#include <chrono>

// The player's clock texts and the seek rule its transport and keys share.
namespace PlaybackTime {

using Microseconds = std::chrono::microseconds;

// How minutes show below an hour: "05:09" or "5:09".
enum class ShortMinutes { TwoDigits, AsNeeded };

// "h:mm:ss" from an hour on; below it "mm:ss", or "m:ss" with `ShortMinutes::AsNeeded`.
QString clockText(qint64 totalSeconds, ShortMinutes shortMinutes);
// "mm:ss" below an hour, "h:mm:ss" from an hour on.
QString format(Microseconds value);
// "position / duration", or the position alone while the duration is unknown (live).
QString indicatorText(Microseconds position, Microseconds duration);
// Where a skip by `offset` from `position` lands: never before the start, never past a
// known end.
Microseconds seekTarget(Microseconds position, Microseconds duration, Microseconds offset);

} // namespace PlaybackTime

/*
 * Formats a duration by integer division, so remainders are dropped, not rounded.
 */
#include "core/utils/content_metadata.h"

QString formatRuntimeCompact(std::optional<qint64> seconds)
{
    if (!seconds || *seconds <= 0) {
        return {};
    }
    const qint64 hours = *seconds / 3600;
    const qint64 minutes = (*seconds % 3600) / 60;
    // For example, 59 gives "59s", 119 "1m", 3659 "1h" and 3660 "1h 1m".
    if (hours == 0) {
        return minutes == 0 ? QStringLiteral("%1s").arg(*seconds) : QStringLiteral("%1m").arg(minutes);
    }
    return minutes == 0 ? QStringLiteral("%1h").arg(hours) : QStringLiteral("%1h %2m").arg(hours).arg(minutes);
}

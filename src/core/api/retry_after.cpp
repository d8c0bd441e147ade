/*
 * Turns the header's text into a bounded wait: " 30 " gives 10 s, "0" or "soon" none.
 */
#include "core/api/retry_after.h"

#include <algorithm>

std::optional<std::chrono::seconds> parseRetryAfter(const QByteArray& value)
{
    bool ok = false;
    const qint64 seconds = value.trimmed().toLongLong(&ok);
    if (!ok || seconds <= 0) {
        return std::nullopt;
    }
    return std::chrono::seconds(std::clamp<qint64>(seconds, 1, 10));
}

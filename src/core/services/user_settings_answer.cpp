/*
 * Reads the refresh interval from a settings answer of any JSON kind.
 */
#include "core/services/user_settings_answer.h"

#include "core/utils/json_parsing.h"

#include <QJsonObject>
#include <algorithm>
#include <limits>

std::optional<int> catalogAutoRefreshMinutesIn(const QJsonValue& answer)
{
    // toObject gives an empty object for null, a list or text, so those end as none.
    const std::optional<qint64> minutes = truncateJsonNumber(answer.toObject().value(catalogAutoRefreshMinutesKey));
    if (!minutes) {
        return std::nullopt;
    }
    // Clamped before narrowing, so 3000000000 becomes 2147483647 instead of wrapping.
    return int(std::clamp<qint64>(*minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

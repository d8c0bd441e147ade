#pragma once

#include <QJsonValue>
#include <QLatin1StringView>
#include <optional>

// The member of the account's user settings that holds the catalogue auto-refresh interval.
inline constexpr QLatin1StringView catalogAutoRefreshMinutesKey("catalogAutoRefreshMinutes");

// The interval in the cloud's settings answer: whole minutes of a number (truncated,
// kept within int); none when the answer holds no number under the key.
std::optional<int> catalogAutoRefreshMinutesIn(const QJsonValue& answer);

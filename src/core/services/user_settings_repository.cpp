#include "core/services/user_settings_repository.h"

#include "core/api/api_client.h"
#include "core/utils/json_parsing.h"

#include <algorithm>
#include <limits>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString settingsPath = u"users/me/settings"_s;
constexpr QLatin1StringView minutesKey("catalogAutoRefreshMinutes");

// Whole minutes of a number (truncated, kept within int); anything else is no number.
std::optional<int> minutesIn(const QJsonValue& answer)
{
    const std::optional<qint64> minutes = truncateJsonNumber(answer.toObject().value(minutesKey));
    if (!minutes) {
        return std::nullopt;
    }
    return int(std::clamp<qint64>(*minutes, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

UserSettingsRepository::UserSettingsRepository(ApiClient& client)
    : m_client(client)
{ }

QCoro::Task<std::optional<int>> UserSettingsRepository::fetchCatalogAutoRefreshMinutes()
{
    const ApiResponse response = co_await m_client.get(settingsPath);
    co_return minutesIn(response.data);
}

QCoro::Task<int> UserSettingsRepository::updateCatalogAutoRefreshMinutes(int minutes)
{
    const QJsonObject body{{minutesKey, minutes}}; // not a braced temporary inside co_await (GCC 12)
    const ApiResponse response = co_await m_client.patch(settingsPath, body);
    co_return minutesIn(response.data).value_or(minutes);
}

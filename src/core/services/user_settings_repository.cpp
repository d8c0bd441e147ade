#include "core/services/user_settings_repository.h"

#include "core/api/api_client.h"
#include "core/utils/json_parsing.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString settingsPath = u"users/me/settings"_s;
constexpr QLatin1StringView minutesKey("catalogAutoRefreshMinutes");

// Whole minutes of a number (truncated); anything else is no number.
std::optional<qint64> minutesIn(const QJsonValue& answer)
{
    return truncateJsonNumber(answer.toObject().value(minutesKey));
}

} // namespace

UserSettingsRepository::UserSettingsRepository(ApiClient& client)
    : m_client(client)
{ }

QCoro::Task<std::optional<qint64>> UserSettingsRepository::fetchCatalogAutoRefreshMinutes()
{
    const ApiResponse response = co_await m_client.get(settingsPath);
    co_return minutesIn(response.data);
}

QCoro::Task<qint64> UserSettingsRepository::updateCatalogAutoRefreshMinutes(qint64 minutes)
{
    const QJsonObject body{{minutesKey, minutes}}; // not a braced temporary inside co_await (GCC 12)
    const ApiResponse response = co_await m_client.patch(settingsPath, body);
    co_return minutesIn(response.data).value_or(minutes);
}

/*
 * Reads and changes the refresh interval through one settings path, with GET to fetch and PATCH to
 * update. Request errors are not caught here, so they reach the awaiting caller.
 */
#include "core/services/user_settings_repository.h"

#include "core/api/api_client.h"
#include "core/services/user_settings_answer.h"

using namespace Qt::Literals::StringLiterals;

namespace {

const QString settingsPath = u"users/me/settings"_s;

} // namespace

UserSettingsRepository::UserSettingsRepository(ApiClient& client)
    : m_client(client)
{ }

QCoro::Task<std::optional<int>> UserSettingsRepository::fetchCatalogAutoRefreshMinutes()
{
    const ApiResponse response = co_await m_client.get(settingsPath);
    co_return catalogAutoRefreshMinutesIn(response.data);
}

QCoro::Task<int> UserSettingsRepository::updateCatalogAutoRefreshMinutes(int minutes)
{
    const QJsonObject body{{catalogAutoRefreshMinutesKey, minutes}}; // not a braced temporary inside co_await (GCC 12)
    const ApiResponse response = co_await m_client.patch(settingsPath, body);
    // Reaching this line means the request did not throw, so an answer without a number is taken
    // as acceptance of the value sent.
    co_return catalogAutoRefreshMinutesIn(response.data).value_or(minutes);
}

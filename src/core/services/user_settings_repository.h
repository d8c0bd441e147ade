#pragma once

#include "core/services/catalog_auto_refresh_cloud_setting.h"

#include <QCoroTask>
#include <optional>

class ApiClient;

// The account's catalogue auto-refresh interval kept in the cloud, so the choice
// made on one device applies on the others. Request failures reach the caller,
// which keeps its local copy.
class UserSettingsRepository final : public CatalogAutoRefreshCloudSetting {
public:
    explicit UserSettingsRepository(ApiClient& client);

    // None when the answer is empty or holds no number under the key.
    QCoro::Task<std::optional<int>> fetchCatalogAutoRefreshMinutes() override;
    // The minutes the cloud now holds: its answer when that is a number, else `minutes`.
    QCoro::Task<int> updateCatalogAutoRefreshMinutes(int minutes) override;

private:
    ApiClient& m_client;
};

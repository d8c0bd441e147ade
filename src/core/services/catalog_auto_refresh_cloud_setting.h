#pragma once

#include <QCoroTask>
#include <optional>

// The cloud's copy of the catalogue auto-refresh interval, kept in the account's user
// settings so the choice follows the viewer to other devices. The user-settings
// repository serves it; both operations fail with the request's error.
class CatalogAutoRefreshCloudSetting {
public:
    virtual ~CatalogAutoRefreshCloudSetting() = default;

    // None when the cloud holds no interval.
    virtual QCoro::Task<std::optional<int>> fetchCatalogAutoRefreshMinutes() = 0;
    // The interval the cloud holds afterwards.
    virtual QCoro::Task<int> updateCatalogAutoRefreshMinutes(int minutes) = 0;
};

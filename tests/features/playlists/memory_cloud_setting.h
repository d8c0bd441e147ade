#pragma once

#include "core/services/catalog_auto_refresh_cloud_setting.h"

#include <QList>
#include <stdexcept>

// The cloud's copy of the interval held in memory; it can refuse every request as an
// unreachable cloud does, and remembers every value sent to it.
class MemoryCloudSetting final : public CatalogAutoRefreshCloudSetting {
public:
    std::optional<int> minutes;
    bool failing = false;
    QList<int> updates;

    QCoro::Task<std::optional<int>> fetchCatalogAutoRefreshMinutes() override
    {
        if (failing) {
            throw std::runtime_error("settings unreachable");
        }
        co_return minutes;
    }

    QCoro::Task<int> updateCatalogAutoRefreshMinutes(int value) override
    {
        updates.append(value);
        if (failing) {
            throw std::runtime_error("settings unreachable");
        }
        minutes = value;
        co_return value;
    }
};

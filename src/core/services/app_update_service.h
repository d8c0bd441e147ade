#pragma once

#include "core/services/app_update_info.h"

#include <QCoroTask>
#include <optional>

class ApiClient;
class PackageInfoProvider;

// Asks the cloud whether a newer release exists for this platform and whether the
// installed one is still allowed; the app never compares versions itself.
class AppUpdateService {
public:
    AppUpdateService(ApiClient& client, const PackageInfoProvider& packageInfo);

    // None for every failure once the request is made (no connection, an error
    // status, an empty or malformed answer); callers treat none as a failed check.
    // Only a failure to read the installed version is thrown.
    QCoro::Task<std::optional<AppUpdateInfo>> checkForUpdate();

    // The platform word sent to the cloud.
    static QString releasePlatform();

private:
    ApiClient& m_client;
    const PackageInfoProvider& m_packageInfo;
};

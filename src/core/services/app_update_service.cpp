/*
 * Asks the cloud about releases and turns request and parsing failures into an empty optional. The
 * installed version is read first, then the request goes out, and the answer is checked in stages:
 * no data, not an object, then the single fields in AppUpdateInfo::fromJson.
 */
#include "core/services/app_update_service.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/platform/host_platform.h"
#include "core/platform/platform_services.h"
#include "core/utils/json_type_error.h"

#include <QLoggingCategory>

using namespace Qt::Literals::StringLiterals;

Q_LOGGING_CATEGORY(lcAppUpdate, "tavrin.update")

AppUpdateService::AppUpdateService(ApiClient& client, const PackageInfoProvider& packageInfo)
    : m_client(client)
    , m_packageInfo(packageInfo)
{ }

QString AppUpdateService::releasePlatform()
{
    return hostPlatformWord();
}

QCoro::Task<std::optional<AppUpdateInfo>> AppUpdateService::checkForUpdate()
{
    // Read outside the try, so a failure here reaches the awaiting caller instead of passing for a
    // failed check.
    const QString installedVersion = m_packageInfo.packageInfo().version;
    try {
        // The client sends this request without credentials. The query is built before the
        // await: GCC 12 miscompiles braced temporaries inside a co_await expression.
        const ApiQuery query{{u"platform"_s, releasePlatform()}, {u"current"_s, installedVersion}};
        const ApiResponse response = co_await m_client.get(u"app/release"_s, query);
        if (response.data.isNull() || response.data.isUndefined()) {
            co_return std::nullopt;
        }
        if (!response.data.isObject()) {
            qCDebug(lcAppUpdate) << "the release answer is not an object";
            co_return std::nullopt;
        }
        // Parsing stays inside the try because a text field of the wrong kind throws
        // JsonTypeError, which the second handler turns into none.
        co_return AppUpdateInfo::fromJson(response.object(), installedVersion);
    } catch (const ApiError& error) {
        qCDebug(lcAppUpdate) << "update check failed:" << error.toString();
    } catch (const JsonTypeError& error) {
        qCDebug(lcAppUpdate) << "update check answer unreadable:" << error.what();
    }
    co_return std::nullopt;
}

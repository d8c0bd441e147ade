#include "app/build_info.h"

#include "build_config.h"
#include "core/api/api_client.h"
#include "core/state/service_offer.h"

BuildInfo::BuildInfo(QObject* parent)
    : QObject(parent)
{ }

QString BuildInfo::appVersion()
{
    return QString::fromLatin1(tavrin::build::appVersion);
}

QString BuildInfo::apiBaseUrl()
{
    // The running app may have been pointed at another cloud than the one it was built for.
    if (const ApiClient* client = ServiceOffer<ApiClient>::find()) {
        return client->baseUrl().toString();
    }
    return QString::fromUtf8(tavrin::build::apiBaseUrl);
}

QString BuildInfo::webUrl()
{
    return QString::fromUtf8(tavrin::build::webUrl);
}

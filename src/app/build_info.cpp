#include "app/build_info.h"

#include "build_config.h"

BuildInfo::BuildInfo(QObject* parent)
    : QObject(parent)
{ }

QString BuildInfo::appVersion()
{
    return QString::fromLatin1(tavrin::build::appVersion);
}

QString BuildInfo::apiBaseUrl()
{
    return QString::fromUtf8(tavrin::build::apiBaseUrl);
}

QString BuildInfo::webUrl()
{
    return QString::fromUtf8(tavrin::build::webUrl);
}

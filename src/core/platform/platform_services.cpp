/*
 * Hands out the registered host services through one helper that turns an empty slot into an
 * exception, and screens outside links before they reach the launcher.
 */
#include "core/platform/platform_services.h"

#include <QLoggingCategory>
#include <stdexcept>

Q_LOGGING_CATEGORY(lcPlatform, "tavrin.platform")

namespace {

// The registry keeps ownership, so the reference dangles once a setter replaces that service or
// the registry is destroyed.
template <typename T> T& required(const std::unique_ptr<T>& service, const char* name)
{
    if (!service) {
        throw std::logic_error(std::string("platform service not registered: ") + name);
    }
    return *service;
}

} // namespace

UrlLauncher& PlatformServices::urlLauncher() const
{
    return required(m_urlLauncher, "URL launcher");
}

KeepAwake& PlatformServices::keepAwake() const
{
    return required(m_keepAwake, "keep-awake");
}

ClipboardService& PlatformServices::clipboard() const
{
    return required(m_clipboard, "clipboard");
}

PackageInfoProvider& PlatformServices::packageInfo() const
{
    return required(m_packageInfo, "package info");
}

SystemVolume& PlatformServices::systemVolume() const
{
    return required(m_systemVolume, "system volume");
}

DeviceDescriptionProvider& PlatformServices::deviceDescription() const
{
    return required(m_deviceDescription, "device description");
}

bool openExternalLink(UrlLauncher& launcher, const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    // A `file:` or `mailto:` address stops at the scheme test, an http address without a host at
    // the last one.
    if (!url.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        || url.host().isEmpty()) {
        // Only the scheme is logged, which keeps the rest of the address out of the log.
        qCWarning(lcPlatform) << "refused to open a link that is not an http(s) address, scheme:" << scheme;
        return false;
    }
    return launcher.openExternal(url);
}

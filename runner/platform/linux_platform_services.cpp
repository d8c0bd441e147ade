#include "linux_platform_services.h"

#include "build_config.h"
#include "core/platform/host_device_description.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinuxPlatform, "tavrin.platform.linux")

bool DesktopUrlLauncher::openExternal(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

FreedesktopKeepAwake::FreedesktopKeepAwake()
{
    if (!QDBusConnection::sessionBus().isConnected()) {
        return;
    }
    m_screenSaver = std::make_unique<QDBusInterface>(QStringLiteral("org.freedesktop.ScreenSaver"),
        QStringLiteral("/org/freedesktop/ScreenSaver"), QStringLiteral("org.freedesktop.ScreenSaver"),
        QDBusConnection::sessionBus());
}

FreedesktopKeepAwake::~FreedesktopKeepAwake()
{
    setKeepAwake(false);
}

void FreedesktopKeepAwake::setKeepAwake(bool awake)
{
    if (!m_screenSaver || !m_screenSaver->isValid()) {
        return;
    }
    if (awake && m_cookie == 0) {
        const QDBusReply<uint> reply = m_screenSaver->call(
            QStringLiteral("Inhibit"), QStringLiteral("Tavrin IPTV"), QStringLiteral("Playing video"));
        if (reply.isValid()) {
            m_cookie = reply.value();
        } else {
            qCDebug(lcLinuxPlatform) << "screen saver inhibit unavailable:" << reply.error().message();
        }
    } else if (!awake && m_cookie != 0) {
        m_screenSaver->call(QStringLiteral("UnInhibit"), m_cookie);
        m_cookie = 0;
    }
}

void GuiClipboard::setText(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QString GuiClipboard::text() const
{
    return QGuiApplication::clipboard()->text();
}

PackageInfo BuildPackageInfo::packageInfo() const
{
    return {QStringLiteral("Tavrin IPTV"), QString::fromLatin1(tavrin::build::appVersion),
        QString::fromLatin1(tavrin::build::buildNumber)};
}

void PlayerOutputVolume::setVolume(double volume)
{
    const double clamped = qBound(0.0, volume, 1.0);
    if (qFuzzyCompare(clamped + 1.0, m_volume + 1.0)) {
        return;
    }
    m_volume = clamped;
    emit volumeChanged();
}

void registerLinuxPlatformServices()
{
    PlatformServices& services = PlatformServices::instance();
    services.setPackageInfo(std::make_unique<BuildPackageInfo>());
    services.setUrlLauncher(std::make_unique<DesktopUrlLauncher>());
    services.setSystemVolume(std::make_unique<PlayerOutputVolume>());
    services.setKeepAwake(std::make_unique<FreedesktopKeepAwake>());
    services.setClipboard(std::make_unique<GuiClipboard>());
    services.setDeviceDescription(std::make_unique<HostDeviceDescription>());
}

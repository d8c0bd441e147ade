/*
 * Provides the desktop side of the platform services and gathers them into one owned set in
 * linuxPlatformServices. Most of the classes pass a call straight on to Qt. The keep-awake class
 * is the exception: its D-Bus answer arrives later through the event loop, so it remembers the
 * latest wish, whether a request is in flight and the cookie it holds. Together these make
 * overlapping on and off calls settle on the last one.
 */
#include "linux_platform_services.h"

#include "build_config.h"
#include "core/platform/host_device_description.h"

#include <QClipboard>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcLinuxPlatform, "tavrin.platform.linux")

bool DesktopUrlLauncher::openExternal(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

namespace {

const QString kScreenSaverService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kScreenSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");

QDBusMessage screenSaverCall(const QString& method)
{
    return QDBusMessage::createMethodCall(kScreenSaverService, kScreenSaverPath, kScreenSaverService, method);
}

} // namespace

FreedesktopKeepAwake::FreedesktopKeepAwake(QDBusConnection bus)
    : m_bus(std::move(bus))
{ }

FreedesktopKeepAwake::~FreedesktopKeepAwake()
{
    m_wanted = false;
    release();
}

void FreedesktopKeepAwake::setKeepAwake(bool awake)
{
    m_wanted = awake;
    if (awake) {
        inhibit();
    } else {
        release();
    }
}

void FreedesktopKeepAwake::inhibit()
{
    // One cookie at most: a second Inhibit while one is held or on its way would bring another
    // cookie that overwrites the first, which could then no longer be given back.
    if (m_cookie != 0 || m_inhibitPending || !m_bus.isConnected()) {
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("Inhibit"));
    call << QStringLiteral("Tavrin IPTV") << QStringLiteral("Playing video");
    m_inhibitPending = true;
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
        finished->deleteLater();
        m_inhibitPending = false;
        const QDBusPendingReply<uint> reply = *finished;
        // After an error the cookie stays 0 and nothing is pending, so the next setKeepAwake(true)
        // asks again.
        if (reply.isError()) {
            qCDebug(lcLinuxPlatform) << "screen saver inhibit unavailable:" << reply.error().message();
            return;
        }
        m_cookie = reply.value();
        // Playback stopped while the answer was on its way.
        if (!m_wanted) {
            release();
        }
    });
}

void FreedesktopKeepAwake::release()
{
    if (m_cookie == 0) {
        return;
    }
    QDBusMessage call = screenSaverCall(QStringLiteral("UnInhibit"));
    call << m_cookie;
    // Forgotten as it is handed back, so a second release sends nothing and a later inhibit asks
    // for a new cookie.
    m_cookie = 0;
    m_bus.send(call);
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
    // qFuzzyCompare is relative and unreliable when one side is 0, so both sides are raised by 1.
    // At full level a request for 1.4 is clamped to 1.0, compares equal and emits nothing.
    if (qFuzzyCompare(clamped + 1.0, m_volume + 1.0)) {
        return;
    }
    m_volume = clamped;
    emit volumeChanged();
}

std::unique_ptr<PlatformServices> linuxPlatformServices()
{
    auto services = std::make_unique<PlatformServices>();
    services->setPackageInfo(std::make_unique<BuildPackageInfo>());
    services->setUrlLauncher(std::make_unique<DesktopUrlLauncher>());
    services->setSystemVolume(std::make_unique<PlayerOutputVolume>());
    services->setKeepAwake(std::make_unique<FreedesktopKeepAwake>());
    services->setClipboard(std::make_unique<GuiClipboard>());
    services->setDeviceDescription(std::make_unique<HostDeviceDescription>());
    return services;
}

#pragma once

#include "core/platform/platform_services.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <memory>

// Opens links with the desktop's default handler.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool openExternal(const QUrl& url) override;
};

// Inhibits the screen saver through the freedesktop ScreenSaver service. The calls
// never wait for an answer, so a slow or missing service cannot stall the window;
// without a session bus or without the service it does nothing.
class FreedesktopKeepAwake final : public QObject, public KeepAwake {
    Q_OBJECT

public:
    explicit FreedesktopKeepAwake(QDBusConnection bus = QDBusConnection::sessionBus());
    ~FreedesktopKeepAwake() override;
    void setKeepAwake(bool awake) override;
    bool isInhibiting() const { return m_cookie != 0; }

private:
    void inhibit();
    void release();

    QDBusConnection m_bus;
    bool m_wanted = false;
    bool m_inhibitPending = false;
    uint m_cookie = 0;
};

class GuiClipboard final : public ClipboardService {
public:
    void setText(const QString& text) override;
    QString text() const override;
};

// The name, version and build number fixed when the app was built.
class BuildPackageInfo final : public PackageInfoProvider {
public:
    PackageInfo packageInfo() const override;
};

// Desktop players control their own level: the "system" volume is the app's
// output level, which the player follows.
class PlayerOutputVolume final : public SystemVolume {
    Q_OBJECT

public:
    using SystemVolume::SystemVolume;
    double volume() const override { return m_volume; }
    void setVolume(double volume) override;

private:
    double m_volume = 1.0;
};

// This platform's services, for the service graph to own.
std::unique_ptr<PlatformServices> linuxPlatformServices();

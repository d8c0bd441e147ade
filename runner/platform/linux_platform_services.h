#pragma once

#include "core/platform/platform_services.h"

#include <QDBusInterface>
#include <QString>
#include <memory>

// Opens links with the desktop's default handler.
class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool openExternal(const QUrl& url) override;
};

// Inhibits the screen saver through the freedesktop ScreenSaver service; without
// that service (no desktop session) it does nothing.
class FreedesktopKeepAwake final : public KeepAwake {
public:
    FreedesktopKeepAwake();
    ~FreedesktopKeepAwake() override;
    void setKeepAwake(bool awake) override;
    bool isInhibiting() const { return m_cookie != 0; }

private:
    std::unique_ptr<QDBusInterface> m_screenSaver;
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

// Registers this platform's services, in the order the app expects them.
void registerLinuxPlatformServices();

#pragma once

#include "core/platform/device_description_provider.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

// What the host system provides to the app. The runner fills a registry with the
// implementations of the platform it runs on and hands it to the service graph;
// tests fill theirs with fakes. App code reaches the host only through these.

// Opens an address with the system's default handler (a browser).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool openExternal(const QUrl& url) = 0;
};

// Keeps the display from sleeping while a video plays.
class KeepAwake {
public:
    virtual ~KeepAwake() = default;
    virtual void setKeepAwake(bool awake) = 0;
};

// The text clipboard.
class ClipboardService {
public:
    virtual ~ClipboardService() = default;
    virtual void setText(const QString& text) = 0;
    virtual QString text() const = 0;
};

// The installed application's name, version and build number.
struct PackageInfo {
    QString appName;
    QString version;
    QString buildNumber;
    bool operator==(const PackageInfo&) const = default;
};

class PackageInfoProvider {
public:
    virtual ~PackageInfoProvider() = default;
    virtual PackageInfo packageInfo() const = 0;
};

// Output volume as the video view shows it: 0.0 to 1.0, observable.
class SystemVolume : public QObject {
    Q_OBJECT
    Q_PROPERTY(double volume READ volume WRITE setVolume NOTIFY volumeChanged)

public:
    using QObject::QObject;
    virtual double volume() const = 0;
    virtual void setVolume(double volume) = 0;

signals:
    void volumeChanged();
};

// The registry of the host's services; the service graph owns it.
class PlatformServices {
public:
    void setUrlLauncher(std::unique_ptr<UrlLauncher> launcher) { m_urlLauncher = std::move(launcher); }
    void setKeepAwake(std::unique_ptr<KeepAwake> keepAwake) { m_keepAwake = std::move(keepAwake); }
    void setClipboard(std::unique_ptr<ClipboardService> clipboard) { m_clipboard = std::move(clipboard); }
    void setPackageInfo(std::unique_ptr<PackageInfoProvider> provider) { m_packageInfo = std::move(provider); }
    void setSystemVolume(std::unique_ptr<SystemVolume> volume) { m_systemVolume = std::move(volume); }
    void setDeviceDescription(std::unique_ptr<DeviceDescriptionProvider> provider)
    {
        m_deviceDescription = std::move(provider);
    }

    // Each answers the registered service; a missing one is a set-up fault of the
    // program and throws std::logic_error naming it.
    UrlLauncher& urlLauncher() const;
    KeepAwake& keepAwake() const;
    ClipboardService& clipboard() const;
    PackageInfoProvider& packageInfo() const;
    SystemVolume& systemVolume() const;
    DeviceDescriptionProvider& deviceDescription() const;

private:
    std::unique_ptr<UrlLauncher> m_urlLauncher;
    std::unique_ptr<KeepAwake> m_keepAwake;
    std::unique_ptr<ClipboardService> m_clipboard;
    std::unique_ptr<PackageInfoProvider> m_packageInfo;
    std::unique_ptr<SystemVolume> m_systemVolume;
    std::unique_ptr<DeviceDescriptionProvider> m_deviceDescription;
};

// Opens an outside link (a trailer, an update download) only when it is an http or
// https address; anything else is refused and reported false.
bool openExternalLink(UrlLauncher& launcher, const QUrl& url);

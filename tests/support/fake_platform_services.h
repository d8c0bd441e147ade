/*
 * Fake host services that keep their state in plain members instead of touching the system: some
 * log requests, some hold a value that can be read back, some give fixed answers.
 * fakePlatformServices() puts one of each into a registry, which then owns them.
 */
#pragma once

// The host's services as tests see them: they remember what the app asked of them.

#include "core/platform/platform_services.h"

#include <QList>
#include <QUrl>
#include <memory>
#include <stdexcept>

namespace tavrin::test {

class RecordingKeepAwake final : public KeepAwake {
public:
    void setKeepAwake(bool awake) override
    {
        // The parameter hides the member of the same name, hence this->. `awake` holds the latest
        // request, while `requests` keeps repeats too.
        this->awake = awake;
        requests.append(awake);
    }

    bool awake = false;
    QList<bool> requests;
};

// Remembers every address it was asked to open; `failing` makes it throw instead.
class RecordingUrlLauncher final : public UrlLauncher {
public:
    bool openExternal(const QUrl& url) override
    {
        // Throws before the append, so `opened` leaves out failed attempts.
        if (failing) {
            throw std::runtime_error("no browser");
        }
        opened.append(url);
        return true;
    }
    QList<QUrl> opened;
    bool failing = false;
};

class MemoryClipboard final : public ClipboardService {
public:
    void setText(const QString& text) override { m_text = text; }
    QString text() const override { return m_text; }

private:
    QString m_text;
};

class MemorySystemVolume final : public SystemVolume {
    Q_OBJECT

public:
    using SystemVolume::SystemVolume;
    double volume() const override { return m_volume; }
    void setVolume(double volume) override
    {
        // Signals real changes only: setting 1.0 on a new object emits nothing. The value is
        // stored before the signal, so a slot reads the new one, and it is not clamped.
        if (volume != m_volume) {
            m_volume = volume;
            emit volumeChanged();
        }
    }

private:
    double m_volume = 1.0;
};

class FixedPackageInfo final : public PackageInfoProvider {
public:
    PackageInfo packageInfo() const override
    {
        return {QStringLiteral("Tavrin"), QStringLiteral("1.4.0"), QStringLiteral("140")};
    }
};

class FixedComputer final : public DeviceDescriptionProvider {
public:
    ComputerDescription describeComputer() const override { return {QStringLiteral("Test Computer"), {}}; }
};

// A registry of these fakes, for a service graph under test.
inline std::unique_ptr<PlatformServices> fakePlatformServices()
{
    // Each call builds fresh fakes, so tests with their own registry share no clipboard text or
    // volume.
    auto services = std::make_unique<PlatformServices>();
    services->setUrlLauncher(std::make_unique<RecordingUrlLauncher>());
    services->setKeepAwake(std::make_unique<RecordingKeepAwake>());
    services->setClipboard(std::make_unique<MemoryClipboard>());
    services->setPackageInfo(std::make_unique<FixedPackageInfo>());
    services->setSystemVolume(std::make_unique<MemorySystemVolume>());
    services->setDeviceDescription(std::make_unique<FixedComputer>());
    return services;
}

} // namespace tavrin::test

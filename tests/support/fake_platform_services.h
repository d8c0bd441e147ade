#pragma once

// The host's services as tests see them: they remember what the app asked of them.

#include "core/platform/platform_services.h"

#include <QList>
#include <QUrl>
#include <stdexcept>

namespace tavrin::test {

class RecordingKeepAwake final : public KeepAwake {
public:
    void setKeepAwake(bool awake) override
    {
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
        if (volume != m_volume) {
            m_volume = volume;
            emit volumeChanged();
        }
    }

private:
    double m_volume = 1.0;
};

} // namespace tavrin::test

#pragma once

#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class SecureStorageService;

// The four in-app message switches, each kept in the keychain under its own key and
// written the moment it is switched; the page shows a switch's new value once its write
// has finished. A keychain that cannot be read leaves the defaults (all on) showing.
class NotificationsSettingsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    Q_PROPERTY(bool playbackAlerts READ playbackAlerts NOTIFY changed)
    Q_PROPERTY(bool syncAlerts READ syncAlerts NOTIFY changed)
    Q_PROPERTY(bool newEpisodes READ newEpisodes NOTIFY changed)
    Q_PROPERTY(bool playlistReload READ playlistReload NOTIFY changed)

public:
    explicit NotificationsSettingsController(QObject* parent = nullptr);
    explicit NotificationsSettingsController(SecureStorageService* storage, QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    bool playbackAlerts() const { return m_playbackAlerts; }
    bool syncAlerts() const { return m_syncAlerts; }
    bool newEpisodes() const { return m_newEpisodes; }
    bool playlistReload() const { return m_playlistReload; }

    Q_INVOKABLE void setPlaybackAlerts(bool on);
    Q_INVOKABLE void setSyncAlerts(bool on);
    Q_INVOKABLE void setNewEpisodes(bool on);
    Q_INVOKABLE void setPlaylistReload(bool on);

    // Reads the four switches; a failed read keeps the defaults. Never fails.
    QCoro::Task<> load();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void changed();

private:
    using Setter = QCoro::Task<> (SecureStorageService::*)(bool);
    void write(Setter setter, bool NotificationsSettingsController::*flag, bool on);
    QCoro::Task<> store(Setter setter, bool NotificationsSettingsController::*flag, bool on);

    SecureStorageService* m_storage;
    AwaitGuard m_guard;
    bool m_loaded = false;
    bool m_playbackAlerts = true;
    bool m_syncAlerts = true;
    bool m_newEpisodes = true;
    bool m_playlistReload = true;
};

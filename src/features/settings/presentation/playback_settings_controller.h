#pragma once

#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QObject>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

class FoldablePosture;
class SecureStorageService;

// The viewer's playback preferences, read from the keychain as the page opens and each
// written the moment it is changed; the page shows a new value once its write has
// finished. Opening the page also copies the stored fold split mode into the app-wide
// posture. A keychain that cannot be read leaves the defaults showing.
class PlaybackSettingsController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(bool loaded READ loaded NOTIFY changed)
    // "auto", "hd" or "sd".
    Q_PROPERTY(QString quality READ quality NOTIFY changed)
    Q_PROPERTY(bool autoplayNext READ autoplayNext NOTIFY changed)
    Q_PROPERTY(bool subtitlesEnabled READ subtitlesEnabled NOTIFY changed)
    Q_PROPERTY(int seekSeconds READ seekSeconds NOTIFY changed)
    // The skip intervals offered, in seconds.
    Q_PROPERTY(QList<int> seekChoices READ seekChoices CONSTANT)
    // No host of this app has a fold hinge: the fold split choices are never offered.
    Q_PROPERTY(bool hasFoldHinge READ hasFoldHinge CONSTANT)

public:
    explicit PlaybackSettingsController(QObject* parent = nullptr);
    PlaybackSettingsController(SecureStorageService* storage, FoldablePosture* posture, QObject* parent = nullptr);

    bool loaded() const { return m_loaded; }
    QString quality() const { return m_quality; }
    bool autoplayNext() const { return m_autoplayNext; }
    bool subtitlesEnabled() const { return m_subtitlesEnabled; }
    int seekSeconds() const { return m_seekSeconds; }
    static QList<int> seekChoices() { return {5, 10, 15, 30, 60}; }
    static bool hasFoldHinge();

    // Anything but "hd" and "sd" is stored as "auto".
    Q_INVOKABLE void setQuality(const QString& quality);
    Q_INVOKABLE void setAutoplayNext(bool on);
    Q_INVOKABLE void setSubtitlesEnabled(bool on);
    Q_INVOKABLE void setSeekSeconds(int seconds);

    // Never fails.
    QCoro::Task<> load();

    void classBegin() override { }
    void componentComplete() override;

signals:
    void changed();

private:
    // Awaits `store`, then runs `show` while the page lives; a failed write shows nothing.
    template <typename Store, typename Show> void write(const char* what, Store store, Show show);

    SecureStorageService* m_storage;
    FoldablePosture* m_posture;
    AwaitGuard m_guard;
    bool m_loaded = false;
    QString m_quality = QStringLiteral("auto");
    bool m_autoplayNext = true;
    bool m_subtitlesEnabled = false;
    int m_seekSeconds = 10;
};

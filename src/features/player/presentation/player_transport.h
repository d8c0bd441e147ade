#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQmlIntegration>
#include <optional>

class PlaybackEngine;
class SystemVolume;

// Play, pause, seek and volume of the page's current player, and what the transport
// shows of it. A press on play/pause shows its new state at once, before the player
// confirms it. The output level is the app's (the system volume service), which every
// player of the page follows; muting silences the player without forgetting the level.
class PlayerTransport final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the playback controller")
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(double position READ positionSeconds NOTIFY positionChanged)
    Q_PROPERTY(double duration READ durationSeconds NOTIFY durationChanged)
    Q_PROPERTY(QString timeText READ timeText NOTIFY positionChanged)
    Q_PROPERTY(double volume READ volume NOTIFY volumeChanged)
    Q_PROPERTY(bool muted READ isMuted NOTIFY mutedChanged)

public:
    static constexpr double kVolumeStep = 0.05;

    explicit PlayerTransport(SystemVolume& volume, QObject* parent = nullptr);

    void setPlayer(PlaybackEngine* player);

    bool isPlaying() const;
    double positionSeconds() const;
    double durationSeconds() const;
    QString timeText() const;
    double volume() const;
    bool isMuted() const { return m_muted; }

    Q_INVOKABLE void togglePlayPause();
    Q_INVOKABLE void play();
    Q_INVOKABLE void pause();
    // Skips by `seconds` (negative: back), held to the start and to a known end.
    Q_INVOKABLE void seekBy(int seconds);
    Q_INVOKABLE void seekTo(double seconds);
    Q_INVOKABLE void changeVolume(double delta);
    // By whole steps, as the arrow keys and the wheel do (negative: down).
    Q_INVOKABLE void stepVolume(int steps) { changeVolume(steps * kVolumeStep); }
    Q_INVOKABLE void setVolume(double level);
    Q_INVOKABLE void toggleMute();

signals:
    void playingChanged();
    void positionChanged();
    void durationChanged();
    void volumeChanged();
    void mutedChanged();

private:
    void handleReportedPlaying();
    void applyVolume();
    void request(bool playing);

    SystemVolume& m_volume;
    QPointer<PlaybackEngine> m_player;
    QList<QMetaObject::Connection> m_connections;
    std::optional<bool> m_pendingPlaying;
    bool m_muted = false;
};

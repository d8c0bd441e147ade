#pragma once

#include "features/player/domain/playback_track.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>
#include <QtQmlIntegration>
#include <chrono>
#include <optional>

// One media player: opens one address at a time and reports its state as notifying
// properties. Every change is delivered on the Qt event loop. The awaitable operations
// complete once the engine accepted them and throw PlaybackEngineError when it refused.
class PlaybackEngine : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player belongs to its player session")
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
    Q_PROPERTY(bool completed READ isCompleted NOTIFY completedChanged)
    Q_PROPERTY(double position READ positionSeconds NOTIFY positionChanged)
    Q_PROPERTY(double duration READ durationSeconds NOTIFY durationChanged)
    Q_PROPERTY(double rate READ rate NOTIFY rateChanged)
    Q_PROPERTY(QList<PlaybackTrack> tracks READ tracks NOTIFY tracksChanged)

public:
    using Microseconds = std::chrono::microseconds;

    using QObject::QObject;

    // True while media is loaded, not paused and not at its end.
    virtual bool isPlaying() const = 0;
    // True once the media played to its end; false again when another is opened.
    virtual bool isCompleted() const = 0;
    // The last known values: they survive the end of the media.
    virtual Microseconds position() const = 0;
    virtual Microseconds duration() const = 0;
    virtual double rate() const = 0;
    virtual QList<PlaybackTrack> tracks() const = 0;

    double positionSeconds() const { return std::chrono::duration<double>(position()).count(); }
    double durationSeconds() const { return std::chrono::duration<double>(duration()).count(); }

    // Opens `url` paused. Completes when the engine took the address; whether the media
    // really plays is told later by the properties and errorOccurred.
    virtual QCoro::Task<> open(QUrl url) = 0;
    virtual QCoro::Task<> play() = 0;
    virtual QCoro::Task<> pause() = 0;
    virtual QCoro::Task<> seek(Microseconds position) = 0;
    Q_INVOKABLE virtual void setRate(double rate) = 0;
    // Selects the track of that kind with `id`; none switches the kind off.
    virtual void selectTrack(PlaybackTrack::Kind kind, std::optional<int> id) = 0;
    // Lets the engine choose the track of that kind by itself, as it does when media opens.
    virtual void selectAutomaticTrack(PlaybackTrack::Kind kind) = 0;
    // The output level of this player, 0.0 (silent) to 1.0 (full).
    virtual void setVolume(double level) = 0;
    // Whether the picture keeps its aspect ratio inside the area it is drawn in (the
    // default), or is stretched to fill it.
    virtual void setKeepAspect(bool keep) = 0;

signals:
    void playingChanged();
    void completedChanged();
    void positionChanged();
    void durationChanged();
    void rateChanged();
    void tracksChanged();
    // The media failed to load or broke while playing. The text never carries a token.
    void errorOccurred(const QString& message);
};

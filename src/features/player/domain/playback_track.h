#pragma once

#include <QObject>
#include <QString>
#include <QtQmlIntegration>

// One video, audio or subtitle track of the media that is open, as the engine lists it.
struct PlaybackTrack {
    Q_GADGET
    QML_VALUE_TYPE(playbackTrack)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(Kind kind MEMBER kind)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString language MEMBER language)
    Q_PROPERTY(QString codec MEMBER codec)
    Q_PROPERTY(bool selected MEMBER selected)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
    Q_PROPERTY(bool forced MEMBER forced)
    Q_PROPERTY(bool external MEMBER external)
    Q_PROPERTY(int width MEMBER width)
    Q_PROPERTY(int height MEMBER height)
    Q_PROPERTY(double frameRate MEMBER frameRate)
    Q_PROPERTY(qint64 bitrate MEMBER bitrate)
    Q_PROPERTY(int channelCount MEMBER channelCount)

public:
    enum class Kind { Video, Audio, Subtitle };
    Q_ENUM(Kind)

    int id = 0; // the engine's id, unique within its kind
    Kind kind = Kind::Video;
    QString title;
    QString language;
    QString codec;
    bool selected = false;
    bool isDefault = false;
    bool forced = false;
    bool external = false;
    int width = 0; // video only
    int height = 0; // video only
    double frameRate = 0; // video only
    qint64 bitrate = 0; // video only, bits per second; 0 when the container tells none
    int channelCount = 0; // audio only

    bool operator==(const PlaybackTrack&) const = default;
};

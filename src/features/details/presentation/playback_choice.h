#pragma once

#include "features/player/domain/resume_playback.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What a title page hands to the resume question to start an episode: a page reads
// the fields into `ResumePlaybackDialog.openPlayback`. An unknown duration is 0, an
// absent series "" and 0.
struct PlaybackChoice {
    Q_GADGET
    Q_PROPERTY(QString contentId READ contentId CONSTANT)
    Q_PROPERTY(QString contentType READ contentType CONSTANT)
    Q_PROPERTY(int resumeSeconds READ resumeSeconds CONSTANT)
    Q_PROPERTY(int durationSeconds READ durationSeconds CONSTANT)
    Q_PROPERTY(bool isFullyWatched READ isFullyWatched CONSTANT)
    Q_PROPERTY(QString seriesId READ seriesId CONSTANT)
    Q_PROPERTY(int seriesTmdbId READ seriesTmdbId CONSTANT)
    QML_VALUE_TYPE(playbackChoice)

public:
    ResumeRequest request;

    QString contentId() const { return request.contentId; }
    QString contentType() const { return request.contentType; }
    int resumeSeconds() const { return request.resumeSeconds; }
    int durationSeconds() const { return request.durationSeconds.value_or(0); }
    bool isFullyWatched() const { return request.isFullyWatched; }
    QString seriesId() const { return request.seriesId.value_or(QString()); }
    int seriesTmdbId() const { return request.seriesTmdbId.value_or(0); }

    // An episode of series `seriesId`; ids and numbers outside int range are not expected from the catalogue.
    static PlaybackChoice episode(const QString& episodeId, qint64 resumeSeconds, std::optional<qint64> durationSeconds,
        bool isFullyWatched, const QString& seriesId, std::optional<qint64> seriesTmdbId);
};

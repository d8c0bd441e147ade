#pragma once

#include "core/content/cloud_watch_progress.h"
#include "core/content/series.h"

#include <QList>
#include <QSet>
#include <QString>
#include <optional>

// The episode a series page resumes: the embedded episode and the progress row it was chosen from.
struct ResumeEpisode {
    QString episodeId;
    qint64 seasonNumber = 0;
    qint64 episodeNumber = 0;
    CloudWatchProgress progress;
};

// What the profile's progress rows say about a series' embedded episodes.
struct SeriesEpisodeProgress {
    // Episodes with any row, finished or not.
    QSet<QString> progressedEpisodeIds;
    QSet<QString> watchedEpisodeIds;
    std::optional<ResumeEpisode> resumeEpisode;
};

// Every embedded episode of the series, seasons and episodes in their own order.
QList<Episode> embeddedEpisodesOf(const Series& series);

// Reads the rows in list order; rows of titles that are not embedded episodes count
// nowhere. The resume episode is the started, unfinished row with the latest
// `updatedAt`: an equal time keeps the earlier row, and a row without a time never
// replaces one chosen before it.
SeriesEpisodeProgress seriesEpisodeProgress(const Series& series, const QList<CloudWatchProgress>& rows);

/*
 * Matches progress rows to a series' embedded episodes by id and sorts them into progressed,
 * watched and resumable. The embedded episodes are indexed first, then one pass over the rows
 * fills the sets and keeps the best resume row so far.
 */
#include "features/details/domain/series_episode_progress.h"

#include <QHash>

namespace {

bool isNewerResume(const CloudWatchProgress& candidate, const CloudWatchProgress& chosen)
{
    if (!candidate.updatedAt) {
        return false;
    }
    // A chosen row without a time yields to any row that has one.
    return !chosen.updatedAt || *chosen.updatedAt < *candidate.updatedAt;
}

} // namespace

QList<Episode> embeddedEpisodesOf(const Series& series)
{
    QList<Episode> episodes;
    for (const Season& season : series.seasons) {
        episodes.append(season.episodes);
    }
    return episodes;
}

SeriesEpisodeProgress seriesEpisodeProgress(const Series& series, const QList<CloudWatchProgress>& rows)
{
    QHash<QString, Episode> episodesById;
    for (const Episode& episode : embeddedEpisodesOf(series)) {
        // If two seasons embed the same id, the later episode replaces the earlier one here.
        episodesById.insert(episode.id, episode);
    }
    SeriesEpisodeProgress result;
    for (const CloudWatchProgress& row : rows) {
        const auto episode = episodesById.constFind(row.contentId);
        if (episode == episodesById.cend()) {
            continue;
        }
        result.progressedEpisodeIds.insert(row.contentId);
        if (row.isCompleted) {
            result.watchedEpisodeIds.insert(row.contentId);
            // A finished row never competes for the resume episode, however recent it is.
            continue;
        }
        if (row.currentPositionSeconds < 1) {
            continue;
        }
        if (!result.resumeEpisode || isNewerResume(row, result.resumeEpisode->progress)) {
            result.resumeEpisode = ResumeEpisode{episode->id, episode->seasonNumber, episode->episodeNumber, row};
        }
    }
    return result;
}

/*
 * Finds episodes by season or episode number with linear searches that stop at the first match,
 * and falls back to the series' embedded list when the fetched one is empty.
 */
#include "features/details/domain/season_episodes.h"

std::optional<QList<Episode>> embeddedSeasonEpisodes(const std::optional<Series>& series, qint64 seasonNumber)
{
    if (!series) {
        return std::nullopt;
    }
    for (const Season& season : series->seasons) {
        if (season.seasonNumber == seasonNumber) {
            // The first season with this number decides: if it is empty, a later one with the same
            // number is not tried.
            return season.episodes.isEmpty() ? std::nullopt : std::optional(season.episodes);
        }
    }
    return std::nullopt;
}

QList<Episode> seasonEpisodesOrEmbedded(
    const QList<Episode>& fetched, const std::optional<Series>& series, qint64 seasonNumber)
{
    if (!fetched.isEmpty()) {
        return fetched;
    }
    return embeddedSeasonEpisodes(series, seasonNumber).value_or(QList<Episode>());
}

std::optional<Episode> episodeNumbered(const QList<Episode>& episodes, qint64 episodeNumber)
{
    for (const Episode& episode : episodes) {
        if (episode.episodeNumber == episodeNumber) {
            return episode;
        }
    }
    return std::nullopt;
}

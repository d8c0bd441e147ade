#pragma once

#include "core/content/cloud_watch_progress.h"
#include "core/content/series.h"
#include "core/services/tmdb_tv_episode.h"
#include "features/details/presentation/episode_rows_model.h"
#include "features/details/presentation/season_rows_model.h"

#include <QSet>
#include <optional>

class AppLocalizations;

// The rows of the series pages, built from the catalogue's records, the profile's
// progress and what TMDB found.
namespace SeriesRows {

// A season's card: its name or "Season {n}", its episode count and, when above 0, how
// many of its episodes are watched and how many are started but not finished.
SeasonRow seasonCard(const AppLocalizations& texts, const Season& season, const QSet<QString>& watchedIds,
    const QSet<QString>& progressedIds, qint64 selectedSeason);

// A row of the season's episode list: numbered as its title's season-and-episode
// marker says (else its own number), with its status and progress.
EpisodeRow episodeListRow(const AppLocalizations& texts, const Episode& episode,
    const std::optional<TmdbTvEpisode>& tmdb, const std::optional<CloudWatchProgress>& progress, qint64 routeSeason);

// A row of the TV series body: "S{season} · E{episode} · {title}" from the catalogue's numbers.
EpisodeRow tvEpisodeRow(
    const AppLocalizations& texts, const Episode& episode, const std::optional<TmdbTvEpisode>& tmdb, bool watched);

// The series' own trailer as an address: an http(s) address as given, a bare key as its
// YouTube page; empty when there is none.
QString playlistTrailerUrl(const TitleMetadata& title);

// The progress bar's share: a started episode always shows a sliver.
double progressBarShare(double ratio);

} // namespace SeriesRows

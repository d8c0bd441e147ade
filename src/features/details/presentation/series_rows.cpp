/*
 * Builds the display rows for seasons and episodes from catalogue data, TMDB data and watch
 * progress. The functions keep no state; the callers supply the texts and the progress. Titles and
 * overviews prefer TMDB, then the catalogue, and the helpers treat blank text as missing so that
 * the next source gets its turn. The phone and TV episode rows share these helpers but differ in
 * numbering, subtitle and image fallback.
 */
#include "features/details/presentation/series_rows.h"

#include "core/api/api_url.h"
#include "core/l10n/app_localizations.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/widgets/tavrin_posters.h"

#include <QUrl>
#include <algorithm>

namespace {

QString trimmedOrEmpty(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

QString episodeTitle(const AppLocalizations& texts, const Episode& episode, const std::optional<TmdbTvEpisode>& tmdb)
{
    const QString tmdbName = tmdb ? trimmedOrEmpty(tmdb->name) : QString();
    if (!tmdbName.isEmpty()) {
        return tmdbName;
    }
    const QString own = episode.name.trimmed();
    // The last resort is a label made from the episode number, so a row is not left with a blank
    // title.
    return own.isEmpty() ? texts.episodeNumberLabel(episode.episodeNumber) : own;
}

QString episodeOverview(const Episode& episode, const std::optional<TmdbTvEpisode>& tmdb)
{
    const QString tmdbOverview = tmdb ? trimmedOrEmpty(tmdb->overview) : QString();
    return tmdbOverview.isEmpty() ? trimmedOrEmpty(episode.description) : tmdbOverview;
}

QString firstNonEmpty(std::initializer_list<std::optional<QString>> candidates)
{
    for (const std::optional<QString>& candidate : candidates) {
        if (candidate && !candidate->trimmed().isEmpty()) {
            return candidate->trimmed();
        }
    }
    return {};
}

} // namespace

namespace SeriesRows {

SeasonRow seasonCard(const AppLocalizations& texts, const Season& season, const QSet<QString>& watchedIds,
    const QSet<QString>& progressedIds, qint64 selectedSeason)
{
    qint64 watched = 0;
    qint64 inProgress = 0;
    for (const Episode& episode : season.episodes) {
        // Watched is tested first, so an id in both sets counts once. With episodes a, b, c, d,
        // watched {a, b} and progressed {b, c}, the result is 2 watched and 1 in progress.
        if (watchedIds.contains(episode.id)) {
            ++watched;
        } else if (progressedIds.contains(episode.id)) {
            ++inProgress;
        }
    }
    static const QString separator = QStringLiteral("  •  ");
    QString subtitle = texts.episodeCount(season.episodes.size());
    if (watched > 0) {
        subtitle += separator + texts.watchedCount(watched);
    }
    if (inProgress > 0) {
        subtitle += separator + texts.inProgressCount(inProgress);
    }
    const QString name = trimmedOrEmpty(season.name);
    return {season.seasonNumber, name.isEmpty() ? texts.seasonNumberLabel(season.seasonNumber) : name, subtitle,
        season.seasonNumber == selectedSeason};
}

EpisodeRow episodeListRow(const AppLocalizations& texts, const Episode& episode,
    const std::optional<TmdbTvEpisode>& tmdb, const std::optional<CloudWatchProgress>& progress, qint64 routeSeason)
{
    EpisodeRow row;
    row.id = episode.id;
    row.episodeNumber = episode.episodeNumber;
    // The number in the title comes from these coordinates and may differ from
    // `row.episodeNumber`, which keeps the catalogue's value.
    const SeasonEpisodeNumbers numbers = TmdbArtworkService::episodeCoordsForTmdb(
        episode.episodeNumber, episode.seasonNumber, episode.name, routeSeason);
    row.title = QString::number(numbers.episode) + QStringLiteral(". ") + episodeTitle(texts, episode, tmdb);
    row.watched = progress && progress->isCompleted;
    // A position of 0 seconds is not yet in progress, 1 second is; a completed episode is not,
    // whatever its position.
    row.inProgress = progress && !progress->isCompleted && progress->currentPositionSeconds >= 1;
    row.progress = row.inProgress ? progressBarShare(progress->progressRatio()) : 0;
    const QString base = TavrinPosters::episodeListSubtitle(texts, episode.episodeNumber, episode.durationSeconds);
    if (row.watched) {
        row.subtitle = texts.episodeListStatus(base, texts.episodeStatusWatched());
    } else if (row.inProgress) {
        row.subtitle = texts.episodeListStatus(base, texts.resumeChoiceContinue());
    } else {
        row.subtitle = base;
    }
    row.overview = episodeOverview(episode, tmdb);
    // The series poster is the last choice here; `tvEpisodeRow` leaves it out, so its image can be
    // empty when this one is not.
    row.imageUrl = firstNonEmpty({tmdb ? tmdb->stillUrl : std::nullopt, episode.coverImage, episode.seriesPoster});
    return row;
}

EpisodeRow tvEpisodeRow(
    const AppLocalizations& texts, const Episode& episode, const std::optional<TmdbTvEpisode>& tmdb, bool watched)
{
    EpisodeRow row;
    row.id = episode.id;
    row.episodeNumber = episode.episodeNumber;
    row.title = texts.episodeRowTitle(episode.seasonNumber, episode.episodeNumber, episodeTitle(texts, episode, tmdb));
    row.overview = episodeOverview(episode, tmdb);
    row.imageUrl = firstNonEmpty({tmdb ? tmdb->stillUrl : std::nullopt, episode.coverImage});
    row.watched = watched;
    return row;
}

QString playlistTrailerUrl(const TitleMetadata& title)
{
    const QString trailer = title.trailer ? title.trailer->trimmed() : QString();
    if (trailer.isEmpty()) {
        return {};
    }
    // Web addresses pass unchanged. Other text is taken as a YouTube video id: "abc123" has no
    // scheme, so it is encoded and appended to the watch address.
    const QString scheme = QUrl(trailer).scheme().toLower();
    if (scheme == u"http" || scheme == u"https") {
        return trailer;
    }
    return QStringLiteral("https://www.youtube.com/watch?v=") + encodeUriComponent(trailer);
}

double progressBarShare(double ratio)
{
    // The lower bound keeps a barely started episode visible: 0.005 becomes 0.02, and 1.3 is cut
    // to 1.0. Callers wanting an empty bar must skip this function, as `episodeListRow` does.
    return std::clamp(ratio, 0.02, 1.0);
}

} // namespace SeriesRows

/*
 * Turns watch progress rows into the cards of a rail, keeping the rows' order. Each row is matched
 * against the known titles, first as a movie, then as an episode and last through its series, and
 * the first match decides the kind of card. The playback position comes from the row, while names,
 * posters and lookup hints come from the matched title.
 */
#include "features/home/domain/continue_watching_cards.h"

#include "core/l10n/app_localizations.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/utils/playlist_metadata_fallback.h"

namespace {

// Treats whitespace-only text as missing, but returns other text untrimmed.
std::optional<QString> nonBlank(const std::optional<QString>& text)
{
    if (!text || text->trimmed().isEmpty()) {
        return std::nullopt;
    }
    return text;
}

// Fills in what comes from the row alone. The kind, texts and ids are still at their defaults and
// are set by the branch that matches.
ContinueWatchingCard playbackOf(const CloudWatchProgress& row)
{
    ContinueWatchingCard card;
    card.progress = row.progressRatio();
    card.positionSeconds = row.currentPositionSeconds;
    card.durationSeconds = row.durationSeconds;
    card.isFullyWatched = row.isCompleted;
    return card;
}

} // namespace

QList<ContinueWatchingCard> ContinueWatchingCards::build(
    const QList<CloudWatchProgress>& rows, const KnownTitles& known, const AppLocalizations& texts)
{
    QList<ContinueWatchingCard> cards;
    for (const CloudWatchProgress& row : rows) {
        if (auto card = cardFor(row, known, texts)) {
            cards.append(std::move(*card));
        }
    }
    return cards;
}

std::optional<ContinueWatchingCard> ContinueWatchingCards::cardFor(
    const CloudWatchProgress& row, const KnownTitles& known, const AppLocalizations& texts)
{
    if (row.isCompleted) {
        return std::nullopt;
    }
    ContinueWatchingCard card = playbackOf(row);
    if (const auto movie = known.movies.constFind(row.contentId); movie != known.movies.cend()) {
        card.kind = ContinueWatchingCard::Kind::Movie;
        card.title = movie->name;
        card.subtitle = texts.resume();
        card.poster = movie->coverImage;
        card.lookupTitle = movie->name;
        card.lookupYear = movie->year;
        card.lookupTmdbId = movie->tmdbId;
        card.contentId = movie->id;
        card.contentType = QStringLiteral("movie");
        return card;
    }
    card.contentType = QStringLiteral("episode");
    if (const auto episode = known.episodes.constFind(row.contentId); episode != known.episodes.cend()) {
        // The episode's own series id wins; the row's id only fills in when the episode has none.
        const std::optional<QString> seriesId = episode->seriesId ? episode->seriesId : row.seriesId;
        const Series* series = nullptr;
        if (seriesId) {
            const auto found = known.series.constFind(*seriesId);
            series = found != known.series.cend() ? &*found : nullptr;
        }
        // A placeholder series name is not shown; the episode then supplies the title itself.
        const bool seriesNamed = series && !PlaylistMetadataFallback::isPlaceholder(series->name);
        const QString title = seriesNamed ? TmdbArtworkService::sanitizedPlaylistDisplayTitle(series->name)
                                          : episode->displayTitleForContinue(texts.series());
        card.kind = ContinueWatchingCard::Kind::Episode;
        card.title = title;
        // A position of zero means the episode has not been started, so the card announces it as
        // the next one instead of giving a resume point.
        card.subtitle
            = row.currentPositionSeconds <= 0 ? texts.nextEpisode() : episode->continueResumeSubtitleFor(title, texts);
        // A blank cover counts as none, so the episode's own poster gets its turn.
        const std::optional<QString> seriesCover = series ? nonBlank(series->coverImage) : std::nullopt;
        card.poster = seriesCover ? seriesCover : episode->posterForContinue();
        card.lookupTitle = title;
        card.lookupYear = series ? series->year : std::nullopt;
        card.lookupTmdbId = series ? series->tmdbId : std::nullopt;
        card.contentId = episode->id;
        card.seriesId = seriesId;
        card.seriesTmdbId = card.lookupTmdbId;
        return card;
    }
    const QString type = row.contentType.trimmed().toLower();
    // A row without a type still counts as an episode when it names a series. " Episode " passes
    // after trimming and lowering, while "movie" with an unknown id ends without a card.
    const bool seriesRow = type == u"episode" || (type.isEmpty() && row.seriesId && !row.seriesId->isEmpty());
    const auto series = row.seriesId ? known.series.constFind(*row.seriesId) : known.series.cend();
    if (!seriesRow || series == known.series.cend()) {
        return std::nullopt;
    }
    card.kind = ContinueWatchingCard::Kind::Series;
    card.title = series->name;
    card.subtitle = texts.resume();
    card.poster = series->coverImage;
    card.lookupTitle = series->name;
    card.lookupYear = series->year;
    card.lookupTmdbId = series->tmdbId;
    // The card shows the series, but playback still opens the row's own content, with the type
    // "episode" set above.
    card.contentId = row.contentId;
    card.seriesId = row.seriesId;
    card.seriesTmdbId = series->tmdbId;
    return card;
}

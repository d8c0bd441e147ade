/*
 * Merges a title's catalogue input with an optional TMDB answer into the values the detail body
 * shows. `merge` settles pictures, overview, title, tagline and trailer first, and without
 * playlist metadata it stops there with the subtitle as meta line. Otherwise it builds `metaLine`
 * and `detailsText` from lists of parts, leaving out what neither source supplies. The helpers
 * treat a missing answer like an answer without the field, so each field finds its own fallback.
 */
#include "features/details/domain/merged_content_detail.h"

#include "core/l10n/app_localizations.h"
#include "core/utils/content_metadata.h"
#include "core/utils/playlist_metadata_fallback.h"

using namespace Qt::StringLiterals;

namespace {

constexpr qsizetype castNamesShown = 8;

bool isPlausibleYear(std::optional<qint64> year)
{
    // Both ends are included: 1901 and 2099 pass, 1900 and 2100 do not.
    return year && *year >= 1901 && *year <= 2099;
}

// An empty preferred text counts as missing; the result is empty when the fallback has nothing
// either.
QString nonEmpty(const std::optional<QString>& preferred, const std::optional<QString>& fallback)
{
    if (preferred && !preferred->isEmpty()) {
        return *preferred;
    }
    return fallback.value_or(QString());
}

std::optional<double> mergedRating(const std::optional<TmdbArtwork>& tmdb, std::optional<double> playlistRating)
{
    // A rating of 0 is taken as no rating, so TMDB's 0 gives way to a playlist rating of 6.5.
    if (tmdb && tmdb->rating && *tmdb->rating > 0) {
        return tmdb->rating;
    }
    if (playlistRating && *playlistRating > 0) {
        return playlistRating;
    }
    return std::nullopt;
}

template <typename Field>
std::optional<Field> fieldOf(const std::optional<TmdbArtwork>& tmdb, std::optional<Field> TmdbArtwork::*field)
{
    // The member pointer lets one helper read any optional field without each caller testing for
    // an answer first.
    return tmdb ? (*tmdb).*field : std::nullopt;
}

} // namespace

std::optional<qint64> MergedContentDetail::plausibleYear(
    std::optional<qint64> tmdbYear, std::optional<qint64> catalogueYear)
{
    if (isPlausibleYear(tmdbYear)) {
        return tmdbYear;
    }
    if (isPlausibleYear(catalogueYear)) {
        return catalogueYear;
    }
    return std::nullopt;
}

MergedContentDetail MergedContentDetail::merge(
    const ContentDetailInput& input, const std::optional<TmdbArtwork>& tmdb, const AppLocalizations& texts)
{
    MergedContentDetail merged;
    merged.posterUrl = nonEmpty(fieldOf(tmdb, &TmdbArtwork::posterUrl), input.posterUrl);
    // The backdrop falls back to the poster already merged above, so the poster must be settled
    // first.
    merged.backdropUrl = nonEmpty(fieldOf(tmdb, &TmdbArtwork::backdropUrl), merged.posterUrl);
    merged.overview = input.preferTmdbOverview ? nonEmpty(fieldOf(tmdb, &TmdbArtwork::overview), input.description)
                                               : input.description.value_or(QString());
    const QString tmdbTitle = fieldOf(tmdb, &TmdbArtwork::title).value_or(QString()).trimmed();
    // The title is trimmed before this test, so a TMDB title of blanks leaves the input's title in
    // place.
    merged.displayTitle = input.preferTmdbTitle && !tmdbTitle.isEmpty() ? tmdbTitle : input.title;
    merged.tagline
        = PlaylistMetadataFallback::string(fieldOf(tmdb, &TmdbArtwork::tagline), input.tagline).value_or(QString());

    const std::optional<QString> trailer = tmdb ? tmdb->trailerUrl() : std::nullopt;
    if (trailer && !trailer->isEmpty()) {
        merged.trailerUrl = trailer;
    } else if (input.trailerUrl && !input.trailerUrl->isEmpty()) {
        merged.trailerUrl = input.trailerUrl;
    }

    if (!input.hasPlaylistMetadata()) {
        merged.metaLine = input.subtitle;
        return merged;
    }

    const QStringList genres = PlaylistMetadataFallback::genres(fieldOf(tmdb, &TmdbArtwork::genres), input.genres);
    QStringList metaParts;
    if (const auto year = plausibleYear(fieldOf(tmdb, &TmdbArtwork::year), input.year)) {
        metaParts.append(QString::number(*year));
    }
    if (const auto rating = mergedRating(tmdb, input.playlistRating)) {
        // One decimal is shown, so 7.84 reads as 7.8.
        metaParts.append(QString::number(*rating, 'f', 1) + u"⭐"_s);
    }
    metaParts.append(formatRuntimeCompact(input.runtimeSeconds));
    if (!genres.isEmpty()) {
        metaParts.append(genres.first());
    }
    // Empty parts would leave doubled separators in the joined line. With 1999, 7.84, no runtime
    // text and the genres Drama and Crime, the line is "1999 • 7.8⭐ • Drama".
    metaParts.removeAll(QString());
    merged.metaLine = metaParts.join(u" • "_s);

    QStringList detailLines;
    // A single genre already stands in the meta line, so the full list is added only from two
    // genres on.
    if (genres.size() >= 2) {
        detailLines.append(genres.join(u" • "_s));
    }
    if (const auto director = PlaylistMetadataFallback::string(fieldOf(tmdb, &TmdbArtwork::director), input.director)) {
        detailLines.append(texts.directorLine(*director));
    }
    const QStringList cast = PlaylistMetadataFallback::cast(fieldOf(tmdb, &TmdbArtwork::cast), input.cast);
    if (!cast.isEmpty()) {
        detailLines.append(texts.castLine(cast.mid(0, castNamesShown).join(u", "_s)));
    }
    // No TMDB value is offered here; the line rests on the playlist's value alone.
    if (const auto rated = PlaylistMetadataFallback::string(std::nullopt, input.rated)) {
        detailLines.append(texts.ratedLine(*rated));
    }
    merged.detailsText = detailLines.join(u'\n');
    return merged;
}

#pragma once

#include "core/services/tmdb_artwork.h"
#include "features/details/domain/content_detail_input.h"

#include <QString>
#include <optional>

class AppLocalizations;

// What the detail body shows of a title: its catalogue values merged with the accepted
// TMDB answer. TMDB wins for pictures and, where the page prefers it, for the title and
// overview; the catalogue wins for the provider's own metadata unless it is missing or
// a placeholder.
struct MergedContentDetail {
    QString displayTitle;
    QString posterUrl;
    QString backdropUrl;
    QString overview;
    QString tagline;
    QString metaLine;
    QString detailsText;
    std::optional<QString> trailerUrl;

    static MergedContentDetail merge(
        const ContentDetailInput& input, const std::optional<TmdbArtwork>& tmdb, const AppLocalizations& texts);

    // A year that can be a title's release year; others are noise of the sources.
    static std::optional<qint64> plausibleYear(std::optional<qint64> tmdbYear, std::optional<qint64> catalogueYear);

    bool operator==(const MergedContentDetail&) const = default;
};

#pragma once

#include "core/services/tmdb_content_type.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>

// What a title page knows of a title from its own catalogue (the provider's playlist as
// the cloud serves it) and how the detail body should look it up on TMDB. The detail
// body merges it with the TMDB answer; the page's actions and favorite or watched state
// travel separately, since they change without a new look-up.
struct ContentDetailInput {
    QString title; // already cleaned by the page
    std::optional<QString> posterUrl;
    std::optional<QString> description;
    QString subtitle; // the line under the title when the page gives no playlist metadata
    TmdbContentType tmdbContentType = TmdbContentType::movie;
    std::optional<qint64> tmdbId;
    std::optional<qint64> year;
    std::optional<QString> trailerUrl;
    std::optional<QString> tmdbLookupTitle; // looked up instead of `title` when given
    bool preferTmdbOverview = false;
    bool preferTmdbTitle = false;

    // The playlist metadata; a page that gives none of it shows `subtitle` instead.
    std::optional<double> playlistRating;
    std::optional<QString> tagline;
    std::optional<QStringList> genres;
    std::optional<qint64> runtimeSeconds;
    std::optional<QString> director;
    std::optional<QStringList> cast;
    std::optional<QString> rated;

    bool hasPlaylistMetadata() const;
    // Whether a TMDB answer for `other` still belongs to this input.
    bool sameLookupAs(const ContentDetailInput& other) const;

    bool operator==(const ContentDetailInput&) const = default;
};

Q_DECLARE_METATYPE(ContentDetailInput)

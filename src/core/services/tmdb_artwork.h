#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <optional>

// What the cloud's TMDB look-up knows about a movie or series. Every field may be
// absent; the empty record has none.
struct TmdbArtwork {
    std::optional<qint64> tmdbId;
    std::optional<QString> title;
    std::optional<qint64> year;
    std::optional<QString> overview;
    std::optional<double> rating;
    std::optional<QString> posterUrl;
    std::optional<QString> backdropUrl;
    std::optional<qint64> runtimeMinutes;
    std::optional<QStringList> genres;
    std::optional<QString> tagline;
    std::optional<QString> certification;
    std::optional<QString> director;
    std::optional<QStringList> cast;
    std::optional<QString> trailerYoutubeKey;

    // From the answer's `data` object. Throws JsonTypeError when a text field holds
    // another kind of value; numbers are read leniently and lists of another kind
    // are left absent.
    static TmdbArtwork fromJson(const QJsonObject& json);

    // The YouTube watch page of the trailer key (percent-encoded); none without a key.
    std::optional<QString> trailerUrl() const;
    bool hasArtwork() const;
    bool hasEnrichment() const;

    bool operator==(const TmdbArtwork&) const = default;
};

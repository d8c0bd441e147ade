#pragma once

#include <QString>
#include <optional>

// One card of a continue-watching rail: what it shows and what its tap opens.
struct ContinueWatchingCard {
    enum class Kind { Movie, Episode, Series };

    Kind kind = Kind::Movie;
    QString title;
    QString subtitle;
    std::optional<QString> poster;
    // 0 to 1.
    double progress = 0;
    // Hints for a better poster from TMDB: a movie's or a series' name, year and id.
    QString lookupTitle;
    std::optional<qint64> lookupYear;
    std::optional<qint64> lookupTmdbId;

    // What playback opens, through the resume choice.
    QString contentId;
    QString contentType;
    qint64 positionSeconds = 0;
    std::optional<qint64> durationSeconds;
    bool isFullyWatched = false;
    std::optional<QString> seriesId;
    std::optional<qint64> seriesTmdbId;

    friend bool operator==(const ContinueWatchingCard&, const ContinueWatchingCard&) = default;
};

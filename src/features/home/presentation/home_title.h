#pragma once

#include "core/content/channel.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QString>
#include <optional>

// One entry of a home or history rail: a movie, a series, an episode or a channel as
// its card shows it.
struct HomeTitle {
    QString id;
    QString name;
    std::optional<qint64> year;
    std::optional<QString> image;
    std::optional<qint64> tmdbId;
    // Where the card shows its own second line and progress (history's episodes).
    QString subtitle;
    std::optional<double> progress;

    static HomeTitle of(const Movie& movie)
    {
        return titled(movie.id, movie.name, movie.year, movie.coverImage, movie.tmdbId);
    }
    static HomeTitle of(const Series& series)
    {
        return titled(series.id, series.name, series.year, series.coverImage, series.tmdbId);
    }
    static HomeTitle of(const Channel& channel) { return titled(channel.id, channel.name, {}, channel.logo, {}); }

    friend bool operator==(const HomeTitle&, const HomeTitle&) = default;

private:
    static HomeTitle titled(QString id, QString name, std::optional<qint64> year, std::optional<QString> image,
        std::optional<qint64> tmdbId)
    {
        HomeTitle title;
        title.id = std::move(id);
        title.name = std::move(name);
        title.year = year;
        title.image = std::move(image);
        title.tmdbId = tmdbId;
        return title;
    }
};

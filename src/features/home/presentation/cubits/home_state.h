#pragma once

#include "core/content/channel.h"
#include "core/content/cloud_watch_progress.h"
#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>
#include <variant>

struct HomeInitial {
    friend bool operator==(const HomeInitial&, const HomeInitial&) = default;
};

struct HomeLoading {
    friend bool operator==(const HomeLoading&, const HomeLoading&) = default;
};

// The home's data: a short first page of each catalogue list and the continue-watching
// rows after the pipeline, with the titles those rows were resolved to.
struct HomeLoaded {
    QList<Channel> channels;
    QList<Movie> movies;
    QList<Series> series;
    QHash<QString, Series> seriesById;
    // Always empty: the home shows no categories.
    QList<QString> categories;
    QHash<QString, Episode> cwEpisodesById;
    QHash<QString, Movie> cwMoviesById;
    QList<CloudWatchProgress> continueWatching;

    // New continue-watching rows (and resolved titles, where given) over the same lists.
    HomeLoaded copyWith(QList<CloudWatchProgress> rows, std::optional<QHash<QString, Series>> newSeriesById = {},
        std::optional<QHash<QString, Movie>> newCwMoviesById = {},
        std::optional<QHash<QString, Episode>> newCwEpisodesById = {}) const;

    friend bool operator==(const HomeLoaded& a, const HomeLoaded& b);
};

struct HomeError {
    QString message;
    friend bool operator==(const HomeError&, const HomeError&) = default;
};

using HomeState = std::variant<HomeInitial, HomeLoading, HomeLoaded, HomeError>;

// The state's text form for logs, e.g. "HomeLoaded(channels: 3, movies: 15, series: 0, categories: 0)".
QString homeStateText(const HomeState& state);

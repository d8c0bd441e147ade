#pragma once

#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QHash>
#include <QString>

// The records the continue-watching cards need, by content id.
struct ContinueWatchingEnriched {
    QHash<QString, Movie> moviesById;
    QHash<QString, Episode> episodesById;
    QHash<QString, Series> seriesById;

    friend bool operator==(const ContinueWatchingEnriched&, const ContinueWatchingEnriched&) = default;
};

#pragma once

#include "core/content/channel.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QList>

// What the global search found, per kind.
struct CatalogSearchResults {
    QList<Channel> channels;
    QList<Movie> movies;
    QList<Series> series;

    friend bool operator==(const CatalogSearchResults&, const CatalogSearchResults&) = default;
};

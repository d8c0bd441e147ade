#pragma once

#include "core/content/cloud_favorite.h"
#include "core/content/series.h"

#include <QList>
#include <QStringList>

// What the catalogue look-up of a profile's series favorites found.
struct FavoriteSeriesLookup {
    QList<Series> catalogue;
    // The look-up answered and was not cut off at its limit: a favorite missing from it
    // is really missing from the playlist.
    bool complete = false;
};

// The series favorites found in the catalogue, in favorites order.
QList<Series> favoriteSeriesFound(const QList<CloudFavorite>& favorites, const FavoriteSeriesLookup& lookup);
// The ids of series favorites the catalogue does not hold, once each, ascending; none
// unless the look-up was complete. Only rows of content type exactly "series" count.
QStringList favoriteOrphanSeriesIds(const QList<CloudFavorite>& favorites, const FavoriteSeriesLookup& lookup);
// An orphan's label: ids of up to 14 characters whole, longer ones as their first 8,
// "…" and their last 4.
QString shortFavoriteId(const QString& id);

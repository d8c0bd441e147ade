/*
 * Splits a profile's series favorites into those the catalogue look-up returned and those it did
 * not. Both results start from the same filtered ids and the same index by id, so for the same
 * input no id lands in both. Found series are reported even from a partial look-up; orphans are
 * not, since a missing id then proves nothing.
 */
#include "features/catalog/domain/favorite_orphans.h"

#include <QHash>
#include <QSet>
#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

QStringList seriesFavoriteIds(const QList<CloudFavorite>& favorites)
{
    QStringList ids;
    for (const CloudFavorite& favorite : favorites) {
        // Rows without an id are dropped here, so neither result has to handle them. Duplicates
        // pass through and are removed by the callers.
        if (favorite.contentType == u"series" && !favorite.contentId.isEmpty()) {
            ids.append(favorite.contentId);
        }
    }
    return ids;
}

QHash<QString, Series> byId(const QList<Series>& catalogue)
{
    QHash<QString, Series> index;
    for (const Series& series : catalogue) {
        // A repeated id replaces the earlier series, so the last one wins.
        index.insert(series.id, series);
    }
    return index;
}

} // namespace

QList<Series> favoriteSeriesFound(const QList<CloudFavorite>& favorites, const FavoriteSeriesLookup& lookup)
{
    const QHash<QString, Series> catalogue = byId(lookup.catalogue);
    QList<Series> found;
    QSet<QString> listed;
    for (const QString& id : seriesFavoriteIds(favorites)) {
        const auto series = catalogue.constFind(id);
        // The first occurrence sets a favorite's place and later ones are skipped: B, A, B gives
        // B, A.
        if (series != catalogue.constEnd() && !listed.contains(id)) {
            listed.insert(id);
            found.append(*series);
        }
    }
    return found;
}

QStringList favoriteOrphanSeriesIds(const QList<CloudFavorite>& favorites, const FavoriteSeriesLookup& lookup)
{
    if (!lookup.complete) {
        return {};
    }
    const QHash<QString, Series> catalogue = byId(lookup.catalogue);
    QStringList orphans;
    for (const QString& id : seriesFavoriteIds(favorites)) {
        if (!catalogue.contains(id) && !orphans.contains(id)) {
            orphans.append(id);
        }
    }
    std::sort(orphans.begin(), orphans.end());
    return orphans;
}

QString shortFavoriteId(const QString& id)
{
    // A shortened label has 13 characters, so cutting an id of 14 would gain only one. From 15 on
    // it is cut: "abcdefghijklmno" becomes "abcdefgh…lmno".
    if (id.size() <= 14) {
        return id;
    }
    return id.left(8) + u"…"_s + id.right(4);
}

/*
 * Reduces movies, series and channels to one card record and maps model roles onto its fields. The
 * role names and the role values must cover the same roles: one that is named but not handled
 * would reach the delegate as an empty value.
 */
#include "features/catalog/presentation/catalog_card.h"

#include "core/content/channel.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QHash>

namespace {

QVariant orNull(const std::optional<qint64>& value)
{
    // Keeps unknown apart from zero: a missing year becomes an invalid QVariant, while a stored 0
    // stays 0.
    return value ? QVariant(*value) : QVariant();
}

} // namespace

CatalogCard CatalogCard::of(const Movie& movie)
{
    // Filled by position, so the values must follow the order of the card's fields.
    return {movie.id, movie.name, movie.coverImage.value_or(QString()), orNull(movie.year), orNull(movie.tmdbId)};
}

CatalogCard CatalogCard::of(const Series& series)
{
    return {series.id, series.name, series.coverImage.value_or(QString()), orNull(series.year), orNull(series.tmdbId)};
}

CatalogCard CatalogCard::of(const Channel& channel)
{
    // A card for a channel carries no year and no TMDB id, so both stay unknown.
    return {channel.id, channel.name, channel.logo.value_or(QString()), {}, {}};
}

QHash<int, QByteArray> CatalogCardRoles::names()
{
    return {
        {ItemIdRole, "itemId"},
        {NameRole, "name"},
        {ImageRole, "image"},
        {YearRole, "year"},
        {TmdbIdRole, "tmdbId"},
    };
}

QVariant CatalogCardRoles::value(const CatalogCard& card, int role)
{
    switch (role) {
    // A view that asks only for the standard display role gets the name.
    case Qt::DisplayRole:
    case NameRole:
        return card.name;
    case ItemIdRole:
        return card.id;
    case ImageRole:
        return card.image;
    case YearRole:
        return card.year;
    case TmdbIdRole:
        return card.tmdbId;
    default:
        return {};
    }
}

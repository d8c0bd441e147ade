#pragma once

#include "core/content/catalog_search_results.h"
#include "core/content/categories_bundle.h"
#include "core/content/channel.h"
#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"

#include <QCoroTask>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <optional>

// All reading of the cloud's catalogue: pages of channels, movies and series, single
// titles, the episodes of a season, categories, search, the profile's favorites and
// recently watched titles resolved to catalogue records, and the TMDB title search and
// metadata override. Views and state holders receive this interface only.
//
// Lists never fail (a failure gives an empty list); title look-ups answer a missing
// title with no result and throw KidsContentBlockedException when the cloud refuses a
// movie or series to a kids profile.
class ContentRepository {
public:
    virtual ~ContentRepository() = default;

    virtual QCoro::Task<QList<Channel>> getChannels(int limit, std::optional<QString> groupId = std::nullopt,
        int page = 1, std::optional<QString> sort = std::nullopt)
        = 0;
    virtual QCoro::Task<QList<Movie>> getMovies(int limit, std::optional<QString> categoryId = std::nullopt,
        int page = 1, std::optional<QString> sort = std::nullopt)
        = 0;
    virtual QCoro::Task<QList<Series>> getSeries(int limit, std::optional<QString> categoryId = std::nullopt,
        int page = 1, std::optional<QString> sort = std::nullopt)
        = 0;

    virtual QCoro::Task<std::optional<Movie>> getMovieById(QString id, bool bypassCache = false) = 0;
    virtual QCoro::Task<std::optional<Series>> getSeriesById(QString id, bool bypassCache = false) = 0;
    virtual QCoro::Task<std::optional<Episode>> getEpisodeById(
        QString id, std::optional<QString> seriesId = std::nullopt)
        = 0;
    virtual QCoro::Task<QList<Episode>> getEpisodes(QString seriesId, int seasonNumber) = 0;

    virtual QCoro::Task<CategoriesBundle> getCategories() = 0;
    virtual QCoro::Task<CatalogSearchResults> search(QString query, int limit, int page) = 0;

    // The profile's favorites of one kind, as catalogue records in favorites order.
    virtual QCoro::Task<QList<Channel>> getFavoriteChannels(QString profileId) = 0;
    virtual QCoro::Task<QList<Movie>> getFavoriteMovies(QString profileId) = 0;
    virtual QCoro::Task<QList<Series>> getFavoriteSeries(QString profileId) = 0;

    // The titles of the profile's history, most recent first.
    virtual QCoro::Task<QList<Episode>> getRecentEpisodes() = 0;
    virtual QCoro::Task<QList<Movie>> getRecentMovies() = 0;
    virtual QCoro::Task<QList<Channel>> getRecentChannels() = 0;

    // TMDB candidates for a title ("movie" or "series"), as the cloud lists them.
    virtual QCoro::Task<QList<QJsonObject>> searchTmdb(QString title, QString type) = 0;
    // Pins a catalogue title to a TMDB entry.
    virtual QCoro::Task<> saveTmdbOverride(QString contentId, QString contentType, qint64 tmdbId) = 0;

    // Empties the cache of short list pages (the home rails).
    virtual void invalidatePreviewListCache() = 0;
    // Empties the movie and series detail caches.
    virtual void clearDetailCaches() = 0;
    // Empties everything kept for the current profile (list pages, titles and the
    // history behind the recent lists); run when a profile is selected or cleared and
    // on sign-in and sign-out, since the cloud answers differently per profile.
    virtual void clearProfileCaches() = 0;
};

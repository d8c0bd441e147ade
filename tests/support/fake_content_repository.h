#pragma once

// A catalogue held in memory, for views and state holders whose tests need titles
// without the fake cloud. Lists keep the real repository's contract (they never fail:
// a failing list answers empty); look-ups of single titles and the other operations
// named in `failing` throw FakeFailure.

#include "core/content/content_repository.h"
#include "fake_failure.h"

#include <QSet>
#include <QStringList>

namespace tavrin::test {

class FakeContentRepository final : public ContentRepository {
public:
    // The catalogue. Pages filter channels by groupId and movies by categoryId.
    QList<Channel> channels;
    QList<Movie> movies;
    QList<Series> series;
    // Served by getEpisodeById, and by getEpisodes through seriesId and seasonNumber.
    QList<Episode> episodes;
    CategoriesBundle categories;
    CatalogSearchResults searchResults;
    // Favorite ids per kind, resolved against the lists above by getFavorite*.
    QStringList favoriteChannelIds;
    QStringList favoriteMovieIds;
    QStringList favoriteSeriesIds;
    QList<Episode> recentEpisodes;
    QList<Movie> recentMovies;
    QList<Channel> recentChannels;
    QList<QJsonObject> tmdbCandidates;

    // Titles the cloud refuses to the kids profile.
    QSet<QString> kidsBlockedIds;
    // Operation names (as in `calls`) that fail.
    QSet<QString> failing;

    // Every operation in call order, e.g. "getMovies", "getMovieById:m1".
    QStringList calls;
    struct TmdbOverride {
        QString contentId;
        QString contentType;
        qint64 tmdbId = 0;
    };
    QList<TmdbOverride> savedOverrides;
    int previewInvalidations = 0;
    int detailCacheClears = 0;
    int profileCacheClears = 0;

    QCoro::Task<QList<Channel>> getChannels(int limit, std::optional<QString> groupId = std::nullopt, int page = 1,
        std::optional<QString> sort = std::nullopt) override;
    QCoro::Task<QList<Movie>> getMovies(int limit, std::optional<QString> categoryId = std::nullopt, int page = 1,
        std::optional<QString> sort = std::nullopt) override;
    QCoro::Task<QList<Series>> getSeries(int limit, std::optional<QString> categoryId = std::nullopt, int page = 1,
        std::optional<QString> sort = std::nullopt) override;
    QCoro::Task<std::optional<Movie>> getMovieById(QString id, bool bypassCache = false) override;
    QCoro::Task<std::optional<Series>> getSeriesById(QString id, bool bypassCache = false) override;
    QCoro::Task<std::optional<Episode>> getEpisodeById(
        QString id, std::optional<QString> seriesId = std::nullopt) override;
    QCoro::Task<QList<Episode>> getEpisodes(QString seriesId, int seasonNumber) override;
    QCoro::Task<CategoriesBundle> getCategories() override;
    QCoro::Task<CatalogSearchResults> search(QString query, int limit, int page) override;
    QCoro::Task<QList<Channel>> getFavoriteChannels(QString profileId) override;
    QCoro::Task<QList<Movie>> getFavoriteMovies(QString profileId) override;
    QCoro::Task<QList<Series>> getFavoriteSeries(QString profileId) override;
    QCoro::Task<QList<Episode>> getRecentEpisodes() override;
    QCoro::Task<QList<Movie>> getRecentMovies() override;
    QCoro::Task<QList<Channel>> getRecentChannels() override;
    QCoro::Task<QList<QJsonObject>> searchTmdb(QString title, QString type) override;
    QCoro::Task<> saveTmdbOverride(QString contentId, QString contentType, qint64 tmdbId) override;
    void invalidatePreviewListCache() override;
    void clearDetailCaches() override;
    void clearProfileCaches() override;

private:
    // Records the call; true when the operation is set to fail.
    bool record(const QString& operation, const QString& argument = {});
    void throwIfFailing(const QString& operation, const QString& argument = {});
};

} // namespace tavrin::test

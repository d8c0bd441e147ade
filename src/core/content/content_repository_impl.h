#pragma once

#include "core/content/cloud_history_entry.h"
#include "core/content/content_repository.h"
#include "core/state/await_guard.h"
#include "core/utils/clock.h"

#include <QDateTime>
#include <QFuture>
#include <QHash>
#include <QObject>
#include <chrono>
#include <memory>
#include <variant>

class ApiClient;
class ContentSyncService;
template <typename T> class QPromise;

// The catalogue as the cloud serves it, with three caches that keep the home rails,
// the title pages and the history page from asking again within seconds or minutes:
// short list pages for 120 s, movie and series details for 300 s, and the history
// behind the recent lists for 10 s. Concurrent category requests share one answer.
//
// Every cache reset also supersedes the answers still on their way, so a request made
// before a reset never refills the cache after it; and work that outlives the
// repository (a page closed mid-request) touches none of it.
class ContentRepositoryImpl final : public QObject, public ContentRepository {
    Q_OBJECT

public:
    // Pages of at most this many items are kept.
    static constexpr int previewLimit = 20;
    static constexpr std::chrono::seconds previewMaxAge{120};
    static constexpr std::chrono::seconds detailLifetime{300};
    static constexpr std::chrono::seconds historyMemoLifetime{10};
    // The page size that stands for "the whole catalogue" when ids are resolved to records.
    static constexpr int catalogueLookupLimit = 5000;
    static constexpr int recentEpisodeLimit = 20;
    static constexpr int recentMovieLimit = 10;
    static constexpr int recentChannelLimit = 10;

    ContentRepositoryImpl(ContentSyncService& syncService, ApiClient& api, const Clock& clock = Clock::system(),
        QObject* parent = nullptr);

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
    using PreviewList = std::variant<QList<Channel>, QList<Movie>, QList<Series>>;
    struct PreviewEntry {
        QDateTime storedAt;
        PreviewList records;
    };
    template <typename Title> struct CacheEntry {
        Title value;
        QDateTime expiresAt;
    };

    template <typename Record>
    QCoro::Task<QList<Record>> fetchPage(
        int limit, std::optional<QString> filterId, int page, std::optional<QString> sort);
    template <typename Title> QCoro::Task<std::optional<Title>> fetchTitle(QString id, bool bypassCache);
    template <typename Title> QHash<QString, CacheEntry<Title>>& detailCache();
    template <typename Record> QCoro::Task<QList<Record>> fetchFavorites(QString profileId);
    QCoro::Task<CategoriesBundle> fetchCategories();
    QCoro::Task<> shareCategories(std::shared_ptr<QPromise<CategoriesBundle>> promise);
    // The history behind the recent lists, from the memo while it is young.
    QCoro::Task<QList<CloudHistoryEntry>> historyForRecentLists();
    void forgetHistory();

    ContentSyncService& m_sync;
    ApiClient& m_api;
    const Clock& m_clock;
    QHash<QString, PreviewEntry> m_previewListCache;
    QHash<QString, CacheEntry<Movie>> m_movieDetailCache;
    QHash<QString, CacheEntry<Series>> m_seriesDetailCache;
    std::optional<QFuture<CategoriesBundle>> m_categoriesInFlight;
    std::optional<QList<CloudHistoryEntry>> m_historyMemo;
    QDateTime m_historyMemoAt;
    // One per cache, superseded when the cache is reset: an answer is kept only while
    // the ticket taken when it was asked for is live.
    AwaitGuard m_previewAnswers;
    AwaitGuard m_detailAnswers;
    AwaitGuard m_historyAnswers;
    // Nothing supersedes it: its tickets only tell work resuming after an await whether
    // the repository is still there.
    AwaitGuard m_lifetime;
};

#pragma once

#include "core/content/content_sync_service.h"
#include "core/utils/clock.h"

#include <QHash>
#include <chrono>

class ApiClient;
class SecureStorageService;

// The cloud's favorites, history and progress of the selected profile. Every request
// is addressed under "/profiles/<id>", with the id read from the keychain on first
// use and kept until invalidateProfileCache(). The two reports that playback sends
// (progress and history) are sent once more after a short pause when a gateway
// answers 502, 503 or 504, since the REST client retries only GET requests.
class CloudContentSyncService final : public ContentSyncService {
    Q_OBJECT

public:
    static constexpr std::chrono::milliseconds gatewayRetryPause{450};

    // `delay` serves the pause before a report is sent again.
    CloudContentSyncService(
        ApiClient& api, SecureStorageService& storage, Delay& delay = Delay::real(), QObject* parent = nullptr);

    QCoro::Task<QList<CloudWatchProgress>> getContinueWatching() override;
    QCoro::Task<QList<CloudHistoryEntry>> getHistory() override;
    QCoro::Task<> recordWatchById(QString contentId, QString contentType) override;
    QCoro::Task<> removeFromHistory(QString contentId) override;
    QCoro::Task<std::optional<CloudWatchProgress>> getProgress(QString contentId) override;
    QCoro::Task<QList<CloudWatchProgress>> getProgressListForSeries(
        QString seriesId, bool bypassCache = false) override;
    QCoro::Task<> updateProgress(ProgressReport report) override;
    QCoro::Task<> clearProgress(QString contentId) override;
    QCoro::Task<QList<CloudFavorite>> getWatchlist() override;
    QCoro::Task<bool> isInWatchlist(QString contentId) override;
    QCoro::Task<> addToWatchlist(FavoriteItem item) override;
    QCoro::Task<> removeFromWatchlist(QString contentId) override;
    void invalidateProfileCache() override;

private:
    // The selected profile's id, from memory or the keychain; throws NoSelectedProfileError.
    QCoro::Task<QString> requireProfileId();
    // "/profiles/<encoded profile id>" followed by `rest`.
    QCoro::Task<QString> profilePath(QString rest);
    QCoro::Task<> postWithGatewayRetry(QString path, QJsonObject body);
    // DELETE "<profile path>/<collection>/<encoded id>"; an empty id is not found.
    QCoro::Task<> deleteEntry(QString collection, QString contentId);
    // A history entry or a title's progress: the history page removes titles both ways,
    // so whatever was built from the history must be read again.
    QCoro::Task<> deleteWatchedEntry(QString collection, QString contentId);

    ApiClient& m_api;
    SecureStorageService& m_storage;
    Delay& m_delay;
    std::optional<QString> m_profileId;
    // Grows with every invalidation, so an answer for the profile selected before it
    // is never kept.
    quint64 m_profileGeneration = 0;
    QHash<QString, QList<CloudWatchProgress>> m_seriesProgressCache;
};

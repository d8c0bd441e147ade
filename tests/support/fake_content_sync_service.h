#pragma once

// Favorites, history and progress held in memory, for views and state holders whose
// tests need watch data without the fake cloud. Changes through the operations land
// in the public lists, so a test can arrange data and look at what a screen did.
// Operations named in `failing` throw FakeFailure; with `profileSelected` false
// every operation fails as the real service does without a profile.

#include "core/content/content_sync_service.h"
#include "fake_failure.h"

#include <QSet>
#include <QStringList>

namespace tavrin::test {

class FakeContentSyncService final : public ContentSyncService {
    Q_OBJECT

public:
    using ContentSyncService::ContentSyncService;

    bool profileSelected = true;
    QList<CloudWatchProgress> continueWatching;
    QList<CloudHistoryEntry> history;
    // One row per title; updateProgress replaces or appends, clearProgress removes.
    QList<CloudWatchProgress> progress;
    QList<CloudFavorite> favorites;

    QSet<QString> failing;
    // Every operation in call order, e.g. "getHistory", "updateProgress:m1".
    QStringList calls;
    QList<ProgressReport> progressReports;
    QList<CloudHistoryEntry> recordedWatches;
    int profileCacheInvalidations = 0;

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
    // Records the call and throws when the operation is set to fail or no profile is selected.
    void enter(const QString& operation, const QString& argument = {});
};

} // namespace tavrin::test

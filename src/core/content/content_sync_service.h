#pragma once

#include "core/content/cloud_favorite.h"
#include "core/content/cloud_history_entry.h"
#include "core/content/cloud_watch_progress.h"
#include "core/content/favorite_item.h"
#include "core/content/progress_report.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QString>
#include <optional>

// Favorites, viewing history and watch progress of the selected profile, kept in the
// cloud so they follow the viewer across devices. CloudContentSyncService is the one
// real implementation; everything else (screens, the catalogue repository, the
// continue-watching logic) works against this interface.
//
// Every operation fails with NoSelectedProfileError while no profile is selected.
class ContentSyncService : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    // The profile's continue-watching rows, in the cloud's order.
    virtual QCoro::Task<QList<CloudWatchProgress>> getContinueWatching() = 0;
    // The profile's history, most recent first as the cloud sends it.
    virtual QCoro::Task<QList<CloudHistoryEntry>> getHistory() = 0;
    virtual QCoro::Task<> recordWatchById(QString contentId, QString contentType) = 0;
    virtual QCoro::Task<> removeFromHistory(QString contentId) = 0;

    // The title's progress row; none when the cloud has none.
    virtual QCoro::Task<std::optional<CloudWatchProgress>> getProgress(QString contentId) = 0;
    // Where playback of the title resumes: 0 without a row or for a finished title.
    QCoro::Task<qint64> getResumePositionSeconds(QString contentId);
    // The progress rows of a series' episodes, kept until the next report for that series.
    virtual QCoro::Task<QList<CloudWatchProgress>> getProgressListForSeries(QString seriesId, bool bypassCache = false)
        = 0;
    virtual QCoro::Task<> updateProgress(ProgressReport report) = 0;
    // Reports the title as watched to the end: 96 % of its duration (two hours when unknown).
    QCoro::Task<> markAsWatched(QString contentId, QString contentType, std::optional<qint64> durationSeconds,
        std::optional<QString> seriesId = std::nullopt);
    virtual QCoro::Task<> clearProgress(QString contentId) = 0;

    // The favorites ("watchlist") of the profile, in the cloud's order.
    virtual QCoro::Task<QList<CloudFavorite>> getWatchlist() = 0;
    virtual QCoro::Task<bool> isInWatchlist(QString contentId) = 0;
    virtual QCoro::Task<> addToWatchlist(FavoriteItem item) = 0;
    virtual QCoro::Task<> removeFromWatchlist(QString contentId) = 0;

    // Forgets the profile id read earlier and every per-series progress list, so the
    // next request addresses the profile selected at that moment. Run whenever the
    // selected profile changes and after the catalogue was reloaded.
    virtual void invalidateProfileCache() = 0;

    // The position that counts as watched to the end for a title of that many seconds.
    static qint64 watchedPositionFor(qint64 durationSeconds);
    // The duration a "watched" report gives a title whose own is unknown.
    static constexpr qint64 assumedDurationSeconds = 7200;

signals:
    // Something was removed from the profile's history (an entry, or a title's progress).
    void historyChanged();
};

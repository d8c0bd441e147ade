/*
 * Builds the resume point and the watched report on the virtual getProgress and updateProgress, so
 * implementations share these rules and failures of either call reach the caller.
 */
#include "core/content/content_sync_service.h"

#include <algorithm>

QCoro::Task<qint64> ContentSyncService::getResumePositionSeconds(QString contentId)
{
    const std::optional<CloudWatchProgress> progress = co_await getProgress(std::move(contentId));
    if (!progress || progress->isCompleted) {
        co_return 0;
    }
    co_return progress->currentPositionSeconds;
}

qint64 ContentSyncService::watchedPositionFor(qint64 durationSeconds)
{
    // The smallest whole second not below 96 % of the duration, in whole numbers so a
    // duration of 100 gives exactly 96.
    const qint64 position = (durationSeconds * 96 + 99) / 100;
    // The upper bound is at least 1 because std::clamp needs low <= high; a duration of 0 thus
    // gives 1.
    return std::clamp<qint64>(position, 1, std::max<qint64>(durationSeconds, 1));
}

QCoro::Task<> ContentSyncService::markAsWatched(
    QString contentId, QString contentType, std::optional<qint64> durationSeconds, std::optional<QString> seriesId)
{
    // A supplied duration below 1 also counts as unknown: 0 is reported as 7200 with position
    // 6912.
    const qint64 duration = durationSeconds && *durationSeconds >= 1 ? *durationSeconds : assumedDurationSeconds;
    ProgressReport report{
        .contentId = std::move(contentId),
        .contentType = std::move(contentType),
        .positionSeconds = watchedPositionFor(duration),
        .durationSeconds = duration,
        .seriesId = std::move(seriesId),
    };
    co_await updateProgress(std::move(report));
}

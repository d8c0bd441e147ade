#include "features/player/data/content_playback_cloud_sync.h"

#include "core/content/content_sync_service.h"

#include <algorithm>
#include <limits>

QCoro::Task<int> ContentPlaybackCloudSync::getResumePositionSeconds(QString contentId)
{
    const qint64 seconds = co_await m_sync.getResumePositionSeconds(contentId);
    co_return static_cast<int>(std::clamp<qint64>(seconds, 0, std::numeric_limits<int>::max()));
}

QCoro::Task<> ContentPlaybackCloudSync::recordWatchById(QString contentId, QString contentType)
{
    co_await m_sync.recordWatchById(contentId, contentType);
}

QCoro::Task<> ContentPlaybackCloudSync::updateProgress(
    QString contentId, QString contentType, int positionSeconds, int durationSeconds, std::optional<QString> seriesId)
{
    ProgressReport report{contentId, contentType, positionSeconds, durationSeconds, seriesId};
    co_await m_sync.updateProgress(report);
}

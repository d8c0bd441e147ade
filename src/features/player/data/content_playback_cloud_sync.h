#pragma once

#include "features/player/domain/playback_cloud_sync.h"

class ContentSyncService;

// A player session's watch-data calls answered by the app's sync service.
class ContentPlaybackCloudSync final : public PlaybackCloudSync {
public:
    explicit ContentPlaybackCloudSync(ContentSyncService& sync)
        : m_sync(sync)
    { }

    QCoro::Task<int> getResumePositionSeconds(QString contentId) override;
    QCoro::Task<> recordWatchById(QString contentId, QString contentType) override;
    QCoro::Task<> updateProgress(QString contentId, QString contentType, int positionSeconds, int durationSeconds,
        std::optional<QString> seriesId) override;

private:
    ContentSyncService& m_sync;
};

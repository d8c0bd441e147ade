#pragma once

#include <QCoroTask>
#include <QString>
#include <optional>

// The watch-data calls a player session makes for the current profile: the saved
// position, the history record and progress reports. Failures are exceptions.
class PlaybackCloudSync {
public:
    virtual ~PlaybackCloudSync() = default;

    // The saved position in whole seconds; 0 when there is none or the title was finished.
    virtual QCoro::Task<int> getResumePositionSeconds(QString contentId) = 0;
    virtual QCoro::Task<> recordWatchById(QString contentId, QString contentType) = 0;
    virtual QCoro::Task<> updateProgress(QString contentId, QString contentType, int positionSeconds,
        int durationSeconds, std::optional<QString> seriesId)
        = 0;
};

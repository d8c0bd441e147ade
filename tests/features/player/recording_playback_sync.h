#pragma once

// The session's cloud calls, answered from memory on a later turn of the event loop.
// Each call can be made to fail, and the saved-position look-up and the progress
// reports can be held in flight until the test lets them go.

#include "features/player/domain/one_shot_completion.h"
#include "features/player/domain/playback_cloud_sync.h"

#include <QList>

class RecordingPlaybackSync final : public PlaybackCloudSync {
public:
    struct Report {
        QString contentId;
        QString contentType;
        int positionSeconds = 0;
        int durationSeconds = 0;
        std::optional<QString> seriesId;
        bool operator==(const Report&) const = default;
    };

    QCoro::Task<int> getResumePositionSeconds(QString contentId) override;
    QCoro::Task<> recordWatchById(QString contentId, QString contentType) override;
    QCoro::Task<> updateProgress(QString contentId, QString contentType, int positionSeconds, int durationSeconds,
        std::optional<QString> seriesId) override;

    int savedPositionSeconds = 0;
    bool resumeFails = false;
    bool historyFails = false;
    bool progressFails = false;

    void holdResume() { m_resumeGate = OneShotCompletion<bool>(true); }
    void releaseResume() { m_resumeGate.complete(true); }
    void holdProgress() { m_progressGate = OneShotCompletion<bool>(true); }
    void releaseProgress() { m_progressGate.complete(true); }

    QStringList resumeLookups;
    QList<std::pair<QString, QString>> history;
    QList<Report> reports;

private:
    OneShotCompletion<bool> m_resumeGate = released();
    OneShotCompletion<bool> m_progressGate = released();
    static OneShotCompletion<bool> released();
};

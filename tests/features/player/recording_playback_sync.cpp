/*
 * Calls are recorded at once and answered after a gate, a turn of the event loop or both. The
 * failure flags and the saved position are copied before the first wait, so changing them while a
 * call is in flight affects only later calls.
 */
#include "features/player/recording_playback_sync.h"

#include "support/next_turn.h"

#include <QCoroFuture>
#include <stdexcept>

OneShotCompletion<bool> RecordingPlaybackSync::released()
{
    OneShotCompletion<bool> gate(true);
    // Completed from the start, so calls pass unless a test puts a held gate in its place.
    gate.complete(true);
    return gate;
}

QCoro::Task<int> RecordingPlaybackSync::getResumePositionSeconds(QString contentId)
{
    resumeLookups.append(contentId);
    const bool fails = resumeFails;
    const int seconds = savedPositionSeconds;
    // The future is taken during the call, so a hold has to be set before it.
    co_await m_resumeGate.future();
    co_await nextTurn();
    if (fails) {
        throw std::runtime_error("No selected profile. Select a profile before syncing watch data.");
    }
    co_return seconds;
}

QCoro::Task<> RecordingPlaybackSync::recordWatchById(QString contentId, QString contentType)
{
    history.append({contentId, contentType});
    const bool fails = historyFails;
    co_await nextTurn();
    if (fails) {
        throw std::runtime_error("Request failed with status 503");
    }
}

QCoro::Task<> RecordingPlaybackSync::updateProgress(
    QString contentId, QString contentType, int positionSeconds, int durationSeconds, std::optional<QString> seriesId)
{
    reports.append({contentId, contentType, positionSeconds, durationSeconds, seriesId});
    const bool fails = progressFails;
    co_await m_progressGate.future();
    co_await nextTurn();
    if (fails) {
        throw std::runtime_error("Request failed with status 500");
    }
}

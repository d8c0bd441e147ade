#pragma once

#include "core/state/await_guard.h"
#include "features/player/domain/playback_engine.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QtQmlIntegration>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class Clock;
class PlaybackCloudSync;
class PlaybackEngineFactory;
class PlaybackOutcomeWatch;

// The player session of one playback page: opens one stream address at a time in a
// fresh player, applies the start position once the engine knows the duration,
// decides whether the stream really started, posts the history record and reports
// the watch position to the cloud while playing and when the attempt ends.
// The session may die with its page while any of its operations is awaited.
class VideoPlayerService final : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A player session belongs to its playback page")
    Q_PROPERTY(PlaybackEngine* player READ player NOTIFY playerChanged)
    Q_PROPERTY(QString lastError READ lastErrorText NOTIFY lastErrorChanged)

public:
    using Microseconds = PlaybackEngine::Microseconds;

    struct Timings {
        std::chrono::milliseconds progressInterval{30'000};
        std::chrono::milliseconds notifyThrottle{5'000};
        std::chrono::milliseconds outcomePoll{500};
        std::chrono::milliseconds playingSettle{750};
    };

    // `raiseWatchProgress` raises the app's watch-progress notifier.
    VideoPlayerService(PlaybackEngineFactory& engines, PlaybackCloudSync& sync,
        std::function<void()> raiseWatchProgress, const Clock& clock, Timings timings, QObject* parent = nullptr);
    VideoPlayerService(PlaybackEngineFactory& engines, PlaybackCloudSync& sync,
        std::function<void()> raiseWatchProgress, QObject* parent = nullptr);
    ~VideoPlayerService() override;

    // Opens `url` in a new player and requests playback. Without a start position the
    // cloud's saved position is used. False when anything failed: `lastError` says what,
    // and the attempt is already released.
    QCoro::Task<bool> initialize(QString url, std::optional<QString> contentId, std::optional<QString> contentType,
        std::optional<QString> seriesId, std::optional<Microseconds> startPosition);
    // Whether the media of the last `initialize` really started within `timeout`.
    QCoro::Task<bool> awaitFirstPlaybackOutcome(std::chrono::milliseconds timeout);
    // Sends a last progress report and releases the attempt; the session can be initialised again.
    void dispose();

    PlaybackEngine* player() const { return m_player.get(); }
    Microseconds position() const { return m_position; }
    Microseconds duration() const { return m_duration; }
    bool isPlaying() const { return m_isPlaying; }
    const std::optional<QString>& lastError() const { return m_lastError; }
    QString lastErrorText() const { return m_lastError.value_or(QString()); }

signals:
    void playerChanged();
    void lastErrorChanged();

private:
    struct ProgressReporter;
    friend class PlaybackOutcomeWatch;

    void subscribe(PlaybackEngine& player);
    void reapplyPendingResumeIfNeeded();
    void syncCloudProgress();
    void startCloudProgressSync();
    QCoro::Task<> recordCloudWatch();
    bool nativePlaybackLooksStarted() const;
    void setLastError(std::optional<QString> error);
    void finishOutcomeWatches();

    PlaybackEngineFactory& m_engines;
    PlaybackCloudSync& m_sync;
    Timings m_timings;
    std::shared_ptr<ProgressReporter> m_reporter; // outlives the session for a last report in flight

    std::unique_ptr<PlaybackEngine> m_player;
    // Every initialize and dispose supersedes the attempt before.
    AwaitGuard m_attempts;
    QTimer m_progressTimer;
    std::optional<QString> m_contentId;
    std::optional<QString> m_contentType;
    std::optional<QString> m_seriesId;
    Microseconds m_duration{0};
    Microseconds m_position{0};
    bool m_isPlaying = false;
    std::optional<QString> m_lastError;
    std::optional<Microseconds> m_pendingResume;
    QList<QMetaObject::Connection> m_subscriptions;
    QList<QPointer<PlaybackOutcomeWatch>> m_outcomeWatches;
};

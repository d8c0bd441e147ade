/*
 * Runs one stream attempt at a time: creates an engine, opens the address, works out where to
 * resume, requests playback, posts the history record and then reports progress on a timer. Engine
 * signals are mirrored into the session's position, duration and playing state, and those changes
 * drive the pending resume seek. `initialize` holds a ticket that it checks after its awaits, so
 * an attempt overtaken by a newer one or by `dispose` stops without touching the session.
 * `dispose` sends the last report before it clears anything.
 */
#include "features/player/data/video_player_service.h"

#include "core/utils/clock.h"
#include "features/player/data/playback_outcome_watch.h"
#include "features/player/domain/playback_cloud_sync.h"
#include "features/player/domain/playback_engine_error.h"
#include "features/player/domain/playback_engine_factory.h"
#include "features/player/domain/playback_log.h"
#include "features/player/domain/stream_address.h"

#include <QCoroFuture>
#include <exception>

namespace {

constexpr PlaybackEngine::Microseconds kResumeTolerance{3'000'000};
constexpr PlaybackEngine::Microseconds kStartedPosition{800'000};

// Truncates rather than rounds: 59,900,000 µs is reported as 59 seconds.
int wholeSeconds(PlaybackEngine::Microseconds value)
{
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(value).count());
}

// Rethrows the stored exception to get at its type. The message goes through `redacted` because
// the result is logged and can end up in `lastError`.
QString describe(const std::exception_ptr& error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& exception) {
        return StreamAddress::redacted(QString::fromUtf8(exception.what()));
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Thrown inside `initialize` when the attempt it works on was released meanwhile.
class AttemptReleased : public std::runtime_error {
public:
    AttemptReleased()
        : std::runtime_error("The player was released")
    { }
};

// Runs without being awaited, so a failed seek is logged here and playback carries on from where
// it is. The caller has already dropped the pending resume, so the seek is not tried again.
QCoro::Task<> seekQuietly(PlaybackEngine* player, PlaybackEngine::Microseconds target)
{
    try {
        co_await player->seek(target);
    } catch (const std::exception& error) {
        qCDebug(lcPlayback) << "Resume seek failed:" << error.what();
    }
}

} // namespace

// Progress reports run detached and finish even after the session is gone (a last
// report still counts for home and history), so no guard stops them; what they need
// lives here, shared with them. The throttle keeps the notifier to one raise per
// interval for this session.
struct VideoPlayerService::ProgressReporter {
    // The shared pointer keeps this struct alive but not what its references point to: `sync` and
    // `clock` must outlive any report in flight.
    PlaybackCloudSync& sync;
    std::function<void()> raiseWatchProgress;
    const Clock& clock;
    std::chrono::milliseconds throttle;
    std::optional<QDateTime> lastNotifyAt;

    // With a throttle of 5,000 ms, a raise at 0 s makes a report at 3 s silent and one at 6 s
    // raise again. A silent report leaves `lastNotifyAt` alone, so frequent reports cannot put off
    // the next raise for ever.
    void notifyWatchProgressUpdated()
    {
        const QDateTime now = clock.now();
        if (lastNotifyAt && lastNotifyAt->msecsTo(now) < throttle.count()) {
            return;
        }
        lastNotifyAt = now;
        raiseWatchProgress();
    }

    // Static, with all arguments by value: the coroutine frame owns its copies and its share of
    // the reporter, and never reads the session.
    static QCoro::Task<> report(std::shared_ptr<ProgressReporter> reporter, QString contentId, QString contentType,
        int positionSeconds, int durationSeconds, std::optional<QString> seriesId)
    {
        // A failed report is dropped: the next one carries newer values.
        try {
            co_await reporter->sync.updateProgress(contentId, contentType, positionSeconds, durationSeconds, seriesId);
            // Reached only when the update succeeded, so a failed report neither raises the
            // notifier nor uses up the throttle interval.
            reporter->notifyWatchProgressUpdated();
        } catch (...) { }
    }
};

VideoPlayerService::VideoPlayerService(PlaybackEngineFactory& engines, PlaybackCloudSync& sync,
    std::function<void()> raiseWatchProgress, const Clock& clock, Timings timings, QObject* parent)
    : QObject(parent)
    , m_engines(engines)
    , m_sync(sync)
    , m_timings(timings)
    , m_reporter(std::make_shared<ProgressReporter>(
          ProgressReporter{sync, std::move(raiseWatchProgress), clock, timings.notifyThrottle, std::nullopt}))
{
    connect(&m_progressTimer, &QTimer::timeout, this, &VideoPlayerService::syncCloudProgress);
}

VideoPlayerService::VideoPlayerService(
    PlaybackEngineFactory& engines, PlaybackCloudSync& sync, std::function<void()> raiseWatchProgress, QObject* parent)
    : VideoPlayerService(engines, sync, std::move(raiseWatchProgress), Clock::system(), Timings{}, parent)
{ }

// Connections are cut by hand because members, the engine among them, are destroyed before the
// QObject base would drop them; a signal from the dying engine would otherwise reach handlers of a
// half-destroyed session.
VideoPlayerService::~VideoPlayerService()
{
    finishOutcomeWatches();
    for (const auto& subscription : std::as_const(m_subscriptions)) {
        disconnect(subscription);
    }
}

QCoro::Task<bool> VideoPlayerService::initialize(QString url, std::optional<QString> contentId,
    std::optional<QString> contentType, std::optional<QString> seriesId, std::optional<Microseconds> startPosition)
{
    // Overtakes any earlier attempt still suspended in an await. The ticket lives in this
    // coroutine's frame, so it can be asked even after the session is gone.
    const AwaitGuard::Ticket attempt = m_attempts.supersede();
    const auto ensureCurrent = [&] {
        if (!attempt.live()) {
            throw AttemptReleased();
        }
    };
    try {
        setLastError(std::nullopt);
        m_position = Microseconds(0);
        m_duration = Microseconds(0);
        m_isPlaying = false;
        m_contentId = contentId;
        m_contentType = contentType;
        m_seriesId = seriesId;

        m_player = m_engines.create();
        PlaybackEngine* player = m_player.get();
        // Subscribed before `open`, so that no signal raised while opening is missed.
        subscribe(*player);
        emit playerChanged();

        co_await player->open(QUrl(url, QUrl::StrictMode));
        ensureCurrent();

        Microseconds start{0};
        if (startPosition) {
            start = *startPosition;
        } else if (contentId) {
            try {
                // Awaited on its own line: GCC 12 mishandles an await inside a conversion.
                const int savedSeconds = co_await m_sync.getResumePositionSeconds(*contentId);
                start = std::chrono::seconds(savedSeconds);
            } catch (...) {
                start = Microseconds(0); // no saved position to be had: from the beginning
            }
            // Kept outside the inner try, whose catch-all would swallow `AttemptReleased` and let
            // a released attempt go on to play.
            ensureCurrent();
        }
        // Zero or a negative start means there is nothing to seek to. The seek itself is left to
        // the engine's signal handlers.
        m_pendingResume = start >= Microseconds(1) ? std::optional(start) : std::nullopt;

        co_await player->play();
        ensureCurrent();
        co_await recordCloudWatch();
        ensureCurrent();
        startCloudProgressSync();
        co_return true;
    } catch (...) {
        const QString error = describe(std::current_exception());
        // Must come before any use of a member: if the session died during an await, `this` is
        // dangling and only locals may be touched.
        if (!attempt.ownerAlive()) {
            co_return false;
        }
        qCDebug(lcPlayback).noquote() << "Error initializing video player: " + error;
        // A newer attempt owns the session now: leave it alone.
        if (!attempt.live()) {
            co_return false;
        }
        // Set before `dispose`, which leaves `m_lastError` as it is, so the caller can still read
        // the reason after the release.
        setLastError(error);
        dispose();
        co_return false;
    }
}

// Keeps each connection so that `dispose` can cut them before it releases the engine. The handlers
// store the new value first, because the resume check reads the stored position and duration.
void VideoPlayerService::subscribe(PlaybackEngine& player)
{
    m_subscriptions.append(connect(&player, &PlaybackEngine::playingChanged, this, [this, &player] {
        m_isPlaying = player.isPlaying();
        if (m_isPlaying) {
            reapplyPendingResumeIfNeeded();
        }
    }));
    m_subscriptions.append(connect(&player, &PlaybackEngine::durationChanged, this, [this, &player] {
        m_duration = player.duration();
        if (m_duration > Microseconds(0)) {
            reapplyPendingResumeIfNeeded();
        }
    }));
    m_subscriptions.append(connect(&player, &PlaybackEngine::positionChanged, this, [this, &player] {
        m_position = player.position();
        reapplyPendingResumeIfNeeded();
    }));
    m_subscriptions.append(connect(&player, &PlaybackEngine::errorOccurred, this, [this](const QString& message) {
        qCDebug(lcPlayback).noquote() << "Playback error: " + message;
        setLastError(message);
    }));
    m_subscriptions.append(connect(&player, &PlaybackEngine::completedChanged, this, [this, &player] {
        // Reports the end position at once instead of waiting for the next timer tick.
        if (player.isCompleted()) {
            syncCloudProgress();
        }
    }));
}

// Seeks at most once per pending target, and only forward by more than the tolerance. With a
// target of 120 s, position 0 seeks once the duration is known, while position 118 s is 2 s short
// and just drops the target. A target of 3 s or less therefore starts from the beginning.
void VideoPlayerService::reapplyPendingResumeIfNeeded()
{
    if (!m_pendingResume) {
        return;
    }
    const Microseconds target = *m_pendingResume;
    if (target - m_position > kResumeTolerance) {
        // Seeking before the engine knows the duration is lost on many streams: wait for it.
        if (m_duration <= Microseconds(0) || !m_player) {
            return;
        }
        // Cleared before the seek, since a position signal raised during it would come back here
        // and seek again.
        m_pendingResume.reset();
        seekQuietly(m_player.get(), target);
        return;
    }
    // Already there, or close enough.
    m_pendingResume.reset();
}

// An engine must exist and no error be recorded, else the answer is false at once. Nothing of the
// session is read after the await, so the session may be destroyed meanwhile; its destructor
// settles the watch with false.
QCoro::Task<bool> VideoPlayerService::awaitFirstPlaybackOutcome(std::chrono::milliseconds timeout)
{
    if (!m_player || m_lastError) {
        co_return false;
    }
    auto* watch = new PlaybackOutcomeWatch(*this, *m_player, timeout);
    m_outcomeWatches.append(watch);
    co_return co_await watch->outcome();
}

// Asks both the engine and the mirrored values, as either may be ahead. A stream with no known
// duration counts only past 0.8 s: playing at 0.5 s is not enough, at 0.9 s it is.
bool VideoPlayerService::nativePlaybackLooksStarted() const
{
    if (m_lastError || !m_player) {
        return false;
    }
    const bool playing = m_player->isPlaying() || m_isPlaying;
    const bool progressed = m_player->duration() > Microseconds(0) || m_duration > Microseconds(0)
        || m_player->position() > kStartedPosition || m_position > kStartedPosition;
    return playing && progressed;
}

void VideoPlayerService::syncCloudProgress()
{
    if (!m_contentId || !m_contentType || !m_player) {
        return;
    }
    // Nothing has been learnt from the engine yet, so an attempt that fails early does not send 0
    // of 0 seconds.
    if (m_position == Microseconds(0) && m_duration == Microseconds(0)) {
        return;
    }
    // Detached: the values are taken now, before anything is released.
    ProgressReporter::report(
        m_reporter, *m_contentId, *m_contentType, wholeSeconds(m_position), wholeSeconds(m_duration), m_seriesId);
}

void VideoPlayerService::startCloudProgressSync()
{
    m_progressTimer.stop();
    if (m_contentId && m_contentType) {
        m_progressTimer.start(m_timings.progressInterval);
    }
}

// A failure is logged and goes no further, so a missing history record does not make `initialize`
// fail. After the await only free functions are used, not the session.
QCoro::Task<> VideoPlayerService::recordCloudWatch()
{
    if (!m_contentId || !m_contentType) {
        co_return;
    }
    try {
        co_await m_sync.recordWatchById(*m_contentId, *m_contentType);
    } catch (...) {
        qCDebug(lcPlayback).noquote() << "Failed to record cloud watch history: " + describe(std::current_exception());
    }
}

// The order matters: the report needs the engine and the positions, and the subscriptions must go
// before the engine does. A second call sends no report, because the engine is already null.
void VideoPlayerService::dispose()
{
    syncCloudProgress();
    m_progressTimer.stop();
    for (const auto& subscription : std::as_const(m_subscriptions)) {
        disconnect(subscription);
    }
    m_subscriptions.clear();
    // An `initialize` still suspended finds its ticket dead when it resumes and leaves the session
    // alone.
    m_attempts.supersede();
    // Nothing can start on a released player: a pending outcome is false.
    finishOutcomeWatches();
    if (m_player) {
        m_player.reset();
        emit playerChanged();
    }
    m_position = Microseconds(0);
    m_duration = Microseconds(0);
    m_isPlaying = false;
    m_pendingResume.reset();
}

void VideoPlayerService::finishOutcomeWatches()
{
    for (const auto& watch : std::as_const(m_outcomeWatches)) {
        // The list does not own the watches; an entry turns null once its watch is deleted.
        if (watch) {
            watch->finish(false);
        }
    }
    m_outcomeWatches.clear();
}

void VideoPlayerService::setLastError(std::optional<QString> error)
{
    // Stored before the signal, so handlers read the new text; setting the same error again emits
    // nothing.
    if (error != m_lastError) {
        m_lastError = std::move(error);
        emit lastErrorChanged();
    }
}

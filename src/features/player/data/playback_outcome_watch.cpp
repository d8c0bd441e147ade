#include "features/player/data/playback_outcome_watch.h"

#include "features/player/data/video_player_service.h"

PlaybackOutcomeWatch::PlaybackOutcomeWatch(
    VideoPlayerService& session, PlaybackEngine& player, std::chrono::milliseconds timeout)
    : QObject(&session)
    , m_session(session)
    , m_player(&player)
{
    m_playingSubscription
        = connect(&player, &PlaybackEngine::playingChanged, this, &PlaybackOutcomeWatch::onPlayingChanged);
    m_errorSubscription = connect(&player, &PlaybackEngine::errorOccurred, this, [this](const QString& message) {
        m_session.setLastError(message);
        finish(false);
    });
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] { finish(m_session.nativePlaybackLooksStarted()); });
    m_timeout.start(timeout);
    connect(&m_poll, &QTimer::timeout, this, &PlaybackOutcomeWatch::onPoll);
    m_poll.start(m_session.m_timings.outcomePoll);
    m_settle.setSingleShot(true);
    m_settle.setInterval(m_session.m_timings.playingSettle);
    connect(&m_settle, &QTimer::timeout, this, &PlaybackOutcomeWatch::onSettled);
}

PlaybackOutcomeWatch::~PlaybackOutcomeWatch()
{
    m_outcome.complete(false);
}

void PlaybackOutcomeWatch::finish(bool started)
{
    if (!m_outcome.complete(started)) {
        return;
    }
    m_timeout.stop();
    m_settle.stop();
    m_poll.stop();
    disconnect(m_playingSubscription);
    disconnect(m_errorSubscription);
    deleteLater();
}

void PlaybackOutcomeWatch::onPlayingChanged()
{
    if (!m_player) {
        return;
    }
    if (!m_player->isPlaying()) {
        m_settle.stop();
    } else if (!m_settle.isActive()) {
        m_settle.start();
    }
}

void PlaybackOutcomeWatch::onSettled()
{
    // Not yet convincing: the poll or the time-out decides.
    if (!m_session.m_lastError && m_session.nativePlaybackLooksStarted()) {
        finish(true);
    }
}

void PlaybackOutcomeWatch::onPoll()
{
    if (m_session.m_lastError) {
        finish(false);
    } else if (m_session.nativePlaybackLooksStarted()) {
        finish(true);
    }
}

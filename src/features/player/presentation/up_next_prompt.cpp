/*
 * Turns the player's position, duration and completion signals into the prompt's visible state and
 * a request to move on. Position and duration changes run through followPosition(), which
 * refreshes the countdown and may call advance(); completion reaches advance() by its own path. A
 * change of outro, settings or next episode re-runs followPosition(), so it takes effect without
 * waiting for the player. The tracker holds the state that all these paths share.
 */
#include "features/player/presentation/up_next_prompt.h"

#include "features/player/domain/playback_engine.h"

namespace {

double seconds(PlaybackEngine::Microseconds time)
{
    return SkipSegments::seconds(time);
}

} // namespace

UpNextPrompt::UpNextPrompt(QObject* parent)
    : QObject(parent)
{ }

// Drops the old player's connections before making new ones, so one player at a time drives the
// prompt. Nothing is evaluated here: the new player's position is first read on its next signal or
// on a later setter call.
void UpNextPrompt::setPlayer(PlaybackEngine* player)
{
    if (player == m_player) {
        return;
    }
    for (const auto& connection : std::as_const(m_playerConnections)) {
        disconnect(connection);
    }
    m_playerConnections.clear();
    m_player = player;
    if (player) {
        m_playerConnections.append(
            connect(player, &PlaybackEngine::positionChanged, this, &UpNextPrompt::followPosition));
        m_playerConnections.append(
            connect(player, &PlaybackEngine::durationChanged, this, &UpNextPrompt::followPosition));
        m_playerConnections.append(
            connect(player, &PlaybackEngine::completedChanged, this, &UpNextPrompt::followCompletion));
    }
}

void UpNextPrompt::setOutro(const std::optional<SkipSegmentRange>& outro)
{
    m_tracker.setOutro(outro);
    followPosition();
}

void UpNextPrompt::setSettings(UpNextSettings settings)
{
    m_tracker.setSettings(settings);
    followPosition();
}

void UpNextPrompt::setHasNextEpisode(bool hasNext)
{
    m_tracker.setHasNextEpisode(hasNext);
    followPosition();
}

// The label is composed on each read, so announcing the change is enough.
void UpNextPrompt::setPlayNextText(const QString& text)
{
    m_playNext = text;
    emit countdownChanged();
}

QString UpNextPrompt::label() const
{
    return UpNextRules::label(m_playNext, m_tracker.settings().autoplayNext, m_countdown.secondsLeft);
}

void UpNextPrompt::followPosition()
{
    if (!m_player) {
        return;
    }
    const UpNextTracker::Step step
        = m_tracker.followPosition(seconds(m_player->position()), seconds(m_player->duration()));
    // Runs before shownChanged, so a listener reacting to the prompt's appearance already reads
    // the current label and fade.
    updateCountdown();
    if (step.promptChanged) {
        emit shownChanged();
    }
    if (step.advance) {
        advance();
    }
}

void UpNextPrompt::followCompletion()
{
    if (m_player && m_player->isCompleted() && m_tracker.followCompletion(seconds(m_player->duration()))) {
        advance();
    }
}

void UpNextPrompt::updateCountdown()
{
    // While hidden, the last countdown is kept. The player is used unchecked below because
    // followPosition() has already tested it.
    if (!m_tracker.showsPrompt()) {
        return;
    }
    const UpNextRules::Countdown countdown
        = m_tracker.countdown(seconds(m_player->position()), seconds(m_player->duration()));
    if (countdown != m_countdown) {
        m_countdown = countdown;
        emit countdownChanged();
    }
}

void UpNextPrompt::advance()
{
    // Read before beginAdvance(), which may change what the tracker shows; a refused advance emits
    // nothing.
    const bool wasShown = m_tracker.showsPrompt();
    if (!m_tracker.beginAdvance()) {
        return;
    }
    if (wasShown) {
        emit shownChanged();
    }
    emit advanceRequested();
}

/*
 * Passes play, pause, seek and volume requests to the current player and relays its reports to
 * QML. A play or pause press is kept as a pending state that hides the player's own until a report
 * agrees with it. The sound level lives in the system volume service and the mute flag here;
 * applyVolume() joins the two and has to run after either changes or a new player is set.
 */
#include "features/player/presentation/player_transport.h"

#include "core/platform/platform_services.h"
#include "features/player/domain/playback_engine.h"
#include "features/player/domain/playback_log.h"
#include "features/player/domain/playback_time.h"

namespace {

// Transport requests are not awaited: what the player reports afterwards is what shows.
QCoro::Task<> sendQuietly(QCoro::Task<> request, const char* what)
{
    // Nobody awaits this task, so a failure must be caught here to be logged. The text in `what`
    // is read after the wait and must live that long; the callers pass string literals.
    try {
        co_await std::move(request);
    } catch (const std::exception& error) {
        qCDebug(lcPlayback) << what << "failed:" << error.what();
    }
}

} // namespace

PlayerTransport::PlayerTransport(SystemVolume& volume, QObject* parent)
    : QObject(parent)
    , m_volume(volume)
{
    // Level changes made elsewhere arrive here too, and reach the player before QML is told.
    connect(&m_volume, &SystemVolume::volumeChanged, this, [this] {
        applyVolume();
        emit volumeChanged();
    });
}

void PlayerTransport::setPlayer(PlaybackEngine* player)
{
    for (const auto& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_player = player;
    // A pending press was meant for the former player; kept, it would hide the state of the new
    // one.
    m_pendingPlaying.reset();
    if (player) {
        m_connections.append(
            connect(player, &PlaybackEngine::playingChanged, this, &PlayerTransport::handleReportedPlaying));
        m_connections.append(
            connect(player, &PlaybackEngine::positionChanged, this, &PlayerTransport::positionChanged));
        m_connections.append(
            connect(player, &PlaybackEngine::durationChanged, this, &PlayerTransport::durationChanged));
        applyVolume();
    }
    emit playingChanged();
    emit positionChanged();
    emit durationChanged();
}

bool PlayerTransport::isPlaying() const
{
    // The argument of value_or() is evaluated even when a press is pending, so it needs its own
    // null check.
    return m_pendingPlaying.value_or(m_player && m_player->isPlaying());
}

double PlayerTransport::positionSeconds() const
{
    return m_player ? m_player->positionSeconds() : 0.0;
}

double PlayerTransport::durationSeconds() const
{
    return m_player ? m_player->durationSeconds() : 0.0;
}

QString PlayerTransport::timeText() const
{
    if (!m_player) {
        return PlaybackTime::indicatorText({}, {});
    }
    return PlaybackTime::indicatorText(m_player->position(), m_player->duration());
}

double PlayerTransport::volume() const
{
    return m_volume.volume();
}

void PlayerTransport::togglePlayPause()
{
    // Goes by the state shown, pending press included: two quick presses on a paused player ask
    // for play and then pause, not play twice.
    request(!isPlaying());
}

void PlayerTransport::play()
{
    request(true);
}

void PlayerTransport::pause()
{
    request(false);
}

void PlayerTransport::request(bool playing)
{
    if (!m_player) {
        return;
    }
    // Has to be compared before the pending state is set, because isPlaying() reads that state and
    // would then always agree.
    const bool changed = playing != isPlaying();
    m_pendingPlaying = playing;
    if (changed) {
        emit playingChanged();
    }
    sendQuietly(playing ? m_player->play() : m_player->pause(), playing ? "Playing" : "Pausing");
}

void PlayerTransport::seekBy(int seconds)
{
    if (!m_player) {
        return;
    }
    const auto target = PlaybackTime::seekTarget(m_player->position(), m_player->duration(),
        std::chrono::duration_cast<PlaybackTime::Microseconds>(std::chrono::seconds(seconds)));
    sendQuietly(m_player->seek(target), "Seeking");
}

void PlayerTransport::seekTo(double seconds)
{
    if (!m_player) {
        return;
    }
    // The absolute position is turned into an offset so that seekTarget() applies the same limits
    // as for a skip. At 10 s, seekTo(25) gives 25,000,000 - 10,000,000 = 15,000,000 microseconds.
    const auto offset = PlaybackTime::Microseconds(std::llround(seconds * 1'000'000.0)) - m_player->position();
    sendQuietly(
        m_player->seek(PlaybackTime::seekTarget(m_player->position(), m_player->duration(), offset)), "Seeking");
}

void PlayerTransport::changeVolume(double delta)
{
    setVolume(m_volume.volume() + delta);
}

void PlayerTransport::setVolume(double level)
{
    // Turning the level up or down is heard: it ends a mute.
    if (m_muted) {
        m_muted = false;
        emit mutedChanged();
    }
    // A step up from 0.98 asks for 1.03 and is held to 1.0.
    m_volume.setVolume(qBound(0.0, level, 1.0));
    // Applied directly as well, so that ending a mute reaches the player even if the level stays
    // the same.
    applyVolume();
}

void PlayerTransport::toggleMute()
{
    m_muted = !m_muted;
    emit mutedChanged();
    applyVolume();
}

void PlayerTransport::handleReportedPlaying()
{
    // The press is confirmed: from now on the player's own reports show.
    if (m_pendingPlaying && m_player && *m_pendingPlaying == m_player->isPlaying()) {
        m_pendingPlaying.reset();
    }
    emit playingChanged();
}

void PlayerTransport::applyVolume()
{
    if (m_player) {
        // Only the player gets the 0; the service keeps its level, which is what unmuting
        // restores.
        m_player->setVolume(m_muted ? 0.0 : m_volume.volume());
    }
}

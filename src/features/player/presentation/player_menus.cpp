/*
 * Builds the rows of four menus from the player's rate and tracks, and turns a picked row value
 * back into a call on the player. A pick changes no row here: the check mark moves when the
 * player's signal triggers a rebuild. The row values are therefore a small format shared by the
 * row builders and the choose methods: a number, or one of the words for automatic and off.
 */
#include "features/player/presentation/player_menus.h"

#include "features/player/domain/playback_engine.h"
#include "features/player/domain/player_menu_labels.h"

#include <algorithm>
#include <cmath>

namespace {

// A reported rate need not equal the listed one exactly: 1.004 still checks the 1.0 row. The
// listed speeds lie 0.25 apart, so at most one row matches, and a rate of 1.1 checks none.
constexpr double kSpeedTolerance = 0.01;

// The first selected track of the kind decides; with none selected the answer is kOff, the same as
// for a kind without tracks.
QString selectedId(PlaybackTrack::Kind kind, const QList<PlaybackTrack>& tracks)
{
    for (const PlaybackTrack& track : tracks) {
        if (track.kind == kind && track.selected) {
            return QString::number(track.id);
        }
    }
    return PlayerMenus::kOff;
}

QString trackLabel(const PlaybackTrack& track, const AppLocalizations& texts)
{
    switch (track.kind) {
    case PlaybackTrack::Kind::Audio:
        return PlayerMenuLabels::audioTrack(track, texts);
    case PlaybackTrack::Kind::Subtitle:
        return PlayerMenuLabels::subtitleTrack(track, texts);
    case PlaybackTrack::Kind::Video:
        return PlayerMenuLabels::videoTrack(track, texts);
    }
    return {};
}

} // namespace

PlayerMenus::PlayerMenus(QObject* parent)
    : QObject(parent)
    , m_texts(AppLocalizations::inEnglish())
{
    // Fills the menus before there is a player: speed 1.0 is checked and the track menus are
    // disabled.
    rebuildSpeed();
    rebuildTracks();
}

void PlayerMenus::setPlayer(PlaybackEngine* player)
{
    // Without this, setting the same player again would run each rebuild twice per signal.
    for (const auto& connection : std::as_const(m_connections)) {
        disconnect(connection);
    }
    m_connections.clear();
    m_player = player;
    if (player) {
        m_connections.append(connect(player, &PlaybackEngine::rateChanged, this, &PlayerMenus::rebuildSpeed));
        m_connections.append(connect(player, &PlaybackEngine::tracksChanged, this, &PlayerMenus::rebuildTracks));
    }
    // The signals tell only of later changes, so the present state is read here; a null player
    // resets the menus to their defaults.
    rebuildSpeed();
    rebuildTracks();
}

void PlayerMenus::setTexts(const AppLocalizations& texts)
{
    // Labels are stored in the rows as finished text, so a change of language needs new rows.
    m_texts = texts;
    rebuildSpeed();
    rebuildTracks();
}

void PlayerMenus::chooseSpeed(const QString& value)
{
    bool ok = false;
    const double rate = value.toDouble(&ok);
    // Text that is no number, zero and negative rates are ignored, as is a pick without a player.
    if (m_player && ok && rate > 0) {
        m_player->setRate(rate);
    }
}

void PlayerMenus::chooseTrack(PlaybackTrack::Kind kind, const QString& value)
{
    if (!m_player) {
        return;
    }
    // The two words are compared before the number is parsed; toInt() would fail on them and the
    // pick would be lost.
    if (value == kAutomatic) {
        m_player->selectAutomaticTrack(kind);
        return;
    }
    if (value == kOff) {
        m_player->selectTrack(kind, std::nullopt);
        return;
    }
    bool ok = false;
    const int id = value.toInt(&ok);
    if (ok) {
        m_player->selectTrack(kind, id);
    }
}

QList<PlayerMenuModel::Row> PlayerMenus::speedRows(double rate, const AppLocalizations& texts)
{
    QList<PlayerMenuModel::Row> rows;
    for (const double speed : kSpeeds) {
        rows.append(
            {PlayerMenuLabels::speed(speed, texts), QString::number(speed), std::abs(speed - rate) < kSpeedTolerance});
    }
    return rows;
}

QList<PlayerMenuModel::Row> PlayerMenus::trackRows(
    PlaybackTrack::Kind kind, const QList<PlaybackTrack>& tracks, const AppLocalizations& texts)
{
    const QString current = selectedId(kind, tracks);
    QList<PlayerMenuModel::Row> rows;
    // Only subtitles get a row for kOff. When no audio track is selected, current is kOff too, and
    // no audio row is checked.
    if (kind == PlaybackTrack::Kind::Subtitle) {
        rows.append({texts.subtitlesOff(), kOff, current == kOff});
    }
    rows.append({texts.trackAuto(), kAutomatic, current == kAutomatic});
    for (const PlaybackTrack& track : tracks) {
        if (track.kind == kind) {
            const QString id = QString::number(track.id);
            rows.append({trackLabel(track, texts), id, id == current});
        }
    }
    return rows;
}

bool PlayerMenus::trackMenuEnabled(PlaybackTrack::Kind kind, const QList<PlaybackTrack>& tracks)
{
    return std::any_of(
        tracks.cbegin(), tracks.cend(), [kind](const PlaybackTrack& track) { return track.kind == kind; });
}

void PlayerMenus::rebuildSpeed()
{
    m_speed.setRows(speedRows(m_player ? m_player->rate() : 1.0, m_texts), true);
}

void PlayerMenus::rebuildTracks()
{
    // One copy of the track list serves all three menus and the flag below, so they agree with
    // each other.
    const QList<PlaybackTrack> tracks = m_player ? m_player->tracks() : QList<PlaybackTrack>();
    using Kind = PlaybackTrack::Kind;
    m_audio.setRows(trackRows(Kind::Audio, tracks, m_texts), trackMenuEnabled(Kind::Audio, tracks));
    m_subtitles.setRows(trackRows(Kind::Subtitle, tracks, m_texts), trackMenuEnabled(Kind::Subtitle, tracks));
    m_quality.setRows(trackRows(Kind::Video, tracks, m_texts), trackMenuEnabled(Kind::Video, tracks));
    const bool off = !trackMenuEnabled(Kind::Subtitle, tracks) || selectedId(Kind::Subtitle, tracks) == kOff;
    // The flag starts true, which fits having no player, so the rebuild in the constructor emits
    // nothing.
    if (off != m_subtitlesOff) {
        m_subtitlesOff = off;
        emit subtitlesOffChanged();
    }
}

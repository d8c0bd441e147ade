/*
 * Follows the playback position through a tracker of the episode's skip segments and tells QML
 * when the offered skip changes. It needs both segments and a player, which may come in either
 * order; each setter ends in follow(), so the offer is right without waiting for the next position
 * report.
 */
#include "features/player/presentation/skip_segment_prompt.h"

#include "core/utils/detached_task.h"
#include "features/player/domain/playback_engine.h"
#include "features/player/domain/playback_log.h"

using namespace Qt::Literals::StringLiterals;

SkipSegmentPrompt::SkipSegmentPrompt(QObject* parent)
    : QObject(parent)
{ }

void SkipSegmentPrompt::setSegments(const EpisodeSkipSegments& segments)
{
    // Read before emplace() throws away the old tracker and the offer it held.
    const bool wasShown = isShown();
    m_tracker.emplace(segments);
    emit segmentsChanged();
    if (wasShown) {
        emit shownChanged();
    }
    follow();
}

void SkipSegmentPrompt::setPlayer(PlaybackEngine* player)
{
    // Setting the same player again keeps the one connection; a second would call follow() twice
    // per report.
    if (player == m_player) {
        return;
    }
    disconnect(m_positionConnection);
    m_player = player;
    if (player) {
        m_positionConnection = connect(player, &PlaybackEngine::positionChanged, this, &SkipSegmentPrompt::follow);
    }
    follow();
}

void SkipSegmentPrompt::setHasNextEpisode(bool hasNext)
{
    if (hasNext != m_hasNextEpisode) {
        m_hasNextEpisode = hasNext;
        follow();
    }
}

void SkipSegmentPrompt::follow()
{
    // The tracker returns whether the offer changed, so shownChanged is not sent for every
    // position report.
    if (m_tracker && m_player && m_tracker->follow(SkipSegments::seconds(m_player->position()), m_hasNextEpisode)) {
        emit shownChanged();
    }
}

const std::optional<ActiveSkipAction>& SkipSegmentPrompt::shownAction() const
{
    // The method returns a reference, so the empty value has to outlive the call.
    static const std::optional<ActiveSkipAction> none;
    return m_tracker ? m_tracker->shown() : none;
}

QString SkipSegmentPrompt::labelKey() const
{
    const std::optional<ActiveSkipAction>& shown = shownAction();
    // Without an offer the key is empty.
    if (!shown) {
        return {};
    }
    switch (shown->kind) {
    case SkipSegmentKind::recap:
        return u"skipRecap"_s;
    case SkipSegmentKind::intro:
        return u"skipIntro"_s;
    case SkipSegmentKind::credits:
        return u"skipCredits"_s;
    }
    return {};
}

void SkipSegmentPrompt::skip()
{
    if (!m_tracker || !m_player) {
        return;
    }
    // The tracker gets the current position and may give no target, in which case nothing is
    // sought or signalled.
    const std::optional<double> target = m_tracker->skip(SkipSegments::seconds(m_player->position()));
    if (!target) {
        return;
    }
    // QML hears of the change before the seek starts, so the prompt does not wait for the player.
    emit shownChanged();
    const PlaybackEngine::Microseconds seekTo = SkipSegments::seekPosition(*target, m_player->duration());
    runDetached(lcPlayback, "Skipping a segment", [player = m_player.get(), seekTo] { return player->seek(seekTo); });
}

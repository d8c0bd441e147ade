/*
 * Finds the neighbours of the playing episode and decides when playback moves on to the next one.
 * The functions in `UpNextRules` are pure arithmetic on credits, position and duration;
 * `UpNextTracker` adds the settings, the prompt state and a latch. Its follow methods only advise
 * an advance: the caller must then call `beginAdvance`, which sets the latch and silences both.
 */
#include "features/player/domain/episode_navigation.h"

#include "core/router/routes.h"

#include <algorithm>
#include <cmath>

namespace {

// The advance comes this long before the credits or the stream end, so the next page
// starts before the last frame.
constexpr double advanceLead = 0.35;
// Credits that end within this much of the stream's real end were already handled by
// the position rule (or end on the last frame): the completion does not advance.
constexpr double completionSlack = 2.0;
constexpr double minimumOpacity = 0.35;

// Credits whose end is 0 or less drive neither the countdown nor an advance.
bool endsAfterStart(const std::optional<SkipSegmentRange>& outro)
{
    return outro && outro->endSeconds > 0;
}

// Rounds up, so 6.2 seconds left shows as 7, and nothing left still shows as 1.
int atLeastOne(double seconds)
{
    return std::max(1, int(std::ceil(seconds)));
}

} // namespace

SeasonSiblings::SeasonSiblings(QList<Episode> episodes, const QString& currentEpisodeId)
    : m_episodes(std::move(episodes))
{
    const auto current = std::find_if(
        m_episodes.cbegin(), m_episodes.cend(), [&](const Episode& episode) { return episode.id == currentEpisodeId; });
    // -1 marks an episode that is not in the list.
    m_currentIndex = current == m_episodes.cend() ? -1 : int(current - m_episodes.cbegin());
}

bool SeasonSiblings::hasPrevious() const
{
    return neighbour(-1).has_value();
}

bool SeasonSiblings::hasNext() const
{
    return neighbour(1).has_value();
}

std::optional<Episode> SeasonSiblings::neighbour(int delta) const
{
    const qsizetype target = qsizetype(m_currentIndex) + delta;
    // The index needs its own check: an unknown -1 with a delta of 1 gives target 0, which would
    // pass for a real neighbour.
    if (m_currentIndex < 0 || target < 0 || target >= m_episodes.size()) {
        return std::nullopt;
    }
    return m_episodes.at(target);
}

std::optional<QString> SeasonSiblings::neighbourRoute(int delta, const PlaybackRouteArguments& current) const
{
    const std::optional<Episode> episode = neighbour(delta);
    if (!episode) {
        return std::nullopt;
    }
    PlaybackRouteArguments next;
    next.contentId = episode->id;
    next.contentType = QStringLiteral("episode");
    next.seriesId = current.seriesId;
    next.seriesTmdbId = current.seriesTmdbId;
    return Routes::playback(next);
}

namespace UpNextRules {

double remainingSeconds(const std::optional<SkipSegmentRange>& outro, double position, double duration)
{
    // Usable credits win over the stream length: ending at 1290 in a stream of 1300, they leave 10
    // seconds at position 1280, not 20.
    if (endsAfterStart(outro)) {
        return std::max(0.0, outro->endSeconds - position);
    }
    return duration <= 0 ? 0 : std::max(0.0, duration - position);
}

bool inPromptWindow(const std::optional<SkipSegmentRange>& outro, int windowSeconds, double position, double duration)
{
    // Credits from 1200 to 1290 show the prompt from 1199 up to, but not including, 1290. Without
    // credits, a stream of 1300 with a window of 10 shows it from 1290 until just before 1300.
    if (outro) {
        return outro->startSeconds - 1 <= position && position < outro->endSeconds;
    }
    const double left = duration - position;
    return duration > 0 && left > 0 && left <= windowSeconds;
}

bool advancesAtPosition(const std::optional<SkipSegmentRange>& outro, double position, double duration)
{
    // Credits ending at 1290 advance from 1289.65. Credits with an end of 0 or less never advance
    // here, not even near the stream end; that is left to the completion.
    if (outro) {
        return outro->endSeconds > 0 && position >= outro->endSeconds - advanceLead;
    }
    return duration > 0 && remainingSeconds(outro, position, duration) <= advanceLead;
}

bool advancesOnCompletion(const std::optional<SkipSegmentRange>& outro, double duration)
{
    if (!endsAfterStart(outro)) {
        return true;
    }
    // In a stream of 1300, credits ending at 1303 advance on completion, while those ending at
    // 1301 do not. An unknown duration answers false.
    return duration > 0 && outro->endSeconds > duration + completionSlack;
}

Countdown countdown(const std::optional<SkipSegmentRange>& outro, int windowSeconds, double position, double duration)
{
    // With credits, the total runs from the later of their start and the position: at 1250 within
    // 1200 to 1290 it is 40.
    const int total
        = outro ? atLeastOne(outro->endSeconds - std::max(outro->startSeconds, position)) : std::max(1, windowSeconds);
    return {atLeastOne(remainingSeconds(outro, position, duration)), total};
}

double opacity(const Countdown& countdown)
{
    if (countdown.totalSeconds <= 0) {
        return 1;
    }
    // 5 of 10 seconds gives 0.5 and 2 of 10 is raised to 0.35. The upper bound matters in the
    // second before the credits, when 91 seconds can be left of 90.
    return std::clamp(double(countdown.secondsLeft) / countdown.totalSeconds, minimumOpacity, 1.0);
}

QString label(const QString& playNext, bool autoplayNext, int secondsLeft)
{
    return autoplayNext && secondsLeft > 0 ? playNext + QStringLiteral(" · ") + QString::number(secondsLeft) : playNext;
}

} // namespace UpNextRules

UpNextTracker::Step UpNextTracker::followPosition(double position, double duration)
{
    // Without a next episode, or once advancing, the prompt state stays as it is and no change is
    // reported.
    if (!m_hasNext || m_advancing) {
        return {};
    }
    Step step;
    const bool inside = UpNextRules::inPromptWindow(m_outro, m_settings.windowSeconds, position, duration);
    step.promptChanged = inside != m_showsPrompt;
    m_showsPrompt = inside;
    // Not latched: it stays true on later positions in range until `beginAdvance` is called.
    step.advance = m_settings.autoplayNext && UpNextRules::advancesAtPosition(m_outro, position, duration);
    return step;
}

bool UpNextTracker::followCompletion(double duration)
{
    return !m_advancing && m_settings.autoplayNext && m_hasNext && UpNextRules::advancesOnCompletion(m_outro, duration);
}

bool UpNextTracker::beginAdvance()
{
    if (m_advancing || !m_hasNext) {
        return false;
    }
    // Hiding the prompt here is not reported through a `Step`, since `followPosition` returns
    // empty ones from now on; the true result is the caller's cue.
    m_advancing = true;
    m_showsPrompt = false;
    return true;
}

UpNextRules::Countdown UpNextTracker::countdown(double position, double duration) const
{
    return UpNextRules::countdown(m_outro, m_settings.windowSeconds, position, duration);
}

/*
 * Reads an episode's skippable ranges, picks the skip prompt for a position and works out where a
 * skip lands. SkipPromptTracker ties this together: follow asks ActiveSkipAction::forPosition
 * about new positions, while skip and dismiss hide the prompt and set a limit below which follow
 * shows nothing. The limit is cleared once a position comes within half a second of it.
 * Calculations use seconds as doubles, and the SkipSegments helpers convert from and to the
 * engine's microseconds.
 */
#include "features/player/domain/skip_segments.h"

#include "core/utils/json_parsing.h"

#include <QLatin1StringView>
#include <algorithm>
#include <cmath>

using namespace Qt::Literals::StringLiterals;

namespace {

// The prompt opens this long before a range starts and closes this long before it ends.
constexpr double windowLead = 1.0;
constexpr double windowTrail = 2.0;
// A skip jumps at least this far forward, and lands this far before the range's end.
constexpr double minimumJump = 3.0;
constexpr double landingLead = 0.35;
// A position this close to the last skip's target counts as having arrived there.
constexpr double arrivalTolerance = 0.5;

double firstBound(const QJsonObject& object, QLatin1StringView key, QLatin1StringView fallbackKey)
{
    if (const std::optional<double> value = parseJsonDouble(object.value(key))) {
        return *value;
    }
    return parseJsonDouble(object.value(fallbackKey)).value_or(0);
}

std::optional<SkipSegmentRange> usableRange(const QJsonValue& member)
{
    // A missing member reads as an undefined value, which is no object, so it ends up as an
    // unknown range.
    if (!member.isObject()) {
        return std::nullopt;
    }
    const SkipSegmentRange range = SkipSegmentRange::fromJson(member.toObject());
    return range.isUsable() ? std::optional(range) : std::nullopt;
}

bool inWindow(const std::optional<SkipSegmentRange>& range, double position)
{
    // A range from 10 to 40 s has its window from 9 s up to, but not including, 38 s.
    return range && range->startSeconds - windowLead <= position && position < range->endSeconds - windowTrail;
}

} // namespace

SkipSegmentRange SkipSegmentRange::fromJson(const QJsonObject& object)
{
    return {firstBound(object, "startSeconds"_L1, "start_sec"_L1), firstBound(object, "endSeconds"_L1, "end_sec"_L1)};
}

EpisodeSkipSegments EpisodeSkipSegments::fromJson(const QJsonObject& data)
{
    return {
        usableRange(data.value("intro"_L1)), usableRange(data.value("recap"_L1)), usableRange(data.value("outro"_L1))};
}

std::optional<ActiveSkipAction> ActiveSkipAction::forPosition(
    const EpisodeSkipSegments& segments, bool hasNextEpisode, double positionSeconds)
{
    // The order decides where windows overlap: recap wins over intro, and intro over credits.
    if (inWindow(segments.recap, positionSeconds)) {
        return ActiveSkipAction{SkipSegmentKind::recap, *segments.recap};
    }
    if (inWindow(segments.intro, positionSeconds)) {
        return ActiveSkipAction{SkipSegmentKind::intro, *segments.intro};
    }
    if (!hasNextEpisode && inWindow(segments.outro, positionSeconds)) {
        return ActiveSkipAction{SkipSegmentKind::credits, *segments.outro};
    }
    return std::nullopt;
}

double ActiveSkipAction::targetSeconds(double positionSeconds) const
{
    const double end = range.endSeconds;
    // Close to the end there is no room for the minimum jump, so the end itself is the target:
    // with an end of 40 s, a press at 37.5 s gives 40 s.
    if (!range.isUsable() || positionSeconds + minimumJump >= end) {
        return end;
    }
    // With an end of 40 s, a press at 20 s lands at 39.65 s; at 36.8 s the minimum jump reaches
    // further and lands at 39.8 s.
    return std::max(end - landingLead, positionSeconds + minimumJump);
}

namespace SkipSegments {

double seconds(Microseconds position)
{
    return double(std::chrono::duration_cast<std::chrono::milliseconds>(position).count()) / 1000.0;
}

Microseconds seekPosition(double targetSeconds, Microseconds duration)
{
    // Rounding instead of cutting keeps 39.65 s at 39650 ms even if the product falls slightly
    // below it.
    const Microseconds target = std::chrono::milliseconds(std::llround(targetSeconds * 1000.0));
    return duration > Microseconds::zero() && target > duration ? duration : target;
}

} // namespace SkipSegments

SkipPromptTracker::SkipPromptTracker(EpisodeSkipSegments segments)
    : m_segments(std::move(segments))
{ }

bool SkipPromptTracker::follow(double positionSeconds, bool hasNextEpisode)
{
    if (m_suppressUntilSeconds) {
        // With a target of 39.65 s nothing shows below 39.15 s. For a range ending at 40 s the
        // window has closed at 38 s by then, so its prompt does not return on arrival.
        if (positionSeconds < *m_suppressUntilSeconds - arrivalTolerance) {
            const bool wasShown = m_shown.has_value();
            m_shown.reset();
            return wasShown;
        }
        m_suppressUntilSeconds.reset();
    }
    const std::optional<ActiveSkipAction> action
        = ActiveSkipAction::forPosition(m_segments, hasNextEpisode, positionSeconds);
    // Only a change of kind counts, so moving on within the same window reports nothing.
    if (shows(action)) {
        return false;
    }
    m_shown = action;
    return true;
}

std::optional<double> SkipPromptTracker::skip(double positionSeconds)
{
    if (!m_shown) {
        return std::nullopt;
    }
    // The target comes from the shown action, so it must be computed before m_shown is reset.
    const double target = m_shown->targetSeconds(positionSeconds);
    m_suppressUntilSeconds = target;
    m_shown.reset();
    return target;
}

void SkipPromptTracker::dismiss()
{
    if (m_shown) {
        // For a range ending at 40 s the limit holds until 39.5 s, past the 38 s at which its
        // window closes.
        m_suppressUntilSeconds = m_shown->range.endSeconds;
        m_shown.reset();
    }
}

bool SkipPromptTracker::shows(const std::optional<ActiveSkipAction>& action) const
{
    // When either side is empty, they match only if both are; this check also guards the
    // dereferences below.
    if (!action || !m_shown) {
        return action.has_value() == m_shown.has_value();
    }
    return action->kind == m_shown->kind;
}

#pragma once

#include <QJsonObject>
#include <chrono>
#include <optional>

// A stretch of an episode, in seconds from its start, that the viewer may skip.
struct SkipSegmentRange {
    double startSeconds = 0;
    double endSeconds = 0;

    // "startSeconds" (else "start_sec") and "endSeconds" (else "end_sec"), numbers or
    // numeric texts; 0 for a missing or unreadable bound.
    static SkipSegmentRange fromJson(const QJsonObject& object);
    bool isUsable() const { return endSeconds > startSeconds; }
    bool operator==(const SkipSegmentRange&) const = default;
};

// The recap, intro and closing credits of one episode, each known or not.
struct EpisodeSkipSegments {
    std::optional<SkipSegmentRange> intro;
    std::optional<SkipSegmentRange> recap;
    std::optional<SkipSegmentRange> outro;

    // Keeps only the members that are objects with an end after their start.
    static EpisodeSkipSegments fromJson(const QJsonObject& data);
    bool isEmpty() const { return !intro && !recap && !outro; }
    bool operator==(const EpisodeSkipSegments&) const = default;
};

enum class SkipSegmentKind { recap, intro, credits };

// The skip prompt offered at one position: what it skips and the range it jumps over.
struct ActiveSkipAction {
    SkipSegmentKind kind = SkipSegmentKind::recap;
    SkipSegmentRange range;

    // The first of recap, intro and (only for the season's last episode, since otherwise
    // up next takes the credits) outro whose window holds the position. A window opens a
    // second before its range and closes two seconds before its end, so the prompt never
    // lingers into what follows; a range of a second or less is never offered.
    static std::optional<ActiveSkipAction> forPosition(
        const EpisodeSkipSegments& segments, bool hasNextEpisode, double positionSeconds);

    // Where pressing the prompt at `positionSeconds` lands: just before the range's end,
    // but always at least three seconds forward, and never past the end itself.
    double targetSeconds(double positionSeconds) const;

    bool operator==(const ActiveSkipAction&) const = default;
};

namespace SkipSegments {

using Microseconds = std::chrono::microseconds;

// The engine's position in seconds, cut to whole milliseconds.
double seconds(Microseconds position);
// Where to seek for a skip target: the target in whole milliseconds, or the stream's
// end when the target lies beyond a known duration.
Microseconds seekPosition(double targetSeconds, Microseconds duration);

} // namespace SkipSegments

// Which skip prompt shows as the position moves. After a skip the prompt stays hidden
// until the position nears the skip's target, so a position from before the seek took
// effect cannot bring it back; a dismissed prompt stays hidden for the rest of its range.
class SkipPromptTracker {
public:
    explicit SkipPromptTracker(EpisodeSkipSegments segments);

    // Follows a new position; answers whether the shown prompt changed.
    bool follow(double positionSeconds, bool hasNextEpisode);
    const std::optional<ActiveSkipAction>& shown() const { return m_shown; }

    // Hides the shown prompt and answers where to seek (none when nothing shows).
    std::optional<double> skip(double positionSeconds);
    void dismiss();

private:
    // Whether `action` is of the shown prompt's kind, counting no prompt as a kind of its own.
    bool shows(const std::optional<ActiveSkipAction>& action) const;

    EpisodeSkipSegments m_segments;
    std::optional<ActiveSkipAction> m_shown;
    std::optional<double> m_suppressUntilSeconds;
};

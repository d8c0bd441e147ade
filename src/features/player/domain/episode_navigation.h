#pragma once

#include "core/content/episode.h"
#include "core/router/route_arguments.h"
#include "features/player/domain/skip_segments.h"

#include <QList>
#include <QString>
#include <optional>

// The episodes of the playing episode's season, in the cloud's order (numbers are not
// compared), and where the playing one stands among them. Unknown until loaded, and
// when the list does not hold the playing episode: then there is no neighbour.
class SeasonSiblings {
public:
    SeasonSiblings() = default;
    SeasonSiblings(QList<Episode> episodes, const QString& currentEpisodeId);

    int currentIndex() const { return m_currentIndex; }
    bool hasPrevious() const;
    bool hasNext() const;
    // The episode `delta` places from the playing one, when there is one.
    std::optional<Episode> neighbour(int delta) const;
    // The playback page of that episode: no start position, so it resumes at its own
    // saved position; the series of the current page is carried over.
    std::optional<QString> neighbourRoute(int delta, const PlaybackRouteArguments& current) const;

private:
    QList<Episode> m_episodes;
    int m_currentIndex = -1;
};

// The viewer's playback settings that up next follows.
struct UpNextSettings {
    bool autoplayNext = true;
    // Also the transport's skip interval: the window before the end when no credits are known.
    int windowSeconds = 10;
};

// When the up-next prompt shows and when the page moves on by itself. With known
// credits the prompt covers them (from a second before) and the advance comes just
// before they end; without, the window is the last `windowSeconds` of the stream.
// Positions and durations are in seconds; a duration of 0 or less is unknown.
namespace UpNextRules {

// Seconds until the automatic advance: to the end of the credits, else to the end of
// the stream (0 while its duration is unknown); never negative.
double remainingSeconds(const std::optional<SkipSegmentRange>& outro, double position, double duration);
bool inPromptWindow(const std::optional<SkipSegmentRange>& outro, int windowSeconds, double position, double duration);
// The automatic advance by position (only when the viewer allows automatic play).
bool advancesAtPosition(const std::optional<SkipSegmentRange>& outro, double position, double duration);
// The automatic advance when the stream ends: only when the position rule cannot have
// advanced already, that is without credits or with credits ending well past the stream.
bool advancesOnCompletion(const std::optional<SkipSegmentRange>& outro, double duration);

// What the prompt shows: the whole seconds left and the length of the countdown.
struct Countdown {
    int secondsLeft = 1;
    int totalSeconds = 1;
    bool operator==(const Countdown&) const = default;
};
Countdown countdown(const std::optional<SkipSegmentRange>& outro, int windowSeconds, double position, double duration);
// Fades towards 35 % as the countdown runs out.
double opacity(const Countdown& countdown);
// "Play next · 7" while the advance is automatic, else the bare label.
QString label(const QString& playNext, bool autoplayNext, int secondsLeft);

} // namespace UpNextRules

// The up-next prompt of one playback page: follows positions and the end of the stream,
// and decides the one advance to the next episode (the page is then replaced, so the
// advance is never undone).
class UpNextTracker {
public:
    void setOutro(std::optional<SkipSegmentRange> outro) { m_outro = outro; }
    void setSettings(UpNextSettings settings) { m_settings = settings; }
    void setHasNextEpisode(bool hasNext) { m_hasNext = hasNext; }

    struct Step {
        bool promptChanged = false;
        bool advance = false;
        bool operator==(const Step&) const = default;
    };
    Step followPosition(double position, double duration);
    // Answers whether to advance now.
    bool followCompletion(double duration);
    // The prompt's action and the automatic advance: true the first time only.
    bool beginAdvance();

    bool showsPrompt() const { return m_showsPrompt; }
    bool isAdvancing() const { return m_advancing; }
    const UpNextSettings& settings() const { return m_settings; }
    UpNextRules::Countdown countdown(double position, double duration) const;

private:
    std::optional<SkipSegmentRange> m_outro;
    UpNextSettings m_settings;
    bool m_hasNext = false;
    bool m_showsPrompt = false;
    bool m_advancing = false;
};

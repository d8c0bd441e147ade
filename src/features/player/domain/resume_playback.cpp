/*
 * Decides where a title starts and sends the viewer to the playback page. resumeDecisionFor
 * applies the rule, openPlaybackWithResumeChoice acts on it and asks the host when needed, and
 * playbackRoute builds the location that is pushed. The ResumePlayback methods hand the same
 * functions to QML, so views and C++ callers share one rule.
 */
#include "features/player/domain/resume_playback.h"

#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "features/player/domain/playback_time.h"

#include <algorithm>

namespace {

constexpr int kMinimumResumeSeconds = 10;
constexpr double kNearlyFinishedRatio = 0.92;
constexpr int kLongestLeftOffSeconds = 24 * 3600;

} // namespace

ResumeDecision resumeDecisionFor(int resumeSeconds, std::optional<int> durationSeconds, bool isFullyWatched)
{
    const int resume = std::max(0, resumeSeconds);
    // A missing duration and one of 0 or less both count as unknown. The ratio is then not
    // evaluated, which also avoids a division by zero.
    const bool durationUnknown = !durationSeconds || *durationSeconds <= 0;
    // With a duration of 1000 s, 919 s asks and 920 s does not, because the ratio must be below
    // 0.92.
    const bool ask = !isFullyWatched && resume >= kMinimumResumeSeconds
        && (durationUnknown || static_cast<double>(resume) / *durationSeconds < kNearlyFinishedRatio);
    // The saved position is returned even when no question is asked, so a start at 5 s resumes at
    // 5 s.
    return {ask, resume};
}

QString playbackRoute(const QString& contentId, const QString& contentType, const std::optional<QString>& seriesId,
    std::optional<int> seriesTmdbId, int startPosition)
{
    PlaybackRouteArguments arguments;
    arguments.contentId = contentId;
    arguments.contentType = contentType;
    arguments.startPosition = startPosition;
    arguments.seriesId = seriesId;
    arguments.seriesTmdbId = seriesTmdbId;
    return Routes::playback(arguments);
}

QString formatLeftOff(int seconds)
{
    // Negative seconds show as "0:00", and more than a day as "24:00:00".
    return PlaybackTime::clockText(
        std::clamp(seconds, 0, kLongestLeftOffSeconds), PlaybackTime::ShortMinutes::AsNeeded);
}

// The request is taken by value so that it survives the wait for the dialog. The host and the
// navigator are references and must outlive the coroutine.
QCoro::Task<> openPlaybackWithResumeChoice(ResumeRequest request, ResumeChoiceHost& host, PageNavigator& navigator)
{
    const ResumeDecision decision
        = resumeDecisionFor(request.resumeSeconds, request.durationSeconds, request.isFullyWatched);
    int startPosition = decision.startPosition;
    if (decision.ask) {
        const std::optional<int> answer = co_await host.showResumePlaybackDialog(decision.startPosition);
        // The page may have gone away while the question was open, so the host is checked again
        // before the answer counts.
        if (!host.isMounted() || !answer) {
            co_return;
        }
        startPosition = *answer;
    }
    if (host.isMounted()) {
        navigator.push(playbackRoute(
            request.contentId, request.contentType, request.seriesId, request.seriesTmdbId, startPosition));
    }
}

bool ResumePlayback::shouldAsk(int resumeSeconds, int durationSeconds, bool isFullyWatched)
{
    return resumeDecisionFor(resumeSeconds, durationSeconds, isFullyWatched).ask;
}

QString ResumePlayback::route(
    const QString& contentId, const QString& contentType, const QString& seriesId, int seriesTmdbId, int startPosition)
{
    return playbackRoute(contentId, contentType, seriesId, seriesTmdbId, startPosition);
}

QString ResumePlayback::leftOff(int seconds)
{
    return formatLeftOff(seconds);
}

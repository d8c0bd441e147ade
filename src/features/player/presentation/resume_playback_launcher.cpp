/*
 * Starts playback in a detached flow that may stop to ask the viewer where to begin. The flow asks
 * through Host, which stores a Question in the launcher and waits on its future; the page's answer
 * fulfils the promise and the flow goes on. At most one question is open at a time, and each way
 * of closing it finishes its promise, so that no flow is left waiting.
 */
#include "features/player/presentation/resume_playback_launcher.h"

#include "core/router/page_navigator.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "features/player/domain/playback_log.h"
#include "features/player/domain/resume_playback.h"

#include <QCoroFuture>
#include <QPointer>
#include <QPromise>

// Shared by the launcher and the waiting flow. The promise carries the second to start from, 0 for
// starting over, or nullopt for a cancel.
struct ResumePlaybackLauncher::Question {
    int resumeSeconds = 0;
    QPromise<std::optional<int>> promise;
};

// What the resume rule works with. It lives as long as the flow that uses it, so a
// launcher that goes away mid-question only leaves it unmounted.
class ResumePlaybackLauncher::Host final : public ResumeChoiceHost {
public:
    explicit Host(ResumePlaybackLauncher* launcher)
        : m_launcher(launcher)
    { }

    QCoro::Task<std::optional<int>> showResumePlaybackDialog(int resumeSeconds) override
    {
        // The launcher may be gone by the time the rule asks; that counts as a cancel.
        if (!m_launcher) {
            co_return std::nullopt;
        }
        auto question = std::make_shared<Question>();
        question->resumeSeconds = resumeSeconds;
        question->promise.start();
        // The future is taken before ask() emits, so an answer given straight from a signal
        // handler is not missed.
        QFuture<std::optional<int>> answer = question->promise.future();
        m_launcher->ask(question);
        co_return co_await answer;
    }

    bool isMounted() const override { return !m_launcher.isNull(); }

private:
    QPointer<ResumePlaybackLauncher> m_launcher;
};

ResumePlaybackLauncher::ResumePlaybackLauncher(QObject* parent)
    : ResumePlaybackLauncher(ServiceOffer<PageNavigator>::get(), parent)
{ }

ResumePlaybackLauncher::ResumePlaybackLauncher(PageNavigator& navigator, QObject* parent)
    : QObject(parent)
    , m_navigator(navigator)
{ }

ResumePlaybackLauncher::~ResumePlaybackLauncher()
{
    // Nobody is left to answer: the flow ends as if the viewer cancelled.
    if (m_question) {
        // No askingChanged here, unlike in answer(): the object is already being destroyed.
        m_question->promise.addResult(std::nullopt);
        m_question->promise.finish();
    }
}

QString ResumePlaybackLauncher::leftOff() const
{
    return m_question ? formatLeftOff(m_question->resumeSeconds) : QString();
}

void ResumePlaybackLauncher::open(const QString& contentId, const QString& contentType, int resumeSeconds,
    int durationSeconds, bool isFullyWatched, const QString& seriesId, int seriesTmdbId)
{
    ResumeRequest request;
    request.contentId = contentId;
    request.contentType = contentType;
    request.resumeSeconds = resumeSeconds;
    // QML passes plain values, so 0 or less becomes "unknown" here: 5400 stays 5400, 0 becomes
    // nullopt. The series fields below follow the same pattern.
    request.durationSeconds = durationSeconds > 0 ? std::optional(durationSeconds) : std::nullopt;
    request.isFullyWatched = isFullyWatched;
    request.seriesId = seriesId.isEmpty() ? std::nullopt : std::optional(seriesId);
    request.seriesTmdbId = seriesTmdbId > 0 ? std::optional(seriesTmdbId) : std::nullopt;
    // The flow takes the host by reference, so the lambda shares its ownership instead of relying
    // on the launcher. The navigator is captured by reference and has to outlive the flow.
    runDetached(lcPlayback, "opening playback",
        [host = std::make_shared<Host>(this), request = std::move(request), &navigator = m_navigator]()
            -> QCoro::Task<> { return openPlaybackWithResumeChoice(request, *host, navigator); });
}

void ResumePlaybackLauncher::continueWatching()
{
    if (m_question) {
        answer(m_question->resumeSeconds);
    }
}

void ResumePlaybackLauncher::ask(std::shared_ptr<Question> question)
{
    // A newer question replaces one still open, which then ends unanswered.
    answer(std::nullopt);
    // Replacing an open question emits askingChanged twice, once for the old one closing and once
    // for the new one.
    m_question = std::move(question);
    emit askingChanged();
}

void ResumePlaybackLauncher::answer(std::optional<int> answer)
{
    if (!m_question) {
        return;
    }
    // The question leaves the member before anything is signalled. A handler that answers again
    // then finds nothing to answer, and one that opens a new question does not have it
    // overwritten.
    const std::shared_ptr<Question> question = std::move(m_question);
    m_question.reset();
    // Emitted before the promise finishes, so `asking` is already false when the flow continues.
    emit askingChanged();
    question->promise.addResult(answer);
    question->promise.finish();
}

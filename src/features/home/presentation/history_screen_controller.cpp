/*
 * Loads a profile's watch history as one bundle and turns it into four card lists with one view
 * case. Each trigger (page completion, a progress change, a call from QML, a finished removal)
 * goes through reload(), which takes a new ticket, shows the loading case and awaits the bundle.
 * Its result lands in m_bundle or m_failure, and show() derives the models and the view case from
 * those members alone. Removals run as detached tasks that hold only a QPointer to the controller,
 * and end in another reload().
 */
#include "features/home/presentation/history_screen_controller.h"

#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/state/service_offer.h"
#include "core/utils/detached_task.h"
#include "core/widgets/viewer_prompts.h"
#include "features/home/domain/continue_watching_cards.h"
#include "features/home/presentation/watch_progress_actions.h"

#include <QLoggingCategory>
#include <QPointer>

namespace {

Q_LOGGING_CATEGORY(lcHistoryPage, "tavrin.history.page")

// The progress a history card shows: that of the title's unfinished continue-watching
// row (the last one when several), when it has started.
std::optional<double> ratioFor(const QString& contentId, const QList<CloudWatchProgress>& rows)
{
    // Searches from the back, so the last row with this id decides alone. With a row at 0.4
    // followed by a completed one for the same title, the result is no progress; the earlier 0.4
    // is not considered.
    for (auto row = rows.crbegin(); row != rows.crend(); ++row) {
        if (row->contentId == contentId) {
            const double ratio = row->progressRatio();
            return !row->isCompleted && ratio > 0 ? std::optional(ratio) : std::nullopt;
        }
    }
    return std::nullopt;
}

// Builds an episode's card from the episode plus its series, which supplies the year, the TMDB id
// and a cover to fall back on. Those stay absent when the series is not in the bundle.
HomeTitle episodeTitle(const Episode& episode, const HistoryBundle& bundle, const AppLocalizations& texts)
{
    // An episode without a series id gets the end iterator, the same value a failed lookup gives,
    // so one check below covers both cases. The iterator must not be dereferenced unless
    // seriesKnown is true.
    const auto series = episode.seriesId ? bundle.seriesById.constFind(*episode.seriesId) : bundle.seriesById.cend();
    const bool seriesKnown = series != bundle.seriesById.cend();
    HomeTitle title;
    title.id = episode.id;
    title.name = episode.displayTitleForContinue(texts.series());
    // An unnamed episode shows just its number label; a named one shows season, number and name
    // together.
    title.subtitle = episode.name.isEmpty()
        ? texts.episodeNumberLabel(episode.episodeNumber)
        : texts.episodeRowTitle(episode.seasonNumber, episode.episodeNumber, episode.name);
    title.image = episode.continueWatchingPosterImage(seriesKnown ? series->coverImage : std::nullopt);
    title.year = seriesKnown ? series->year : std::nullopt;
    title.tmdbId = seriesKnown ? series->tmdbId : std::nullopt;
    title.progress = ratioFor(episode.id, bundle.continueWatching);
    return title;
}

} // namespace

HistoryScreenController::HistoryScreenController(QObject* parent)
    : QObject(parent)
    , m_repository(ServiceOffer<ContentRepository>::find())
    , m_syncService(ServiceOffer<CloudContentSyncService>::find())
    , m_prompts(ServiceOffer<ViewerPrompts>::find())
    , m_continueWatching(new ContinueWatchingModel(this))
    , m_movies(new HomeTitleModel(this))
    , m_episodes(new HomeTitleModel(this))
    , m_channels(new HomeTitleModel(this))
{
    if (auto* notifier = ServiceOffer<WatchProgressRefreshNotifier>::find()) {
        connect(notifier, &WatchProgressRefreshNotifier::generationChanged, this, &HistoryScreenController::reload);
    }
}

HistoryScreenController::~HistoryScreenController()
{
    // Ends the tickets, so a load still waiting finds its ticket dead and leaves without touching
    // the page.
    m_loads.close();
}

void HistoryScreenController::componentComplete()
{
    // A language change rebuilds the texts from the bundle already held, without loading again.
    followViewLanguage(this, [this] { show(); });
    // After the page is made, on the next turn of the event loop.
    QMetaObject::invokeMethod(this, &HistoryScreenController::reload, Qt::QueuedConnection);
}

void HistoryScreenController::reload()
{
    if (!m_repository || !m_syncService) {
        return;
    }
    // Taking a new ticket makes the earlier ones stale, so when two loads overlap, a slow older
    // one cannot overwrite the newer result.
    const AwaitGuard::Ticket ticket = m_loads.supersede();
    m_loading = true;
    show();
    runDetached(lcHistoryPage, "loading history",
        [self = QPointer(this), ticket, repository = m_repository, sync = m_syncService]() -> QCoro::Task<> {
            // Stays empty when the load throws; show() reads a missing bundle as the error case.
            std::optional<HistoryBundle> bundle;
            QString failure;
            try {
                bundle = co_await HistoryBundle::load(*repository, *sync, ticket);
            } catch (const std::exception& error) {
                failure = QString::fromUtf8(error.what());
            }
            // Both checks belong after the await: the controller may have been destroyed
            // meanwhile, or a newer load may have started. In the second case m_loading stays
            // true, because it now belongs to that newer load.
            if (!self || !ticket.live()) {
                co_return;
            }
            // Must be cleared before show(), which otherwise would report the loading case again.
            // The failure text is assigned on success too, where it is empty and so wipes an older
            // message.
            self->m_loading = false;
            self->m_bundle = std::move(bundle);
            self->m_failure = failure;
            self->show();
        });
}

void HistoryScreenController::show()
{
    // Loading takes precedence over a bundle from an earlier load. Returning here leaves the
    // models as they were, so their old rows remain until the next successful load replaces them.
    if (m_loading || !m_bundle) {
        m_view = m_loading ? ViewCase::Loading : ViewCase::Error;
        emit viewChanged();
        return;
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    const HistoryBundle& bundle = *m_bundle;
    // The continue-watching cards get their titles from the bundle's own movies, episodes and
    // series, so nothing is fetched here.
    ContinueWatchingCards::KnownTitles known;
    known.addMovies(bundle.movies);
    known.addEpisodes(bundle.episodes);
    known.series = bundle.seriesById;
    m_continueWatching->setRows(ContinueWatchingCards::build(bundle.continueWatching, known, texts));
    QList<HomeTitle> movies;
    for (const Movie& movie : bundle.movies) {
        HomeTitle title = HomeTitle::of(movie);
        title.progress = ratioFor(movie.id, bundle.continueWatching);
        movies.append(title);
    }
    m_movies->setRows(movies);
    QList<HomeTitle> episodes;
    for (const Episode& episode : bundle.episodes) {
        episodes.append(episodeTitle(episode, bundle, texts));
    }
    m_episodes->setRows(episodes);
    // Channels use the plain form, which leaves both the second line and the progress unset.
    m_channels->setTitles(bundle.channels);
    // Set after the models are filled, so a view reacting to viewChanged finds the new rows in
    // place.
    m_view = bundle.isEmpty() ? ViewCase::Empty : ViewCase::Content;
    emit viewChanged();
}

QString HistoryScreenController::errorText() const
{
    const AppLocalizations texts = AppLocalizations::of(this);
    // Translated on each read rather than stored, so the viewChanged that show() emits after a
    // language change brings the message in the new language.
    return texts.error(texts.resolveNetworkMessage(m_failure));
}

void HistoryScreenController::manageContinueWatching(const QString& contentId)
{
    manage(contentId, WatchProgressActions::Removal::ContinueWatching);
}

void HistoryScreenController::manageHistory(const QString& contentId)
{
    manage(contentId, WatchProgressActions::Removal::History);
}

void HistoryScreenController::manage(const QString& contentId, WatchProgressActions::Removal removal)
{
    if (!m_prompts || !m_syncService) {
        return;
    }
    // The texts are copied now, while the controller surely exists; the task itself may outlast
    // it.
    runDetached(lcHistoryPage, "removing a title",
        [self = QPointer(this), prompts = m_prompts, sync = m_syncService, texts = AppLocalizations::of(this),
            contentId, removal] { return removeAfterConfirmation(self, prompts, sync, texts, contentId, removal); });
}

// Static and with its parameters by value, so the id and the texts live in the coroutine's frame
// across the awaits, whatever happens to the controller.
QCoro::Task<> HistoryScreenController::removeAfterConfirmation(QPointer<HistoryScreenController> self,
    ViewerPrompts* prompts, ContentSyncService* sync, AppLocalizations texts, QString contentId,
    WatchProgressActions::Removal removal)
{
    const bool confirmed = co_await WatchProgressActions::confirm(*prompts, removal, texts);
    if (!confirmed) {
        co_return;
    }
    try {
        if (removal == WatchProgressActions::Removal::History) {
            co_await sync->removeFromHistory(contentId);
        } else {
            co_await sync->clearProgress(contentId);
        }
    } catch (const std::exception& error) {
        // A failed removal is only logged, and leaving here skips the reload, so the page keeps
        // its present rows.
        qCDebug(lcHistoryPage) << "Removal failed:" << error.what();
        co_return;
    }
    // The removal itself does not depend on the page; only the reload needs the controller to be
    // alive.
    if (self) {
        self->reload();
    }
}

/*
 * Connects the home page to a HomeCubit, which holds the data, and translates the cubit's state
 * into card models and view properties. Loads, refreshes and removals are passed to the cubit as
 * detached tasks; its stateChanged then leads to rebuild(), which fills the models and announces
 * the change. The cubit exists only if the required services were found in the constructor, so
 * methods that use it check for null first. The profile name takes a separate path, straight from
 * storage to its own signal.
 */
#include "features/home/presentation/home_screen_controller.h"

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/cloud_content_sync_service.h"
#include "core/content/content_repository.h"
#include "core/content/watch_progress_refresh_notifier.h"
#include "core/l10n/app_localizations.h"
#include "core/l10n/view_language.h"
#include "core/state/service_offer.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "core/widgets/viewer_prompts.h"
#include "features/home/domain/continue_watching_cards.h"
#include "features/home/presentation/cubits/home_cubit.h"
#include "features/home/presentation/watch_progress_actions.h"

#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcHomePage, "tavrin.home.page")

const QString refreshAction = u"refresh"_s;

// What the home's cards know: the home's movies, with those resolved for the rows over them.
ContinueWatchingCards::KnownTitles knownTitlesOf(const HomeLoaded& loaded)
{
    ContinueWatchingCards::KnownTitles known;
    // The order matters: inserting a hash replaces the values of keys already present, so a movie
    // found in both places ends up as the one resolved for the continue-watching rows.
    known.addMovies(loaded.movies);
    known.movies.insert(loaded.cwMoviesById);
    known.episodes = loaded.cwEpisodesById;
    known.series = loaded.seriesById;
    return known;
}

} // namespace

HomeScreenController::HomeScreenController(QObject* parent)
    : QObject(parent)
    , m_continueWatching(new ContinueWatchingModel(this))
    , m_movies(new HomeTitleModel(this))
    , m_series(new HomeTitleModel(this))
    , m_channels(new HomeTitleModel(this))
    , m_actions(new ActionListModel(this))
{
    // The action list is filled before the services are looked up, so it is there even when the
    // constructor returns early.
    m_actions->setRows({PageAction{refreshAction, u"appUpdateRefresh"_s, u"refresh"_s, ActionPlacement::Bar}});
    connect(m_actions, &ActionListModel::triggered, this, &HomeScreenController::trigger);

    m_repository = ServiceOffer<ContentRepository>::find();
    m_prompts = ServiceOffer<ViewerPrompts>::find();
    auto* catalogNotifier = ServiceOffer<CatalogRefreshNotifier>::find();
    auto* progressNotifier = ServiceOffer<WatchProgressRefreshNotifier>::find();
    auto* syncService = ServiceOffer<CloudContentSyncService>::find();
    auto* storage = ServiceOffer<SecureStorageService>::find();
    // The prompts are not required here: without them the page still loads and only
    // manageProgress() does nothing. When one of the tested services is missing, m_cubit stays
    // null and view() reports the error case.
    if (!m_repository || !catalogNotifier || !progressNotifier || !syncService || !storage) {
        qCWarning(lcHomePage) << "Home page without its services";
        return;
    }
    m_cubit = std::make_unique<HomeCubit>(*catalogNotifier, *syncService, *m_repository, *storage);
    // Connected before the first load, which componentComplete() queues, so no state change of
    // that load is missed.
    connect(m_cubit.get(), &HomeCubit::stateChanged, this, &HomeScreenController::rebuild);
    // The cached preview lists are dropped before the reload starts; the other way round, the
    // reload could be served the lists from before the change.
    connect(catalogNotifier, &CatalogRefreshNotifier::generationChanged, this, [this] {
        m_repository->invalidatePreviewListCache();
        runDetached(lcHomePage, "reloading home", [cubit = m_cubit.get()] { return cubit->loadHomeData(true); });
    });
    // Progress changes leave the catalogue alone, so just the continue-watching rows are loaded
    // again.
    connect(progressNotifier, &WatchProgressRefreshNotifier::generationChanged, this, [this] {
        runDetached(lcHomePage, "refreshing continue watching",
            [cubit = m_cubit.get()] { return cubit->reloadContinueWatchingOnly(); });
    });
}

HomeScreenController::~HomeScreenController()
{
    // Closed explicitly before the member is destroyed; the pointer is null when the constructor
    // returned early.
    if (m_cubit) {
        m_cubit->close();
    }
}

void HomeScreenController::componentComplete()
{
    // Card texts such as season counts are made in rebuild(), so a language change has to run it
    // again.
    followViewLanguage(this, [this] { rebuild(); });
    // After the page is made, on the next turn of the event loop.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Neither call waits for the other: both start detached work, so the name may arrive
            // before or after the home data.
            readProfileName();
            retry();
        },
        Qt::QueuedConnection);
}

void HomeScreenController::retry()
{
    if (m_cubit) {
        runDetached(lcHomePage, "loading home", [cubit = m_cubit.get()] { return cubit->loadHomeData(); });
    }
}

void HomeScreenController::refresh()
{
    if (m_cubit) {
        runDetached(lcHomePage, "refreshing home", [cubit = m_cubit.get()] { return cubit->forceRefresh(); });
    }
    // Tells that the refresh began, not that it ended; the outcome arrives through the cubit's
    // stateChanged.
    emit refreshStarted();
}

void HomeScreenController::trigger(const QString& actionId)
{
    // The id comes from the row set in the constructor; other ids are ignored, so a new action
    // needs its own branch here.
    if (actionId == refreshAction) {
        refresh();
    }
}

void HomeScreenController::manageProgress(const QString& contentId)
{
    if (!m_cubit || !m_prompts) {
        return;
    }
    // Texts and id are copied into the task, and the controller is held weakly, since the viewer
    // may leave the page while the question is open.
    runDetached(lcHomePage, "removing from continue watching",
        [self = QPointer(this), prompts = m_prompts, texts = AppLocalizations::of(this), contentId] {
            return confirmRemoval(self, prompts, texts, contentId);
        });
}

QCoro::Task<> HomeScreenController::confirmRemoval(
    QPointer<HomeScreenController> self, ViewerPrompts* prompts, AppLocalizations texts, QString contentId)
{
    const bool confirmed
        = co_await WatchProgressActions::confirm(*prompts, WatchProgressActions::Removal::ContinueWatching, texts);
    // The controller is tested first, as reading m_cubit through a null pointer would crash.
    // Nothing uses it after the second await, so it needs no further check.
    if (self && self->m_cubit && confirmed) {
        co_await self->m_cubit->removeFromContinueWatching(contentId);
    }
}

void HomeScreenController::readProfileName()
{
    // Looked up here because the storage is not kept as a member.
    auto* storage = ServiceOffer<SecureStorageService>::find();
    if (!storage) {
        return;
    }
    runDetached(lcHomePage, "reading the profile name",
        [self = QPointer(this), storage] { return readProfileNameFrom(self, storage); });
}

QCoro::Task<> HomeScreenController::readProfileNameFrom(
    QPointer<HomeScreenController> self, SecureStorageService* storage)
{
    const std::optional<QString> name = co_await storage->getProfileName();
    if (self) {
        // No stored name and a name of blanks both become an empty string; "  Kids " becomes
        // "Kids".
        self->m_profileName = name.value_or(QString()).trimmed();
        emit self->profileNameChanged();
    }
}

// Without loaded data the models keep their previous rows and only the view properties are
// announced as changed.
void HomeScreenController::rebuild()
{
    const HomeLoaded* loaded = m_cubit ? m_cubit->loaded() : nullptr;
    if (loaded) {
        m_continueWatching->setRows(
            ContinueWatchingCards::build(loaded->continueWatching, knownTitlesOf(*loaded), AppLocalizations::of(this)));
        const AppLocalizations texts = AppLocalizations::of(this);
        // The second line of a movie is its year, for example "1999", or empty when the year is
        // unknown.
        m_movies->setTitles(
            loaded->movies, [](const Movie& movie) { return movie.year ? QString::number(*movie.year) : QString(); });
        m_series->setTitles(
            loaded->series, [&texts](const Series& series) { return texts.seasonCount(series.seasons.size()); });
        // A channel with number 7 shows "7"; one without a number shows the live label. The lambda
        // may hold the texts by reference because setTitles() calls it before returning.
        m_channels->setTitles(loaded->channels, [&texts](const Channel& channel) {
            return channel.number ? QString::number(*channel.number) : texts.contentLive();
        });
    }
    // Emitted in every case, since view, errorText and catalogueEmpty share this signal, and last,
    // so the models are already filled when QML reads them.
    emit viewChanged();
}

// The initial state counts as loading, so the page shows no gap before its first load starts.
// Loaded data is the content case even with no titles; catalogueEmpty() tells that apart.
ViewCase HomeScreenController::view() const
{
    if (!m_cubit) {
        return ViewCase::Error;
    }
    const HomeState& state = m_cubit->state();
    if (std::holds_alternative<HomeLoaded>(state)) {
        return ViewCase::Content;
    }
    return std::holds_alternative<HomeError>(state) ? ViewCase::Error : ViewCase::Loading;
}

QString HomeScreenController::errorText() const
{
    // get_if gives null for the other states, which then yield an empty text.
    const HomeError* error = m_cubit ? std::get_if<HomeError>(&m_cubit->state()) : nullptr;
    return error ? AppLocalizations::of(this).resolveHomeError(error->message) : QString();
}

bool HomeScreenController::catalogueEmpty() const
{
    const HomeLoaded* loaded = m_cubit ? m_cubit->loaded() : nullptr;
    // False until data is loaded, so an unfinished or failed load is not taken for an empty
    // catalogue. Continue-watching rows do not count.
    return loaded && loaded->movies.isEmpty() && loaded->series.isEmpty() && loaded->channels.isEmpty();
}

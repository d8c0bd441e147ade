/*
 * Loads the home page's data, publishes the progress and outcome as states, and updates the
 * continue-watching rows of a loaded state in place. A full load first builds a token from the
 * profile and the catalogue generation, lets `needsLoad` decide, then fetches the lists and passes
 * the rows through merging, enrichment and deduplication. The token and time of the last success
 * feed the next decision. Work can overlap, so a coroutine that touches members after an await
 * first checks its guard ticket.
 */
#include "features/home/presentation/cubits/home_cubit.h"

#include "core/content/catalog_refresh_notifier.h"
#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/time_limit.h"
#include "features/content/domain/continue_watching_enrichment.h"
#include "features/home/domain/continue_watching_rows.h"

#include <QLoggingCategory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcHome, "tavrin.home")

struct HomeBatch {
    QList<Channel> channels;
    QList<Movie> movies;
    QList<Series> series;
    QList<CloudWatchProgress> rows;
};

// The four requests, sent together.
QCoro::Task<HomeBatch> fetchBatch(ContentRepository& repository, ContentSyncService& syncService)
{
    auto channels = repository.getChannels(HomeCubit::listLimit, std::nullopt, 1);
    auto movies = repository.getMovies(HomeCubit::listLimit, std::nullopt, 1);
    auto series = repository.getSeries(HomeCubit::listLimit, std::nullopt, 1);
    auto rows = continueWatchingOrNone(syncService);
    HomeBatch batch;
    batch.channels = co_await std::move(channels);
    batch.movies = co_await std::move(movies);
    batch.series = co_await std::move(series);
    batch.rows = co_await std::move(rows);
    co_return batch;
}

// None when the holder went away meanwhile: the services may be gone with it.
QCoro::Task<std::optional<HomeLoaded>> loadEverything(ContentRepository& repository, ContentSyncService& syncService,
    std::unique_ptr<OneShotTimer> timer, AwaitGuard::Ticket ticket)
{
    // The time limit covers only these first requests; the merging and enrichment below run
    // outside it.
    const HomeBatch batch
        = co_await withinTimeLimit(fetchBatch(repository, syncService), std::move(timer), HomeCubit::loadTimeLimit);
    // Must come before the next use of `repository` and `syncService`, which are plain references.
    if (!ticket.ownerAlive()) {
        co_return std::nullopt;
    }
    QList<CloudWatchProgress> rows
        = co_await ContinueWatchingEnrichment::mergeNextUpEpisodes(batch.rows, &repository, &syncService);
    if (!ticket.ownerAlive()) {
        co_return std::nullopt;
    }
    // Passing the fetched movies and series to `enrich` as maps lets it start from titles already
    // at hand.
    QHash<QString, Series> seriesById;
    for (const Series& series : batch.series) {
        seriesById.insert(series.id, series);
    }
    QHash<QString, Movie> moviesById;
    for (const Movie& movie : batch.movies) {
        moviesById.insert(movie.id, movie);
    }
    // Named apart: GCC 12 mishandles braced temporaries inside co_await.
    const QHash<QString, Episode> noEpisodes;
    const ContinueWatchingEnriched enriched
        = co_await ContinueWatchingEnrichment::enrich(moviesById, rows, &repository, noEpisodes, seriesById);
    if (!ticket.ownerAlive()) {
        co_return std::nullopt;
    }
    HomeLoaded loaded;
    loaded.continueWatching = ContinueWatchingEnrichment::dedupeBySeries(rows, enriched.episodesById);
    // Enriched series join the fetched ones and replace an entry with the same id.
    seriesById.insert(enriched.seriesById);
    // `first` must not be asked for more than the list holds: 9 channels give `first(9)`, 20 give
    // `first(15)`.
    loaded.channels = batch.channels.first(std::min<qsizetype>(batch.channels.size(), HomeCubit::listLimit));
    loaded.movies = batch.movies.first(std::min<qsizetype>(batch.movies.size(), HomeCubit::listLimit));
    loaded.series = batch.series.first(std::min<qsizetype>(batch.series.size(), HomeCubit::listLimit));
    loaded.seriesById = std::move(seriesById);
    loaded.cwEpisodesById = enriched.episodesById;
    loaded.cwMoviesById = enriched.moviesById;
    co_return loaded;
}

} // namespace

HomeCubit::HomeCubit(CatalogRefreshNotifier& catalogNotifier, ContentSyncService& syncService,
    ContentRepository& repository, SecureStorageService& storage, const Clock& clock, TimerFactory makeTimer,
    QObject* parent)
    : QObject(parent)
    , m_catalogNotifier(catalogNotifier)
    , m_syncService(syncService)
    , m_repository(repository)
    , m_storage(storage)
    , m_clock(clock)
    , m_makeTimer(std::move(makeTimer))
    , m_publisher(HomeInitial{}, [this] { emit stateChanged(); })
{ }

HomeCubit::~HomeCubit()
{
    close();
}

void HomeCubit::close()
{
    // The guard closes before the publisher, so work that resumes later finds its ticket dead. The
    // destructor calls this again after an explicit close.
    m_guard.close();
    m_publisher.close();
}

QCoro::Task<QString> HomeCubit::reloadToken()
{
    // The generation is read before the await, so a catalogue change during it makes
    // the next request load again.
    const QString generation = QString::number(m_catalogNotifier.generation());
    std::optional<QString> profileId;
    try {
        profileId = co_await m_storage.getProfileId();
    } catch (const std::exception& error) {
        qCDebug(lcHome) << "Profile id unreadable:" << error.what();
    }
    // Profile "p1" at generation 4 gives "p1-4"; a missing or unreadable profile id gives
    // "none-4".
    co_return profileId.value_or(u"none"_s) + u'-' + generation;
}

// A home that is not loaded, which includes one showing an error, needs a load whatever the token
// says. With an unchanged token a normal call is skipped at any age, while a silent one is skipped
// at 299 seconds and runs at 300.
bool HomeCubit::needsLoad(const QString& token, bool silent) const
{
    if (!loaded() || token != m_lastReloadToken) {
        return true;
    }
    return silent && (!m_lastLoadedAt || m_lastLoadedAt->secsTo(m_clock.now()) >= staleAfter.count());
}

QCoro::Task<> HomeCubit::loadHomeData(bool silent)
{
    // Taken before the first await, so closing at any later point is noticed.
    const auto ticket = m_guard.ticket();
    const QString token = co_await reloadToken();
    if (!ticket.live() || !needsLoad(token, silent)) {
        co_return;
    }
    // Publishing the loading state drops the loaded data. A silent load leaves it in place, and
    // the page keeps showing it meanwhile.
    if (!silent) {
        m_publisher.publish(HomeLoading{});
    }
    std::optional<HomeLoaded> result;
    QString failure;
    try {
        result = co_await loadEverything(m_repository, m_syncService, m_makeTimer(), ticket);
    } catch (const TimeLimitExceeded&) {
        failure = u"Home load timed out"_s;
    } catch (const std::exception& error) {
        failure = u"Failed to load home data: "_s + QString::fromUtf8(error.what());
    }
    // Also covers the empty result that `loadEverything` gives when the owner is gone, which would
    // otherwise be published as an error without a message.
    if (!ticket.live()) {
        co_return;
    }
    if (result) {
        // Recorded only on success, so a failure never counts as a recent load. The token is the
        // one read at the start: if the catalogue changed during the load, the next call sees a
        // different token and loads again.
        m_lastReloadToken = token;
        m_lastLoadedAt = m_clock.now();
        m_publisher.publish(std::move(*result));
        co_return;
    }
    // A failed silent reload keeps the data on show; the error is published only when there is
    // nothing loaded to keep.
    if (silent && loaded()) {
        qCDebug(lcHome) << "Silent reload failed:" << failure;
        co_return;
    }
    m_publisher.publish(HomeError{failure});
}

QCoro::Task<> HomeCubit::forceRefresh()
{
    // An empty token differs from any real one, so `needsLoad` agrees to the load that follows.
    m_lastReloadToken.reset();
    m_lastLoadedAt.reset();
    m_repository.invalidatePreviewListCache();
    co_await loadHomeData(false);
}

QCoro::Task<> HomeCubit::reloadContinueWatchingOnly()
{
    // Without loaded data there is nothing to put the rows into, so a full load takes over.
    if (!loaded()) {
        co_await loadHomeData(false);
        co_return;
    }
    const auto ticket = m_guard.ticket();
    ContentRepository& repository = m_repository;
    ContentSyncService& syncService = m_syncService;
    try {
        QList<CloudWatchProgress> rows = co_await continueWatchingOrNone(syncService);
        if (!ticket.live()) {
            co_return;
        }
        rows = co_await ContinueWatchingEnrichment::mergeNextUpEpisodes(rows, &repository, &syncService);
        if (!ticket.live() || !loaded()) {
            co_return;
        }
        // Copied because another load may publish during the next await and replace the state that
        // `loaded()` points into.
        const HomeLoaded base = *loaded();
        const QHash<QString, Episode> noEpisodes;
        const ContinueWatchingEnriched enriched = co_await ContinueWatchingEnrichment::enrich(
            base.cwMoviesById, rows, &repository, noEpisodes, base.seriesById);
        if (!ticket.live() || !loaded()) {
            co_return;
        }
        rows = ContinueWatchingEnrichment::dedupeBySeries(rows, enriched.episodesById);
        // Applied to the state current now: a reload that ended meanwhile is kept.
        const HomeLoaded& current = *loaded();
        // Starts from the current series, so those that a parallel load brought in survive the
        // merge.
        QHash<QString, Series> seriesById = current.seriesById;
        seriesById.insert(enriched.seriesById);
        // Restarts the staleness period: a silent load with the same token is skipped for the next
        // 300 seconds.
        m_lastLoadedAt = m_clock.now();
        m_publisher.publish(current.copyWith(rows, seriesById, enriched.moviesById, enriched.episodesById));
    } catch (const std::exception& error) {
        qCDebug(lcHome) << "Continue-watching refresh dropped:" << error.what();
    }
}

QCoro::Task<> HomeCubit::removeFromContinueWatching(QString contentId)
{
    if (!loaded()) {
        co_return;
    }
    const auto ticket = m_guard.ticket();
    try {
        // The stored progress is cleared first, and a failure leaves the rail as it was.
        co_await m_syncService.clearProgress(contentId);
    } catch (const std::exception& error) {
        qCDebug(lcHome) << "Removal from continue watching failed:" << error.what();
        co_return;
    }
    if (!ticket.live() || !loaded()) {
        co_return;
    }
    // Read again after the await, so the row is taken out of the newest state and not out of the
    // one seen at the call.
    const HomeLoaded& current = *loaded();
    QList<CloudWatchProgress> rows = current.continueWatching;
    rows.removeIf([&](const CloudWatchProgress& row) { return row.contentId == contentId; });
    m_publisher.publish(current.copyWith(std::move(rows)));
}

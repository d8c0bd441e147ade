/*
 * Loads one season for the list page and keeps its rows up to date. A load starts once the route
 * is ready and fills m_episodes, either from the series already held or from the repository;
 * progress and TMDB records then arrive separately into hashes keyed by episode id. updateRows()
 * joins these three sources, so it has to run after a change to one of them. Each load carries a
 * ticket from m_load, checked after awaits so that a superseded load stops before touching
 * members, while marking an episode watched uses m_life and survives a reload.
 */
#include "features/details/presentation/episode_list_controller.h"

#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/utils/detached_task.h"
#include "core/widgets/notice_service.h"
#include "features/details/details_logging.h"
#include "features/details/domain/episode_watched_report.h"
#include "features/details/domain/season_episodes.h"
#include "features/details/presentation/series_rows.h"

#include <QLoggingCategory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The title TMDB knows the series by: the series' cleaned name, else what the first
// episode says of its series, else its own name.
QString lookupTitle(const std::optional<Series>& series, const QList<Episode>& episodes)
{
    if (series) {
        return TmdbArtworkService::sanitizedPlaylistDisplayTitle(series->name);
    }
    // With no series the list must not be empty, since first() needs an element; callers check
    // this beforehand.
    const Episode& first = episodes.first();
    if (first.seriesName && !first.seriesName->trimmed().isEmpty()) {
        return first.seriesName->trimmed();
    }
    return first.name.trimmed();
}

} // namespace

EpisodeListController::EpisodeListController(QObject* parent)
    : EpisodeListController(DetailPageServices::offered(), parent)
{ }

EpisodeListController::EpisodeListController(DetailPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_load(new AsyncFrameLoad(this))
    , m_rows(new EpisodeRowsModel(this))
{ }

EpisodeListController::~EpisodeListController()
{
    // Both guards close here because suspended coroutines still hold this pointer: their tickets
    // tell them on resuming that the members are gone.
    m_life.close();
    m_load->close();
}

void EpisodeListController::setArguments(const EpisodeRouteArguments& arguments)
{
    // Arguments may arrive before or after QML completes the component, so both paths call
    // start(), which does nothing until the route is ready.
    if (m_route.take(arguments)) {
        emit argumentsChanged();
        start();
    }
}

void EpisodeListController::componentComplete()
{
    m_route.complete();
    start();
}

void EpisodeListController::start()
{
    if (m_route.ready()) {
        runDetached(lcDetails, "Loading a season", [this] { return loadSeason(); });
    }
}

QString EpisodeListController::title() const
{
    return AppLocalizations::of(this).seriesSeasonAppBar(routeSeason());
}

QString EpisodeListController::seriesTitle() const
{
    const QString name = m_series ? m_series->name.trimmed() : QString();
    // A name left blank after trimming counts as missing. For example, a series named "  " whose
    // first episode has the series name "Dark " gives "Dark"; without episodes the localized word
    // for a series is used.
    if (!name.isEmpty() || m_episodes.isEmpty()) {
        return name.isEmpty() ? AppLocalizations::of(this).series() : name;
    }
    // Passing no series skips the series branch of lookupTitle(), which would only return to the
    // name already found blank.
    const QString fromEpisode = lookupTitle(std::nullopt, m_episodes);
    return fromEpisode.isEmpty() ? AppLocalizations::of(this).series() : fromEpisode;
}

QVariant EpisodeListController::seriesYear() const
{
    // An invalid QVariant reaches QML as undefined, which keeps a missing year distinct from the
    // number 0.
    return m_series && m_series->year ? QVariant(*m_series->year) : QVariant();
}

QVariant EpisodeListController::seriesTmdbId() const
{
    return m_series && m_series->tmdbId ? QVariant(*m_series->tmdbId) : QVariant();
}

void EpisodeListController::markEpisodeWatched(const QString& episodeId)
{
    for (const Episode& episode : m_episodes) {
        if (episode.id == episodeId) {
            // The episode is captured by value, because a reload may replace m_episodes while the
            // request is still running. An unknown id falls out of the loop and does nothing.
            runDetached(lcDetails, "Marking an episode watched", [this, episode] { return markWatched(episode); });
            return;
        }
    }
}

void EpisodeListController::openEpisode(const QString& episodeId)
{
    if (!m_services.navigator) {
        return;
    }
    for (const Episode& episode : m_episodes) {
        if (episode.id == episodeId) {
            // The route is built from the episode number, not the id, so the id serves only to
            // find the entry in the current list.
            m_services.navigator->push(Routes::seriesEpisode(
                arguments().seriesId, static_cast<int>(routeSeason()), static_cast<int>(episode.episodeNumber)));
            return;
        }
    }
}

// Rebuilds all rows from m_episodes, in its order. An episode without an entry in one of the
// hashes passes nullopt for it, so rows can be shown before progress or TMDB data arrives.
void EpisodeListController::updateRows()
{
    const AppLocalizations texts = AppLocalizations::of(this);
    QList<EpisodeRow> rows;
    for (const Episode& episode : m_episodes) {
        const auto tmdb = m_tmdbByEpisodeId.constFind(episode.id);
        const auto progress = m_progressByEpisodeId.constFind(episode.id);
        rows.append(SeriesRows::episodeListRow(texts, episode,
            tmdb == m_tmdbByEpisodeId.cend() ? std::nullopt : std::optional(*tmdb),
            progress == m_progressByEpisodeId.cend() ? std::nullopt : std::optional(*progress), routeSeason()));
    }
    m_rows->setRows(rows);
}

QCoro::Task<> EpisodeListController::loadSeason()
{
    const AwaitGuard::Ticket ticket = m_load->begin();
    // Services and route values are copied into the coroutine so that they stay the same across
    // the awaits, even if the arguments change.
    const DetailPageServices services = m_services;
    const QString seriesId = arguments().seriesId;
    const int season = static_cast<int>(routeSeason());
    // The optional decides here, not the list's length: a present but empty list is also shown, as
    // an empty page, without asking the repository.
    if (const auto embedded = embeddedSeasonEpisodes(m_series, season)) {
        m_episodes = *embedded;
        updateRows();
        m_load->show(ticket, m_episodes.isEmpty());
        co_return;
    }
    std::optional<Series> series;
    QList<Episode> fetched;
    std::optional<QString> failure;
    try {
        if (!services.repository) {
            throw std::logic_error("The season cannot be read here.");
        }
        // QCoro tasks start running when they are created, so making both before the first await
        // lets the two requests overlap. A failure of either one fails the load.
        auto seriesTask = services.repository->getSeriesById(seriesId);
        auto episodesTask = services.repository->getEpisodes(seriesId, season);
        fetched = co_await std::move(episodesTask);
        series = co_await std::move(seriesTask);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // Staleness is checked before the failure, so a superseded load can't put its error over the
    // newer one.
    if (!ticket.live()) {
        co_return;
    }
    if (failure) {
        m_load->fail(ticket, *failure);
        co_return;
    }
    if (series) {
        m_series = series;
    }
    // m_series has to be updated first, because the fallback looks in it for embedded episodes.
    m_episodes = seasonEpisodesOrEmbedded(fetched, m_series, season);
    updateRows();
    m_load->show(ticket, m_episodes.isEmpty());
    emit viewChanged();
    // Besides saving two requests, this keeps the list non-empty for lookupTitle() in
    // loadEpisodeMetadata().
    if (m_episodes.isEmpty()) {
        co_return;
    }
    // Both are started before either is awaited, so the rows gain progress and metadata in
    // whichever order the answers come.
    auto progress = hydrateProgress(ticket);
    auto metadata = loadEpisodeMetadata(ticket);
    co_await std::move(progress);
    co_await std::move(metadata);
}

// Progress is an extra: without a sync service or after a failed request the rows stay as they are
// and the page shows no error.
QCoro::Task<> EpisodeListController::hydrateProgress(AwaitGuard::Ticket ticket)
{
    ContentSyncService* const sync = m_services.sync;
    if (!sync) {
        co_return;
    }
    const QString seriesId = arguments().seriesId;
    QList<CloudWatchProgress> rows;
    try {
        rows = co_await sync->getProgressListForSeries(seriesId);
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Reading the episode progress failed:" << error.what();
        co_return;
    }
    if (!ticket.live()) {
        co_return;
    }
    // The request covers the whole series, so rows that don't belong to the listed episodes are
    // dropped. If two rows share a content id, the later one wins.
    QSet<QString> listed;
    for (const Episode& episode : m_episodes) {
        listed.insert(episode.id);
    }
    QHash<QString, CloudWatchProgress> byEpisode;
    for (const CloudWatchProgress& row : rows) {
        if (listed.contains(row.contentId)) {
            byEpisode.insert(row.contentId, row);
        }
    }
    m_progressByEpisodeId = byEpisode;
    updateRows();
}

QCoro::Task<> EpisodeListController::loadEpisodeMetadata(AwaitGuard::Ticket ticket)
{
    TmdbArtworkService* const tmdb = m_services.tmdb;
    if (!tmdb) {
        co_return;
    }
    const QString title = lookupTitle(m_series, m_episodes);
    if (title.isEmpty()) {
        co_return;
    }
    // The resolved id is kept in m_seriesTmdbId, so a later load on this controller skips the
    // resolving request.
    std::optional<qint64> seriesTmdbId = m_seriesTmdbId;
    if (!seriesTmdbId) {
        const std::optional<qint64> known = m_series ? m_series->tmdbId : std::nullopt;
        const std::optional<qint64> year
            = m_series && m_series->year ? m_series->year : TmdbArtworkService::extractYearFromTitle(title);
        seriesTmdbId = co_await tmdb->resolveSeriesTmdbId(title, known, year);
        // Zero and negative ids count as unresolved and aren't stored, so the next load tries
        // again.
        if (!ticket.live() || !seriesTmdbId || *seriesTmdbId <= 0) {
            co_return;
        }
        m_seriesTmdbId = seriesTmdbId;
    }
    // Each publication replaces the whole hash and redraws; the run begins with the records
    // already held.
    const EpisodeTmdbLookup::Publish publish = [this](const EpisodeTmdbRecords& records) {
        m_tmdbByEpisodeId = records;
        updateRows();
    };
    // A copy in the coroutine stays valid for the whole run, even if m_episodes is replaced
    // meanwhile.
    const QList<Episode> episodes = m_episodes;
    co_await EpisodeTmdbLookup::run(*tmdb, *seriesTmdbId, routeSeason(), episodes, m_tmdbByEpisodeId, ticket, publish);
}

QCoro::Task<> EpisodeListController::markWatched(Episode episode)
{
    // The ticket comes from m_life, not m_load: a reload must not discard the outcome of a
    // finished report, only the page's end may.
    const AwaitGuard::Ticket ticket = m_life.ticket();
    ContentSyncService* const sync = m_services.sync;
    const QString seriesId = arguments().seriesId;
    const bool done = co_await reportEpisodeWatched(sync, episode, seriesId);
    if (!ticket.ownerAlive()) {
        co_return;
    }
    if (!done) {
        if (m_services.notices) {
            m_services.notices->show(AppLocalizations::of(this).tryAgain());
        }
        co_return;
    }
    // The row is made up locally instead of reading progress again. With a duration of 2700 the
    // position is 2700 too; without one the position takes the assumed duration while
    // durationSeconds stays empty.
    CloudWatchProgress row;
    row.contentId = episode.id;
    row.contentType = u"episode"_s;
    row.seriesId = seriesId;
    row.currentPositionSeconds = episode.durationSeconds.value_or(ContentSyncService::assumedDurationSeconds);
    row.durationSeconds = episode.durationSeconds;
    row.isCompleted = true;
    m_progressByEpisodeId.insert(episode.id, row);
    updateRows();
}

/*
 * Loads one episode in stages and derives the page's texts from what has arrived. Route arguments
 * and QML completion both lead to start(), which runs loadEpisode() once the route is ready; that
 * reads the series and the episode, then the favorite and watch state, publishes them together,
 * and only then asks TMDB. The getters compute from m_episode, m_series and m_tmdbEpisode on each
 * call, so whoever changes these must emit the matching signal. Loads carry a ticket from m_load,
 * while favorite and watched actions use m_life, so a new load does not cancel them.
 */
#include "features/details/presentation/episode_details_controller.h"

#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/l10n/app_localizations.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/utils/content_metadata.h"
#include "core/utils/detached_task.h"
#include "core/widgets/notice_service.h"
#include "features/details/details_logging.h"
#include "features/details/domain/content_detail_input.h"
#include "features/details/domain/episode_watched_report.h"
#include "features/details/domain/season_episodes.h"
#include "features/details/presentation/series_rows.h"

#include <QLoggingCategory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

QString trimmed(const std::optional<QString>& text)
{
    return text ? text->trimmed() : QString();
}

} // namespace

EpisodeDetailsController::EpisodeDetailsController(QObject* parent)
    : EpisodeDetailsController(DetailPageServices::offered(), parent)
{ }

EpisodeDetailsController::EpisodeDetailsController(DetailPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_load(new AsyncFrameLoad(this))
{ }

EpisodeDetailsController::~EpisodeDetailsController()
{
    // Both guards are closed while the members still exist: m_life for running actions, m_load for
    // running loads. A coroutine that resumes later learns from its ticket to leave the controller
    // alone.
    m_life.close();
    m_load->close();
}

void EpisodeDetailsController::setArguments(const EpisodeRouteArguments& arguments)
{
    // The signal goes out before the load starts, so listeners have the new route by the time
    // results arrive.
    if (m_route.take(arguments)) {
        emit argumentsChanged();
        start();
    }
}

void EpisodeDetailsController::componentComplete()
{
    // The route must be marked complete before start() asks whether it is ready; in the other
    // order this call could find it not ready and load nothing.
    m_route.complete();
    start();
}

void EpisodeDetailsController::start()
{
    if (m_route.ready()) {
        runDetached(lcDetails, "Loading an episode", [this] { return loadEpisode(); });
    }
}

QString EpisodeDetailsController::notFoundText() const
{
    // Empty while loading and after a failure, which are not the Content case. Only a finished
    // load that found no episode gives the text.
    if (m_load->viewCase() != ViewCase::Content || m_episode) {
        return {};
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    return texts.error(texts.episodeNotFound());
}

// Prefers the TMDB name, then the cleaned catalogue name. If both are blank the route's numbers
// serve: season 2, episode 5 gives "S2 · E5", and a number missing from the route counts as 0.
QString EpisodeDetailsController::title() const
{
    if (!m_episode) {
        return {};
    }
    const QString tmdbName = m_tmdbEpisode ? trimmed(m_tmdbEpisode->name) : QString();
    if (!tmdbName.isEmpty()) {
        return tmdbName;
    }
    const QString fallback = TmdbArtworkService::sanitizedEpisodeFallbackTitle(m_episode->name);
    if (!fallback.trimmed().isEmpty()) {
        return fallback;
    }
    return u"S%1 · E%2"_s.arg(routeSeason()).arg(routeEpisode());
}

// Falls from the TMDB still to the episode's cover and last to the series' cover. Blank text
// counts as missing at each step, so a cover of spaces does not stop the search.
QString EpisodeDetailsController::posterUrl() const
{
    const QString still = m_tmdbEpisode ? trimmed(m_tmdbEpisode->stillUrl) : QString();
    if (!still.isEmpty()) {
        return still;
    }
    const QString cover = m_episode ? trimmed(m_episode->coverImage) : QString();
    if (!cover.isEmpty()) {
        return cover;
    }
    return m_series ? trimmed(m_series->coverImage) : QString();
}

QString EpisodeDetailsController::description() const
{
    const QString overview = m_tmdbEpisode ? trimmed(m_tmdbEpisode->overview) : QString();
    if (!overview.isEmpty()) {
        return overview;
    }
    return m_episode ? m_episode->description.value_or(QString()) : QString();
}

QString EpisodeDetailsController::subtitle() const
{
    if (!m_episode) {
        return {};
    }
    // The season and episode line is always present, while the series name and runtime are left
    // out when empty, so no stray bullet appears. With neither of them the subtitle is that line
    // alone.
    QStringList parts;
    const QString seriesName = m_series ? m_series->name.trimmed() : QString();
    if (!seriesName.isEmpty()) {
        parts.append(seriesName);
    }
    parts.append(AppLocalizations::of(this).seasonEpisodeLine(routeSeason(), routeEpisode()));
    const QString runtime = formatRuntimeCompact(m_episode->durationSeconds);
    if (!runtime.isEmpty()) {
        parts.append(runtime);
    }
    return parts.join(u" • "_s);
}

// This is also the title used for the TMDB look-up. Without a series name it takes the series name
// stored in the episode, and as a last resort the episode's own name.
QString EpisodeDetailsController::seriesTitle() const
{
    const QString seriesName = m_series ? m_series->name.trimmed() : QString();
    if (!seriesName.isEmpty() || !m_episode) {
        return seriesName;
    }
    const QString named = trimmed(m_episode->seriesName);
    return named.isEmpty() ? m_episode->name.trimmed() : named;
}

QVariant EpisodeDetailsController::seriesTmdbId() const
{
    return m_series && m_series->tmdbId ? QVariant(*m_series->tmdbId) : QVariant();
}

// The stored year wins over one found in the series title. An invalid QVariant means unknown,
// which detailInput() checks before it sets the field.
QVariant EpisodeDetailsController::year() const
{
    if (m_series && m_series->year) {
        return *m_series->year;
    }
    const QString title = seriesTitle();
    const std::optional<qint64> fromTitle
        = title.isEmpty() ? std::nullopt : TmdbArtworkService::extractYearFromTitle(title);
    return fromTitle ? QVariant(*fromTitle) : QVariant();
}

QStringList EpisodeDetailsController::genres() const
{
    return m_series ? m_series->genres.value_or(QStringList()) : QStringList();
}

QString EpisodeDetailsController::director() const
{
    return m_series ? m_series->director.value_or(QString()) : QString();
}

QStringList EpisodeDetailsController::cast() const
{
    return m_series ? m_series->cast.value_or(QStringList()) : QStringList();
}

QString EpisodeDetailsController::rated() const
{
    return m_series ? m_series->contentRating.value_or(QString()) : QString();
}

QString EpisodeDetailsController::trailerUrl() const
{
    return m_series ? SeriesRows::playlistTrailerUrl(*m_series) : QString();
}

// Packs the catalogue and TMDB values for the detail body. Optional texts are set only when not
// empty, so an absent value stays distinct from an empty one.
QVariant EpisodeDetailsController::detailInput() const
{
    if (!m_episode) {
        return {};
    }
    ContentDetailInput input;
    input.title = title();
    const QString poster = posterUrl();
    if (!poster.isEmpty()) {
        input.posterUrl = poster;
    }
    const QString overview = description();
    if (!overview.isEmpty()) {
        input.description = overview;
    }
    input.subtitle = subtitle();
    input.tmdbContentType = TmdbContentType::series;
    // The shown title is the episode's, but the look-up must find the series, so the series title
    // goes in separately, along with the series content type above.
    const QString lookupTitle = seriesTitle();
    if (!lookupTitle.isEmpty()) {
        input.tmdbLookupTitle = lookupTitle;
    }
    if (m_series) {
        input.tmdbId = m_series->tmdbId;
        input.genres = m_series->genres;
        input.director = m_series->director;
        input.cast = m_series->cast;
        input.rated = m_series->contentRating;
        const QString trailer = trailerUrl();
        if (!trailer.isEmpty()) {
            input.trailerUrl = trailer;
        }
    }
    const QVariant seriesYear = year();
    if (seriesYear.isValid()) {
        input.year = seriesYear.toLongLong();
    }
    return QVariant::fromValue(input);
}

QString EpisodeDetailsController::seriesYearText() const
{
    return m_series && m_series->year ? QString::number(*m_series->year) : QString();
}

QString EpisodeDetailsController::playLabel() const
{
    const AppLocalizations texts = AppLocalizations::of(this);
    // Positions count in whole seconds: 0 gives the play text, and 1 or more gives the resume
    // text. Completed episodes are stored with position 0 and so never offer to resume.
    return m_resumePositionSeconds < 1 ? texts.play() : texts.resume();
}

PlaybackChoice EpisodeDetailsController::playback() const
{
    if (!m_episode) {
        return {};
    }
    return PlaybackChoice::episode(m_episode->id, m_resumePositionSeconds, m_episode->durationSeconds, false,
        arguments().seriesId, m_series ? m_series->tmdbId : std::nullopt);
}

void EpisodeDetailsController::toggleFavorite()
{
    // Until the cloud state is read, m_isFavorite is not known to be right, and toggling could
    // send the opposite request. The episode is copied into the task, so a reload that replaces
    // m_episode cannot change which one is sent.
    if (m_episode && m_cloudStateLoaded) {
        runDetached(lcDetails, "Changing a favorite", [this, episode = *m_episode] { return toggle(episode); });
    }
}

void EpisodeDetailsController::markWatched()
{
    if (m_episode && canMarkWatched()) {
        runDetached(lcDetails, "Marking an episode watched",
            [this, episode = *m_episode] { return markEpisodeWatched(episode); });
    }
}

// Drops the TMDB record first, so the page falls back to catalogue values during the reload, and
// clears the repository's detail caches before reading so that the load does not start from cached
// details.
void EpisodeDetailsController::seriesFixed()
{
    m_tmdbEpisode.reset();
    emit detailChanged();
    if (m_services.repository) {
        m_services.repository->clearDetailCaches();
    }
    runDetached(lcDetails, "Loading an episode", [this] { return loadEpisode(); });
}

QCoro::Task<> EpisodeDetailsController::loadEpisode()
{
    const AwaitGuard::Ticket ticket = m_load->begin();
    // Services and route values are copied because the second read starts before the ticket is
    // checked. By then the controller may be gone or hold another route, so that call must not use
    // members.
    const DetailPageServices services = m_services;
    const QString seriesId = arguments().seriesId;
    const int season = static_cast<int>(routeSeason());
    const qint64 wantedEpisode = routeEpisode();
    std::optional<Series> series;
    std::optional<Episode> episode;
    std::optional<QString> failure;
    try {
        if (!services.repository) {
            throw std::logic_error("The episode cannot be read here.");
        }
        series = co_await services.repository->getSeriesById(seriesId);
        const QList<Episode> fetched = co_await services.repository->getEpisodes(seriesId, season);
        if (!ticket.live()) {
            co_return;
        }
        // The fetched list, the series and the season number go in together, since the helper can
        // turn to the episodes embedded in the series. This is the last step of the try block, so
        // after a failure the episode is still empty and the cloud state is not read.
        episode = episodeNumbered(seasonEpisodesOrEmbedded(fetched, series, season), wantedEpisode);
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    if (!ticket.live()) {
        co_return;
    }
    if (episode) {
        co_await loadCloudState(episode->id, ticket);
        if (!ticket.live()) {
            co_return;
        }
    }
    if (!ticket.live()) {
        co_return;
    }
    // A failure leaves m_series and m_episode as they were. An episode that was merely not found
    // is no failure: it goes on below and is shown through notFoundText().
    if (failure) {
        m_load->fail(ticket, *failure);
        co_return;
    }
    // Members are set before show() and the signals, because notFoundText() and found() read them
    // as soon as the view changes.
    m_series = series;
    m_episode = episode;
    m_load->show(ticket);
    emit viewChanged();
    emit detailChanged();
    // Runs after the page is shown, so a slow TMDB answer delays only the better name, overview
    // and still.
    if (m_episode) {
        co_await loadTmdb(ticket);
    }
}

// Takes the id and the ticket by value, since a coroutine keeps its own copies across the waits.
// Errors derived from std::exception stop here, so a missing watch state does not keep the episode
// from showing.
QCoro::Task<> EpisodeDetailsController::loadCloudState(QString episodeId, AwaitGuard::Ticket ticket)
{
    ContentSyncService* const sync = m_services.sync;
    try {
        if (!sync) {
            throw std::logic_error("No watch state here.");
        }
        // Both requests are made before either is awaited, so they can overlap. The members are
        // written only after both have answered, so a failure of one changes none of them.
        auto favoriteTask = sync->isInWatchlist(episodeId);
        auto progressTask = sync->getProgress(episodeId);
        const bool favorite = co_await std::move(favoriteTask);
        const std::optional<CloudWatchProgress> progress = co_await std::move(progressTask);
        if (!ticket.live()) {
            co_return;
        }
        m_isFavorite = favorite;
        // An unfinished record at 754 seconds gives not watched and a resume position of 754. A
        // completed one gives watched and 0, whatever position it holds; no record gives not
        // watched and 0.
        m_isWatched = progress && progress->isCompleted;
        m_resumePositionSeconds = progress && !progress->isCompleted ? progress->currentPositionSeconds : 0;
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Reading the episode's watch state failed:" << error.what();
    }
    // Reached after a failed read too: the state then counts as loaded, which enables
    // toggleFavorite() and lets canMarkWatched() follow m_isWatched.
    if (ticket.live()) {
        m_cloudStateLoaded = true;
        emit cloudStateChanged();
    }
}

QCoro::Task<> EpisodeDetailsController::loadTmdb(AwaitGuard::Ticket ticket)
{
    TmdbArtworkService* const tmdb = m_services.tmdb;
    if (!tmdb || !m_episode) {
        co_return;
    }
    // The episode, title and series values are copied before the first wait, so the request is
    // built from one consistent load.
    const Episode episode = *m_episode;
    const QString title = seriesTitle();
    const std::optional<qint64> known = m_series ? m_series->tmdbId : std::nullopt;
    const std::optional<qint64> seriesYear = m_series ? m_series->year : std::nullopt;
    const std::optional<qint64> seriesTmdbId = co_await tmdb->resolveSeriesTmdbId(title, known, seriesYear);
    if (!ticket.live()) {
        co_return;
    }
    TmdbTvEpisode record;
    if (seriesTmdbId) {
        // TMDB may number the episode differently, so the catalogue numbers, the name and the
        // route's season are turned into TMDB coordinates before the request.
        const SeasonEpisodeNumbers numbers = TmdbArtworkService::episodeCoordsForTmdb(
            episode.episodeNumber, episode.seasonNumber, episode.name, routeSeason());
        record = co_await tmdb->resolveTvEpisode(numbers.episode, numbers.season, *seriesTmdbId);
        if (!ticket.live()) {
            co_return;
        }
    }
    // With no series id an empty record is stored, which makes title(), posterUrl() and
    // description() fall back to catalogue values.
    m_tmdbEpisode = record;
    emit detailChanged();
}

// Shows the new state at once and sends the request afterwards. The old value in "was" picks
// between removing and adding, and is put back if the request fails while the controller still
// exists.
QCoro::Task<> EpisodeDetailsController::toggle(Episode episode)
{
    const AwaitGuard::Ticket ticket = m_life.ticket();
    ContentSyncService* const sync = m_services.sync;
    const bool was = m_isFavorite;
    m_isFavorite = !was;
    emit cloudStateChanged();
    bool failed = false;
    try {
        if (!sync) {
            throw std::logic_error("Favorites cannot be changed here.");
        }
        if (was) {
            co_await sync->removeFromWatchlist(episode.id);
        } else {
            const FavoriteItem item = episode;
            co_await sync->addToWatchlist(item);
        }
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Changing a favorite failed:" << error.what();
        failed = true;
    }
    if (failed && ticket.ownerAlive()) {
        m_isFavorite = was;
        emit cloudStateChanged();
    }
}

// Unlike toggle(), it changes the flags only after the report succeeded. On failure the page keeps
// its state and a notice asks to try again, if a notice service is there.
QCoro::Task<> EpisodeDetailsController::markEpisodeWatched(Episode episode)
{
    const AwaitGuard::Ticket ticket = m_life.ticket();
    ContentSyncService* const sync = m_services.sync;
    const QString seriesId = arguments().seriesId;
    const bool done = co_await reportEpisodeWatched(sync, episode, seriesId);
    // Checked before any member is used, m_services included, because the page may have closed
    // during the report.
    if (!ticket.ownerAlive()) {
        co_return;
    }
    if (!done) {
        if (m_services.notices) {
            m_services.notices->show(AppLocalizations::of(this).tryAgain());
        }
        co_return;
    }
    // Set together with the position, so that one signal moves the label from resume to play and
    // turns canMarkWatched() off.
    m_isWatched = true;
    m_resumePositionSeconds = 0;
    emit cloudStateChanged();
}

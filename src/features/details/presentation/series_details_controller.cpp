/*
 * Loads a series for its page in two stages and turns the result into properties for QML. `start`
 * runs `loadSeries` once the route's arguments and the component are both there; that shows the
 * series first and then reads favorite and episode progress through `loadCloudState`. Progress
 * passes through `publishProgress`, which keeps the season rows and the TV body in step. The work
 * runs in detached coroutines that may resume after the page has moved on, so each checks a ticket
 * after its awaits before it changes page state.
 */
#include "features/details/presentation/series_details_controller.h"

#include "core/api/api_error.h"
#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/content/kids_content_blocked_exception.h"
#include "core/l10n/app_localizations.h"
#include "core/router/page_navigator.h"
#include "core/router/routes.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "core/widgets/notice_service.h"
#include "features/details/details_logging.h"
#include "features/details/domain/content_detail_input.h"
#include "features/details/domain/episode_watched_report.h"
#include "features/details/presentation/series_rows.h"

#include <QLoggingCategory>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// What a failed favorite change tells the viewer: the cloud's status text, else the
// failure's own message.
QString favoriteFailureText(const std::exception& failure)
{
    // A response with a reason phrase of "Forbidden" yields "Forbidden"; an empty phrase or no
    // response yields the error's own message.
    if (const auto* api = dynamic_cast<const ApiError*>(&failure)) {
        if (api->response() && !api->response()->reasonPhrase.isEmpty()) {
            return api->response()->reasonPhrase;
        }
        return api->message();
    }
    return QString::fromUtf8(failure.what());
}

QString textOrEmpty(const std::optional<QString>& text)
{
    return text.value_or(QString());
}

} // namespace

SeriesDetailsController::SeriesDetailsController(QObject* parent)
    : SeriesDetailsController(DetailPageServices::offered(), parent)
{ }

SeriesDetailsController::SeriesDetailsController(DetailPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_load(new AsyncFrameLoad(this))
    , m_seasons(new SeasonRowsModel(this))
    , m_tvBody(new TvSeriesBody(services.tmdb, this))
{ }

SeriesDetailsController::~SeriesDetailsController()
{
    // Coroutines can still be suspended when the page goes away. Closing both guards tells their
    // tickets, so the resumed code returns before it touches a member.
    m_life.close();
    m_load->close();
}

void SeriesDetailsController::setArguments(const IdRouteArguments& arguments)
{
    // Handing over equal arguments again neither signals nor reloads.
    if (m_route.take(arguments)) {
        emit argumentsChanged();
        start();
    }
}

void SeriesDetailsController::componentComplete()
{
    // QML assigns initial properties before this call, so arguments set during creation are only
    // held until here and the load starts once.
    m_route.complete();
    start();
}

void SeriesDetailsController::start()
{
    if (!m_route.ready()) {
        return;
    }
    runDetached(lcDetails, "Loading a series", [this] { return loadSeries(); });
}

QString SeriesDetailsController::notFoundText() const
{
    // Content with neither a series nor a kids refusal means the read ended well but found
    // nothing. Loading and failure are other view cases and give no text here.
    if (m_load->viewCase() != ViewCase::Content || m_kidsBlocked || m_series) {
        return {};
    }
    const AppLocalizations texts = AppLocalizations::of(this);
    return texts.error(texts.seriesNotFound());
}

QString SeriesDetailsController::seriesId() const
{
    return m_series ? m_series->id : QString();
}

QString SeriesDetailsController::title() const
{
    return m_series ? TmdbArtworkService::sanitizedPlaylistDisplayTitle(m_series->name) : QString();
}

QString SeriesDetailsController::posterUrl() const
{
    if (!m_series) {
        return {};
    }
    // A cover of blanks only counts as missing, so the backdrop takes its place.
    const QString cover = textOrEmpty(m_series->coverImage).trimmed();
    return cover.isEmpty() ? textOrEmpty(m_series->backdropImage).trimmed() : cover;
}

QString SeriesDetailsController::description() const
{
    return m_series ? textOrEmpty(m_series->description) : QString();
}

QString SeriesDetailsController::tagline() const
{
    return m_series ? textOrEmpty(m_series->tagline) : QString();
}

QVariant SeriesDetailsController::year() const
{
    if (!m_series) {
        return {};
    }
    // The stored year wins; only without one is the year taken from the name. `yearText` has no
    // such fallback, as it reports what is stored.
    const std::optional<qint64> year
        = m_series->year ? m_series->year : TmdbArtworkService::extractYearFromTitle(m_series->name);
    return year ? QVariant(*year) : QVariant();
}

QVariant SeriesDetailsController::tmdbId() const
{
    return m_series && m_series->tmdbId ? QVariant(*m_series->tmdbId) : QVariant();
}

QVariant SeriesDetailsController::rating() const
{
    return m_series && m_series->rating ? QVariant(*m_series->rating) : QVariant();
}

QStringList SeriesDetailsController::genres() const
{
    return m_series ? m_series->genres.value_or(QStringList()) : QStringList();
}

QString SeriesDetailsController::director() const
{
    return m_series ? textOrEmpty(m_series->director) : QString();
}

QStringList SeriesDetailsController::cast() const
{
    return m_series ? m_series->cast.value_or(QStringList()) : QStringList();
}

QString SeriesDetailsController::rated() const
{
    return m_series ? textOrEmpty(m_series->contentRating) : QString();
}

QString SeriesDetailsController::trailerUrl() const
{
    return m_series ? SeriesRows::playlistTrailerUrl(*m_series) : QString();
}

QVariant SeriesDetailsController::detailInput() const
{
    if (!m_series) {
        return {};
    }
    const Series& series = *m_series;
    ContentDetailInput input;
    input.title = title();
    const QString poster = posterUrl();
    // An empty poster is not written, so the body can tell a missing value from an empty text; the
    // trailer below is handled alike.
    if (!poster.isEmpty()) {
        input.posterUrl = poster;
    }
    input.description = series.description;
    input.tmdbContentType = TmdbContentType::series;
    input.tmdbId = series.tmdbId;
    input.year = series.year ? series.year : TmdbArtworkService::extractYearFromTitle(series.name);
    const QString trailer = trailerUrl();
    if (!trailer.isEmpty()) {
        input.trailerUrl = trailer;
    }
    input.preferTmdbOverview = true;
    input.preferTmdbTitle = true;
    input.playlistRating = series.rating;
    input.tagline = series.tagline;
    input.genres = series.genres;
    input.director = series.director;
    input.cast = series.cast;
    input.rated = series.contentRating;
    return QVariant::fromValue(input);
}

QString SeriesDetailsController::yearText() const
{
    return m_series && m_series->year ? QString::number(*m_series->year) : QString();
}

QString SeriesDetailsController::resumeLabel() const
{
    const std::optional<ResumeEpisode>& resume = m_progress.resumeEpisode;
    return resume ? AppLocalizations::of(this).resumeSeriesEpisode(resume->seasonNumber, resume->episodeNumber)
                  : QString();
}

PlaybackChoice SeriesDetailsController::resumePlayback() const
{
    const std::optional<ResumeEpisode>& resume = m_progress.resumeEpisode;
    // The request carries the series' ids as well as the episode's, so both must be present;
    // otherwise the caller gets a default choice.
    if (!resume || !m_series) {
        return {};
    }
    const CloudWatchProgress& row = resume->progress;
    return PlaybackChoice::episode(resume->episodeId, row.currentPositionSeconds, row.durationSeconds, row.isCompleted,
        m_series->id, m_series->tmdbId);
}

void SeriesDetailsController::toggleFavorite()
{
    if (!m_series) {
        return;
    }
    // The watchlist is addressed by series id, so without one the viewer gets a notice and the
    // favorite state stays as it is.
    if (m_series->id.isEmpty()) {
        if (m_services.notices) {
            m_services.notices->show(AppLocalizations::of(this).cannotFavoriteSeriesMissingId());
        }
        return;
    }
    // The series is captured by value, so the change stays with the title that was on screen even
    // if a reload replaces `m_series`.
    runDetached(lcDetails, "Changing a favorite", [this, series = *m_series] { return toggle(series); });
}

void SeriesDetailsController::openSeason(int seasonNumber)
{
    if (m_series && m_services.navigator) {
        m_services.navigator->push(Routes::seriesSeason(m_series->id, seasonNumber));
    }
}

void SeriesDetailsController::markEpisodeWatched(const QString& episodeId)
{
    if (!m_series) {
        return;
    }
    // Only episodes embedded in the loaded series can be marked; an unknown id does nothing.
    for (const Episode& episode : embeddedEpisodesOf(*m_series)) {
        if (episode.id == episodeId) {
            runDetached(lcDetails, "Marking an episode watched", [this, episode] { return markWatched(episode); });
            return;
        }
    }
}

void SeriesDetailsController::seriesFixed()
{
    // The caches go first, as the read below could otherwise be answered with the details from
    // before the fix.
    if (m_services.repository) {
        m_services.repository->clearDetailCaches();
    }
    runDetached(lcDetails, "Loading a series", [this] { return loadSeries(); });
}

void SeriesDetailsController::publishProgress(SeriesEpisodeProgress progress)
{
    // Rows and TV body are updated before the signal, so a handler of `progressChanged` finds all
    // of them in agreement.
    m_progress = std::move(progress);
    updateSeasonRows();
    m_tvBody->setWatchedEpisodeIds(m_progress.watchedEpisodeIds);
    m_tvBody->setResume(m_progress.resumeEpisode);
    emit progressChanged();
}

void SeriesDetailsController::updateSeasonRows()
{
    QList<SeasonRow> rows;
    if (m_series) {
        const AppLocalizations texts = AppLocalizations::of(this);
        for (const Season& season : m_series->seasons) {
            // Cards here have no selection, and -1 stands for that since it matches no ordinary
            // season number.
            rows.append(SeriesRows::seasonCard(
                texts, season, m_progress.watchedEpisodeIds, m_progress.progressedEpisodeIds, -1));
        }
    }
    m_seasons->setRows(rows);
}

QCoro::Task<> SeriesDetailsController::loadSeries()
{
    // Take the ticket before the first await; it decides later whether this load may still publish
    // its result.
    const AwaitGuard::Ticket ticket = m_load->begin();
    // Services and id are copied before suspending, so the reads need no member afterwards and
    // keep to the route they began with.
    const DetailPageServices services = m_services;
    const QString id = arguments().id;
    std::optional<Series> series;
    std::optional<QString> failure;
    bool blocked = false;
    try {
        if (!services.repository || !services.storage) {
            throw std::logic_error("The series cannot be read here.");
        }
        const bool kids = co_await services.storage->getProfileIsKids();
        series = co_await services.repository->getSeriesById(id, kids);
    } catch (const KidsContentBlockedException&) {
        // A refusal is kept apart from a failure: `failure` stays unset, so the load ends as shown
        // content without a series and `kidsBlocked` explains why.
        blocked = true;
    } catch (const std::exception& error) {
        failure = QString::fromUtf8(error.what());
    }
    // This check must stay ahead of the first member access after the awaits, as the page may be
    // gone by now.
    if (!ticket.live()) {
        co_return;
    }
    m_kidsBlocked = m_kidsBlocked || blocked;
    if (failure) {
        m_load->fail(ticket, *failure);
        co_return;
    }
    // Series and rows are in place before the load is shown and the signals go out, because their
    // handlers read the getters at once. On a first load the progress is still empty, so the cards
    // carry only episode counts until `publishProgress` rebuilds them.
    m_series = series;
    updateSeasonRows();
    m_load->show(ticket);
    emit seriesChanged();
    emit viewChanged();
    if (m_series && !blocked) {
        co_await loadCloudState(*m_series, ticket);
    }
}

QCoro::Task<> SeriesDetailsController::loadCloudState(Series series, AwaitGuard::Ticket ticket)
{
    // A `QCoro::Task` starts running when it is called, so both reads are under way together and
    // the awaits below only wait for their ends. Series and ticket are passed by value because the
    // coroutines outlive the caller's expressions.
    auto favorite = loadFavorite(series.id, ticket);
    auto progress = loadEpisodeProgress(series, ticket);
    co_await std::move(favorite);
    co_await std::move(progress);
    if (ticket.live()) {
        // Both loaders catch their own failures, so this is reached after a failed read too and
        // the TV body still gets its series, just without fresh progress.
        m_cloudStateRead = true;
        feedTvBody();
    }
}

void SeriesDetailsController::setTvLayout(bool tvLayout)
{
    if (tvLayout == m_tvLayout) {
        return;
    }
    m_tvLayout = tvLayout;
    emit tvLayoutChanged();
    // If the cloud state is already read, the body is filled now. If not, this call does nothing
    // and `loadCloudState` fills it when it ends.
    feedTvBody();
}

// The body opens on the resume episode's season, so it gets the series once the
// progress was read (or failed).
void SeriesDetailsController::feedTvBody()
{
    if (m_tvLayout && m_cloudStateRead && m_series) {
        m_tvBody->setSeries(*m_series, m_progress.resumeEpisode);
        m_tvBody->setWatchedEpisodeIds(m_progress.watchedEpisodeIds);
    }
}

QCoro::Task<> SeriesDetailsController::loadFavorite(QString id, AwaitGuard::Ticket ticket)
{
    ContentSyncService* const sync = m_services.sync;
    if (id.isEmpty() || !sync) {
        co_return;
    }
    try {
        const bool favorite = co_await sync->isInWatchlist(id);
        if (ticket.live()) {
            m_isFavorite = favorite;
            emit favoriteChanged();
        }
    } catch (const std::exception& error) {
        // A failed read is only logged: the page stays usable and the flag keeps the value it had.
        qCDebug(lcDetails) << "Reading the favorite failed:" << error.what();
    }
}

QCoro::Task<> SeriesDetailsController::loadEpisodeProgress(Series series, AwaitGuard::Ticket ticket)
{
    ContentSyncService* const sync = m_services.sync;
    // Progress is matched against embedded episodes, so without them the cloud is not asked.
    if (!sync || embeddedEpisodesOf(series).isEmpty()) {
        co_return;
    }
    try {
        const QList<CloudWatchProgress> rows = co_await sync->getProgressListForSeries(series.id);
        if (ticket.live()) {
            publishProgress(seriesEpisodeProgress(series, rows));
        }
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Reading the episode progress failed:" << error.what();
    }
}

QCoro::Task<> SeriesDetailsController::toggle(Series series)
{
    // This ticket belongs to the page's life and not to a load, so a reload in the meantime does
    // not stop a failed change from being undone.
    const AwaitGuard::Ticket ticket = m_life.ticket();
    ContentSyncService* const sync = m_services.sync;
    const bool was = m_isFavorite;
    // The heart flips before the cloud answers. Starting from false, the page shows true while
    // `addToWatchlist` runs; if that throws, the flag returns to false and a notice appears.
    m_isFavorite = !was;
    emit favoriteChanged();
    std::optional<QString> failure;
    try {
        if (!sync) {
            // Throwing sends a missing service down the same path as a cloud failure, so the flip
            // is undone there too.
            throw std::logic_error("Favorites cannot be changed here.");
        }
        if (was) {
            co_await sync->removeFromWatchlist(series.id);
        } else {
            const FavoriteItem item = series;
            co_await sync->addToWatchlist(item);
        }
    } catch (const std::exception& error) {
        failure = favoriteFailureText(error);
    }
    // On success the flipped value already stands, so nothing is left to do.
    if (!failure || !ticket.ownerAlive()) {
        co_return;
    }
    m_isFavorite = was;
    emit favoriteChanged();
    if (m_services.notices) {
        m_services.notices->show(AppLocalizations::of(this).resolveAnyUserMessage(*failure));
    }
}

QCoro::Task<> SeriesDetailsController::markWatched(Episode episode)
{
    const AwaitGuard::Ticket ticket = m_life.ticket();
    ContentSyncService* const sync = m_services.sync;
    // The route's id is read before the await, while the page is sure to exist.
    const QString seriesId = arguments().id;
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
    // The change is made on a copy and published whole. The id goes into both sets, but
    // `seasonCard` tests watched first, so the episode counts once. If it was the resume episode,
    // the resume offer disappears; no successor is picked here, that takes a fresh progress read.
    SeriesEpisodeProgress next = m_progress;
    next.watchedEpisodeIds.insert(episode.id);
    next.progressedEpisodeIds.insert(episode.id);
    if (next.resumeEpisode && next.resumeEpisode->episodeId == episode.id) {
        next.resumeEpisode.reset();
    }
    publishProgress(std::move(next));
}

/*
 * Loads a movie page and handles its favorite and watched actions. runLoad() reads the kids flag,
 * then the movie, then the cloud state, and publishes the movie only after all of them, so the
 * page never shows a found movie ahead of that step. Loads use tickets from m_load, which a newer
 * load makes stale; the two actions use m_page, so a reload doesn't cancel them. Both actions wait
 * for a movie and for m_cloudStateLoaded.
 */
#include "features/details/presentation/movie_details_controller.h"

#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "core/content/kids_content_blocked_exception.h"
#include "core/l10n/app_localizations.h"
#include "core/services/tmdb_artwork_service.h"
#include "core/storage/secure_storage_service.h"
#include "core/utils/detached_task.h"
#include "core/widgets/notice_service.h"
#include "features/details/details_logging.h"
#include "features/details/domain/content_detail_input.h"
#include "features/details/presentation/async_frame_load.h"

using namespace Qt::StringLiterals;

namespace {

// Maps the catalogue's movie to the input of the detail view. The backdrop stands in for a missing
// cover, and a missing year is sought in the raw name, not in the cleaned title.
ContentDetailInput detailInputOf(const Movie& movie)
{
    ContentDetailInput input;
    input.title = TmdbArtworkService::sanitizedPlaylistDisplayTitle(movie.name);
    input.posterUrl = movie.coverImage ? movie.coverImage : movie.backdropImage;
    input.description = movie.description;
    input.tmdbContentType = TmdbContentType::movie;
    input.tmdbId = movie.tmdbId;
    input.year = movie.year ? movie.year : TmdbArtworkService::extractYearFromTitle(movie.name);
    input.trailerUrl = movie.trailer;
    input.preferTmdbOverview = true;
    input.preferTmdbTitle = true;
    input.playlistRating = movie.rating;
    input.tagline = movie.tagline;
    input.genres = movie.genres;
    input.runtimeSeconds = movie.duration;
    input.director = movie.director;
    input.cast = movie.cast;
    input.rated = movie.contentRating;
    return input;
}

} // namespace

MovieDetailsController::MovieDetailsController(QObject* parent)
    : MovieDetailsController(DetailPageServices::offered(), parent)
{ }

MovieDetailsController::MovieDetailsController(DetailPageServices services, QObject* parent)
    : QObject(parent)
    , m_services(services)
    , m_load(new AsyncFrameLoad(this))
{ }

MovieDetailsController::~MovieDetailsController()
{
    // Both guards are closed so that loads and actions still waiting for an answer don't touch the
    // destroyed controller.
    m_page.close();
    m_load->close();
}

void MovieDetailsController::setMovieId(const QString& id)
{
    // Setting the same id again starts no load; reloadAfterFix() is the way to load the same movie
    // anew.
    if (id == m_movieId) {
        return;
    }
    m_movieId = id;
    emit movieIdChanged();
    runDetached(lcDetails, "Loading the movie", [this] { return runLoad(); });
}

void MovieDetailsController::reloadAfterFix()
{
    // The caches must be cleared before the load starts, or it could be answered with the old
    // titles.
    if (m_services.repository) {
        m_services.repository->clearDetailCaches();
    }
    runDetached(lcDetails, "Loading the movie", [this] { return runLoad(); });
}

QCoro::Task<> MovieDetailsController::runLoad()
{
    const AwaitGuard::Ticket ticket = m_load->begin();
    const DetailPageServices services = m_services;
    const QString id = m_movieId;
    try {
        if (!services.repository || !services.storage) {
            throw std::logic_error("The movie cannot be read here.");
        }
        // The flag has to be known before the movie is requested, because getMovieById() takes it
        // as an argument.
        const bool kids = co_await services.storage->getProfileIsKids();
        if (!ticket.live()) {
            co_return;
        }
        std::optional<Movie> movie;
        try {
            movie = co_await services.repository->getMovieById(id, kids);
        } catch (const KidsContentBlockedException&) {
            if (!ticket.live()) {
                co_return;
            }
            // A block is not a failure: movie stays empty and the code runs on, so the page is
            // shown with kidsBlocked true and found false.
            m_kidsBlocked = true;
            emit stateChanged();
        }
        if (!ticket.live()) {
            co_return;
        }
        if (movie) {
            co_await loadCloudState(ticket);
            // loadCloudState() returns normally when the ticket has gone stale, so the caller has
            // to check again before storing the movie.
            if (!ticket.live()) {
                co_return;
            }
        }
        // A movie that wasn't found is stored as well, which clears an earlier one and makes found
        // false.
        m_movie = std::move(movie);
        emit movieChanged();
        m_load->show(ticket);
    } catch (const std::exception& error) {
        // The page may be gone by the time a failure arrives; its members with it.
        if (ticket.live()) {
            m_load->fail(ticket, error);
        }
    }
}

QCoro::Task<> MovieDetailsController::loadCloudState(AwaitGuard::Ticket ticket)
{
    ContentSyncService* sync = m_services.sync;
    const QString id = m_movieId;
    std::optional<bool> favorite;
    // The outer optional says whether the request was answered, the inner one whether a progress
    // row exists. An answer without a row means not watched and resume at 0; a failed request
    // leaves the outer one empty.
    std::optional<std::optional<CloudWatchProgress>> progress;
    if (sync) {
        // Both asked at once; the page waits for the two answers.
        auto favoriteTask = sync->isInWatchlist(id);
        auto progressTask = sync->getProgress(id);
        // Each answer has its own try, so a failure of one is logged and the other is still
        // awaited.
        try {
            favorite = co_await std::move(favoriteTask);
        } catch (const std::exception& error) {
            qCDebug(lcDetails) << "Reading the favorite state failed:" << error.what();
        }
        try {
            progress = co_await std::move(progressTask);
        } catch (const std::exception& error) {
            qCDebug(lcDetails) << "Reading the watch progress failed:" << error.what();
        }
    }
    if (!ticket.live()) {
        co_return;
    }
    // The fields are taken over only when both answers arrived; otherwise they keep their values.
    if (favorite && progress) {
        const std::optional<CloudWatchProgress>& row = *progress;
        m_isFavorite = *favorite;
        m_isWatched = row && row->isCompleted;
        // An unfinished row at 754 seconds resumes at 754. A completed row at the same position
        // counts as watched and resumes at 0.
        m_resumePositionSeconds = row && !row->isCompleted ? row->currentPositionSeconds : 0;
    }
    // Set even after failed requests or without a sync service, so the favorite and watched
    // actions become available in those cases too.
    m_cloudStateLoaded = true;
    emit stateChanged();
}

QVariant MovieDetailsController::detailInput() const
{
    return m_movie ? QVariant::fromValue(detailInputOf(*m_movie)) : QVariant();
}

QString MovieDetailsController::storedName() const
{
    return m_movie ? m_movie->name : QString();
}

QString MovieDetailsController::yearText() const
{
    return m_movie && m_movie->year ? QString::number(*m_movie->year) : QString();
}

QString MovieDetailsController::playLabel() const
{
    // A position of 0 gives "play", and 1 second or more gives "resume".
    return m_resumePositionSeconds < 1 ? u"play"_s : u"resume"_s;
}

int MovieDetailsController::durationSeconds() const
{
    return m_movie && m_movie->duration ? static_cast<int>(*m_movie->duration) : 0;
}

void MovieDetailsController::toggleFavorite()
{
    if (m_movie && m_cloudStateLoaded) {
        runDetached(lcDetails, "Changing the favorite", [this] { return runToggleFavorite(); });
    }
}

QCoro::Task<> MovieDetailsController::runToggleFavorite()
{
    const AwaitGuard::Ticket ticket = m_page.ticket();
    // The old state picks the request below and is what a failure restores, so it must be read
    // before the flip.
    const bool wasFavorite = m_isFavorite;
    // A copy, because a reload may replace or clear m_movie during the await.
    const Movie movie = *m_movie;
    ContentSyncService* sync = m_services.sync;
    m_isFavorite = !wasFavorite;
    emit stateChanged();
    try {
        if (!sync) {
            throw std::logic_error("Favorites cannot be changed here.");
        }
        if (wasFavorite) {
            co_await sync->removeFromWatchlist(movie.id);
        } else {
            const FavoriteItem item = movie;
            co_await sync->addToWatchlist(item);
        }
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Changing the favorite failed:" << error.what();
        // Only the rollback needs the ticket; on success the new state is already shown.
        if (!ticket.live()) {
            co_return;
        }
        m_isFavorite = wasFavorite;
        emit stateChanged();
    }
}

void MovieDetailsController::markAsWatched()
{
    // A movie already marked watched sends no second request.
    if (m_movie && m_cloudStateLoaded && !m_isWatched) {
        runDetached(lcDetails, "Marking the movie watched", [this] { return runMarkAsWatched(); });
    }
}

QCoro::Task<> MovieDetailsController::runMarkAsWatched()
{
    const AwaitGuard::Ticket ticket = m_page.ticket();
    const Movie movie = *m_movie;
    const DetailPageServices services = m_services;
    try {
        if (!services.sync) {
            throw std::logic_error("Progress cannot be changed here.");
        }
        co_await services.sync->markAsWatched(movie.id, u"movie"_s, movie.duration);
    } catch (const std::exception& error) {
        qCDebug(lcDetails) << "Marking the movie watched failed:" << error.what();
        // The ticket is tested first because the notice text is looked up through this object.
        // Nothing was changed before the request, so unlike the favorite there is nothing to
        // restore.
        if (ticket.live() && services.notices) {
            services.notices->show(AppLocalizations::of(this).tryAgain());
        }
        co_return;
    }
    if (!ticket.live()) {
        co_return;
    }
    m_isWatched = true;
    // Resetting the position turns playLabel() back to "play", matching what loadCloudState()
    // derives from a completed row.
    m_resumePositionSeconds = 0;
    emit stateChanged();
}

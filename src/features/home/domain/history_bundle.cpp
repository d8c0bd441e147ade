/*
 * Gathers the history page's data in one coroutine. The recent lists and the continue-watching
 * rows are requested first, then the rows are extended with next-up episodes, resolved to titles
 * and reduced by series. Titles found on the way are added to the recent lists, so the page can
 * look up what its rows refer to.
 */
#include "features/home/domain/history_bundle.h"

#include "core/content/content_repository.h"
#include "core/content/content_sync_service.h"
#include "features/content/domain/continue_watching_enrichment.h"
#include "features/home/domain/continue_watching_rows.h"

QCoro::Task<std::optional<HistoryBundle>> HistoryBundle::load(
    ContentRepository& repository, ContentSyncService& syncService, AwaitGuard::Ticket ticket)
{
    // Called before the first await, so that no request waits for another's answer.
    auto recentChannels = repository.getRecentChannels();
    auto recentMovies = repository.getRecentMovies();
    auto recentEpisodes = repository.getRecentEpisodes();
    auto pendingRows = continueWatchingOrNone(syncService);
    HistoryBundle bundle;
    bundle.channels = co_await std::move(recentChannels);
    const QList<Movie> movies = co_await std::move(recentMovies);
    bundle.episodes = co_await std::move(recentEpisodes);
    QList<CloudWatchProgress> rows = co_await std::move(pendingRows);
    // Checked after awaiting and before `repository` and `syncService` are used again, as both are
    // references that may no longer be valid.
    if (!ticket.live()) {
        co_return std::nullopt;
    }
    rows = co_await ContinueWatchingEnrichment::mergeNextUpEpisodes(rows, &repository, &syncService);
    if (!ticket.live()) {
        co_return std::nullopt;
    }
    QHash<QString, Movie> moviesById;
    QList<QString> movieOrder;
    for (const Movie& movie : movies) {
        // The order keeps an id's first place while the hash keeps its last value: ids a, b, a
        // give the order a, b with the data of the second a.
        if (!moviesById.contains(movie.id)) {
            movieOrder.append(movie.id);
        }
        moviesById.insert(movie.id, movie);
    }
    QHash<QString, Episode> episodesById;
    for (const Episode& episode : bundle.episodes) {
        episodesById.insert(episode.id, episode);
    }
    const ContinueWatchingEnriched enriched
        = co_await ContinueWatchingEnrichment::enrich(moviesById, rows, &repository, episodesById);
    if (!ticket.live()) {
        co_return std::nullopt;
    }
    bundle.continueWatching = ContinueWatchingEnrichment::dedupeBySeries(rows, enriched.episodesById);
    // Titles resolved only for the rows follow the recent ones, in the rows' order.
    for (const CloudWatchProgress& row : rows) {
        const QString& id = row.contentId;
        // Inserting the id into `moviesById` also keeps a second row with the same id from adding
        // the movie twice.
        if (enriched.moviesById.contains(id) && !moviesById.contains(id)) {
            movieOrder.append(id);
            moviesById.insert(id, enriched.moviesById.value(id));
        }
        if (enriched.episodesById.contains(id) && !episodesById.contains(id)) {
            episodesById.insert(id, enriched.episodesById.value(id));
            bundle.episodes.append(enriched.episodesById.value(id));
        }
    }
    for (const QString& id : movieOrder) {
        bundle.movies.append(moviesById.value(id));
    }
    bundle.seriesById = enriched.seriesById;
    co_return bundle;
}

/*
 * Looks up the TMDB records that a season's episodes still lack, one chunk at a time. Within a
 * chunk the look-ups overlap, and their results are gathered in episode order into `known`, which
 * grows from chunk to chunk and is handed to `publish`.
 */
#include "features/details/domain/episode_tmdb_lookup.h"

#include "core/services/tmdb_artwork_service.h"

#include <vector>

namespace {

// A look-up whose failure counts as knowing nothing, so one bad answer leaves the
// other rows of its chunk filled.
QCoro::Task<TmdbTvEpisode> lookUpEpisode(
    TmdbArtworkService& tmdb, qint64 seriesTmdbId, qint64 screenSeason, Episode episode)
{
    const SeasonEpisodeNumbers numbers = TmdbArtworkService::episodeCoordsForTmdb(
        episode.episodeNumber, episode.seasonNumber, episode.name, screenSeason);
    try {
        co_return co_await tmdb.resolveTvEpisode(numbers.episode, numbers.season, seriesTmdbId);
    } catch (const std::exception&) {
        co_return TmdbTvEpisode{};
    }
}

} // namespace

QCoro::Task<> EpisodeTmdbLookup::run(TmdbArtworkService& tmdb, qint64 seriesTmdbId, qint64 screenSeason,
    QList<Episode> episodes, EpisodeTmdbRecords known, AwaitGuard::Ticket ticket, Publish publish)
{
    // Episodes with a record are left out first, so chunks hold only real work: 30 pending
    // episodes run as 12, 12 and 6.
    QList<Episode> pending;
    for (const Episode& episode : episodes) {
        if (!known.contains(episode.id)) {
            pending.append(episode);
        }
    }
    for (qsizetype first = 0; first < pending.size(); first += chunkSize) {
        const QList<Episode> chunk = pending.mid(first, chunkSize);
        std::vector<QCoro::Task<TmdbTvEpisode>> lookUps;
        for (const Episode& episode : chunk) {
            // A QCoro task starts running when it is called, so this loop sets the whole chunk
            // going before the first await below.
            lookUps.push_back(lookUpEpisode(tmdb, seriesTmdbId, screenSeason, episode));
        }
        bool found = false;
        for (qsizetype i = 0; i < chunk.size(); ++i) {
            const TmdbTvEpisode record = co_await std::move(lookUps[static_cast<size_t>(i)]);
            if (record.hasEnrichment()) {
                known.insert(chunk[i].id, record);
                found = true;
            }
        }
        // The page may have moved on during the awaits, so the ticket is checked before anything
        // is published.
        if (!ticket.live()) {
            co_return;
        }
        if (found) {
            publish(known);
        }
    }
}

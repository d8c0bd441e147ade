/*
 * Looks an episode up on its own and, when a series id is known, again within that series, then
 * keeps the richer reading.
 */
#include "core/content/episode_resolution.h"

#include "core/content/content_repository.h"
#include "core/content/parallel_tasks.h"

QCoro::Task<std::optional<Episode>> resolveEpisodeForDisplay(
    ContentRepository* repository, QString episodeId, std::optional<QString> seriesIdHint)
{
    const std::optional<Episode> alone = co_await noneOnFailure(repository->getEpisodeById(episodeId));
    const QString seriesId = seriesIdHint.value_or(QString()).trimmed();
    if (seriesId.isEmpty()) {
        co_return alone;
    }
    // Starts only after the first look-up has ended; a blank hint never gets here.
    const std::optional<Episode> inSeries = co_await noneOnFailure(repository->getEpisodeById(episodeId, seriesId));
    co_return Episode::preferRicher(alone, inSeries);
}

/*
 * Look-ups note what they were asked, where the tests need it, then wait a turn before reading the
 * failure flag and the data. A test can therefore still change both after the call. An unknown id
 * gives an empty optional, a failure throws.
 */
#include "features/player/memory_playback_catalog.h"

#include "support/next_turn.h"

#include <stdexcept>

QCoro::Task<std::optional<PlaybackCatalog::MovieStream>> MemoryPlaybackCatalog::getMovieById(QString id)
{
    co_await nextTurn();
    throwIfFailing();
    co_return movies.contains(id) ? std::optional(movies.value(id)) : std::nullopt;
}

QCoro::Task<std::optional<PlaybackCatalog::EpisodeStream>> MemoryPlaybackCatalog::getEpisodeById(
    QString id, std::optional<QString> seriesId)
{
    episodeHints.append(seriesId);
    co_await nextTurn();
    throwIfFailing();
    co_return episodes.contains(id) ? std::optional(episodes.value(id)) : std::nullopt;
}

QCoro::Task<QList<PlaybackCatalog::ChannelStream>> MemoryPlaybackCatalog::getChannels(int limit, int page)
{
    channelPages.append({limit, page});
    co_await nextTurn();
    throwIfFailing();
    // The page number is recorded but does not affect the answer.
    co_return channels.mid(0, limit);
}

void MemoryPlaybackCatalog::throwIfFailing() const
{
    if (fails) {
        throw std::runtime_error("Network error");
    }
}

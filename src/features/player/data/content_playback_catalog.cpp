/*
 * Serves the player's catalog from the content repository, copying the fields that the catalog's
 * own types hold. Exceptions are not caught, so a failed lookup reaches the caller, while an empty
 * result means that nothing was found.
 */
#include "features/player/data/content_playback_catalog.h"

#include "core/content/content_repository.h"

QCoro::Task<std::optional<PlaybackCatalog::MovieStream>> ContentPlaybackCatalog::getMovieById(QString id)
{
    const std::optional<Movie> movie = co_await m_repository.getMovieById(id);
    if (!movie) {
        co_return std::nullopt;
    }
    co_return MovieStream{movie->name, movie->streamUrl};
}

QCoro::Task<std::optional<PlaybackCatalog::EpisodeStream>> ContentPlaybackCatalog::getEpisodeById(
    QString id, std::optional<QString> seriesId)
{
    const std::optional<Episode> episode = co_await m_repository.getEpisodeById(id, seriesId);
    if (!episode) {
        co_return std::nullopt;
    }
    // The series id comes from the episode found, not from the argument, which may be none.
    co_return EpisodeStream{
        episode->name, episode->streamUrl, episode->seasonNumber, episode->episodeNumber, episode->seriesId};
}

QCoro::Task<QList<PlaybackCatalog::ChannelStream>> ContentPlaybackCatalog::getChannels(int limit, int page)
{
    // The page goes third here, after an optional argument left unset.
    const QList<Channel> channels = co_await m_repository.getChannels(limit, std::nullopt, page);
    QList<ChannelStream> streams;
    streams.reserve(channels.size());
    // Keeps the repository's order; no channels give an empty list.
    for (const Channel& channel : channels) {
        streams.append({channel.id, channel.name, channel.url});
    }
    co_return streams;
}

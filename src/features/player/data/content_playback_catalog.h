#pragma once

#include "features/player/domain/playback_catalog.h"

class ContentRepository;

// Playback's catalogue look-ups answered by the app's catalogue repository.
class ContentPlaybackCatalog final : public PlaybackCatalog {
public:
    explicit ContentPlaybackCatalog(ContentRepository& repository)
        : m_repository(repository)
    { }

    QCoro::Task<std::optional<MovieStream>> getMovieById(QString id) override;
    QCoro::Task<std::optional<EpisodeStream>> getEpisodeById(QString id, std::optional<QString> seriesId) override;
    QCoro::Task<QList<ChannelStream>> getChannels(int limit, int page) override;

private:
    ContentRepository& m_repository;
};

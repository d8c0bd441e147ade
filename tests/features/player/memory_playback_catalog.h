#pragma once

// The catalogue look-ups of playback, answered from memory on a later turn of the event loop.

#include "features/player/domain/playback_catalog.h"

#include <QHash>

class MemoryPlaybackCatalog final : public PlaybackCatalog {
public:
    QCoro::Task<std::optional<MovieStream>> getMovieById(QString id) override;
    QCoro::Task<std::optional<EpisodeStream>> getEpisodeById(QString id, std::optional<QString> seriesId) override;
    // The first `limit` channels; the tests' catalogues have one page.
    QCoro::Task<QList<ChannelStream>> getChannels(int limit, int page) override;

    QHash<QString, MovieStream> movies;
    QHash<QString, EpisodeStream> episodes;
    QList<ChannelStream> channels;
    bool fails = false;
    QList<std::optional<QString>> episodeHints;
    QList<std::pair<int, int>> channelPages;

private:
    void throwIfFailing() const;
};

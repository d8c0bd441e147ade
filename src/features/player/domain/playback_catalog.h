#pragma once

#include <QCoroTask>
#include <QList>
#include <QString>
#include <optional>

// The catalogue look-ups that start playback, with only what playback reads of each
// record. Missing titles answer none; failures are exceptions.
class PlaybackCatalog {
public:
    struct MovieStream {
        QString name;
        QString streamUrl;
    };
    struct EpisodeStream {
        QString name;
        QString streamUrl;
        qint64 seasonNumber = 0;
        qint64 episodeNumber = 0;
        std::optional<QString> seriesId;
    };
    struct ChannelStream {
        QString id;
        QString name;
        QString url;
    };

    virtual ~PlaybackCatalog() = default;
    virtual QCoro::Task<std::optional<MovieStream>> getMovieById(QString id) = 0;
    virtual QCoro::Task<std::optional<EpisodeStream>> getEpisodeById(QString id, std::optional<QString> seriesId) = 0;
    virtual QCoro::Task<QList<ChannelStream>> getChannels(int limit, int page) = 0;
};

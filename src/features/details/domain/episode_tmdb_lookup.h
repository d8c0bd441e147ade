#pragma once

#include "core/content/episode.h"
#include "core/services/tmdb_tv_episode.h"
#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>
#include <functional>

class TmdbArtworkService;

// TMDB records of a season's episodes, by episode id; only records that carry something.
using EpisodeTmdbRecords = QHash<QString, TmdbTvEpisode>;

// Fills episode rows from TMDB without flooding the cloud: the episodes `known` lacks
// are looked up `chunkSize` at once, one chunk after the other. After each chunk that
// found something, `publish` receives everything known so far, so rows fill in chunk by
// chunk. Stops once `ticket` is no longer live.
class EpisodeTmdbLookup {
public:
    static constexpr int chunkSize = 12;
    using Publish = std::function<void(const EpisodeTmdbRecords&)>;

    static QCoro::Task<> run(TmdbArtworkService& tmdb, qint64 seriesTmdbId, qint64 screenSeason,
        QList<Episode> episodes, EpisodeTmdbRecords known, AwaitGuard::Ticket ticket, Publish publish);
};

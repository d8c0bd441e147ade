#pragma once

#include "core/content/channel.h"
#include "core/content/cloud_watch_progress.h"
#include "core/content/episode.h"
#include "core/content/movie.h"
#include "core/content/series.h"
#include "core/state/await_guard.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <optional>

class ContentRepository;
class ContentSyncService;

// What the history page shows from one load: the recent channels, movies and episodes
// (with those the continue-watching rows resolved to added at their ends), the
// continue-watching rows after the pipeline and the series they belong to.
struct HistoryBundle {
    QList<Channel> channels;
    QList<Movie> movies;
    QList<Episode> episodes;
    QList<CloudWatchProgress> continueWatching;
    QHash<QString, Series> seriesById;

    bool isEmpty() const
    {
        return channels.isEmpty() && movies.isEmpty() && episodes.isEmpty() && continueWatching.isEmpty();
    }

    // The four requests are sent together; a failed continue-watching request only
    // empties that rail, any other failure fails the load. None once `ticket` is no longer
    // live: the services may be gone with the page.
    static QCoro::Task<std::optional<HistoryBundle>> load(
        ContentRepository& repository, ContentSyncService& syncService, AwaitGuard::Ticket ticket);
};

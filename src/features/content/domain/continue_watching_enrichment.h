#pragma once

#include "core/content/cloud_watch_progress.h"
#include "features/content/domain/continue_watching_enriched.h"

#include <QCoroTask>
#include <QHash>
#include <QList>
#include <QString>

class ContentRepository;
class ContentSyncService;

// Turns the cloud's bare continue-watching rows into cards, always in this order:
// mergeNextUpEpisodes puts the next episode first for series whose last episode the
// viewer finished; enrich loads the movies, episodes and series the cards show; and
// dedupeBySeries keeps one row per series and drops finished ones. The services
// passed in must outlive the call.
class ContinueWatchingEnrichment {
public:
    // Series examined for a next episode, and rows enriched, per call.
    static constexpr int nextUpCandidateLimit = 12;
    static constexpr int enrichedRowLimit = 15;

    // New next-up rows (position 0) first, then the given rows. A failed history gives
    // the rows unchanged; a failure for one series skips that series.
    static QCoro::Task<QList<CloudWatchProgress>> mergeNextUpEpisodes(
        QList<CloudWatchProgress> rows, ContentRepository* repository, ContentSyncService* syncService);

    // Loads what the first unfinished rows need, reusing the records the page holds.
    // Failed look-ups leave their id out; the call itself does not fail.
    static QCoro::Task<ContinueWatchingEnriched> enrich(QHash<QString, Movie> existingMovies,
        QList<CloudWatchProgress> rows, ContentRepository* repository, QHash<QString, Episode> existingEpisodes = {},
        QHash<QString, Series> existingSeries = {});

    // One row per series (the furthest started episode, else the furthest one), with
    // finished rows and rows without an id dropped; the given order is kept.
    static QList<CloudWatchProgress> dedupeBySeries(
        const QList<CloudWatchProgress>& rows, const QHash<QString, Episode>& episodesById);

    static bool isEpisodeProgress(const CloudWatchProgress& row);
    // Content id to series id, for every row that has both.
    static QHash<QString, QString> seriesIdHints(const QList<CloudWatchProgress>& rows);
};

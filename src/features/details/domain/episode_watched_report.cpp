/*
 * Wraps the sync service's watched call so that a missing service or a thrown standard exception
 * reaches the caller as false.
 */
#include "features/details/domain/episode_watched_report.h"

#include "core/content/content_sync_service.h"

#include <QLoggingCategory>

namespace {
Q_LOGGING_CATEGORY(lcWatchedReport, "tavrin.details.watched")
}

QCoro::Task<bool> reportEpisodeWatched(ContentSyncService* sync, Episode episode, QString seriesId)
{
    if (!sync) {
        co_return false;
    }
    try {
        const QString contentType = QStringLiteral("episode");
        // The episode's full duration goes along with the mark; true is returned only once this
        // await ends without throwing.
        co_await sync->markAsWatched(episode.id, contentType, episode.durationSeconds, seriesId);
        co_return true;
    } catch (const std::exception& error) {
        qCDebug(lcWatchedReport) << "Marking an episode watched failed:" << error.what();
        co_return false;
    }
}

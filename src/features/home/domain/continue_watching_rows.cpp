/*
 * Awaits the profile's continue-watching rows and turns any exception into a debug message and an
 * empty list, so callers can await the result without a handler of their own.
 */
#include "features/home/domain/continue_watching_rows.h"

#include "core/content/content_sync_service.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcContinueWatchingRows, "tavrin.home")

QCoro::Task<QList<CloudWatchProgress>> continueWatchingOrNone(ContentSyncService& syncService)
{
    try {
        co_return co_await syncService.getContinueWatching();
    } catch (const std::exception& error) {
        qCDebug(lcContinueWatchingRows) << "Continue watching unavailable:" << error.what();
    } catch (...) {
        qCDebug(lcContinueWatchingRows) << "Continue watching unavailable";
    }
    co_return {};
}

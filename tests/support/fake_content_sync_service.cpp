/*
 * Keeps watch data in public lists that the operations read and change, so a later read sees an
 * earlier write. An operation that returns a task calls enter() before it touches a list; when
 * enter() throws, the refused call leaves the data as it was and appears in `calls` alone. The
 * exception travels in the task and surfaces where it is awaited. Removals from history and
 * progress also emit historyChanged().
 */
#include "fake_content_sync_service.h"

#include "core/content/no_selected_profile_error.h"

#include <algorithm>

namespace tavrin::test {

void FakeContentSyncService::enter(const QString& operation, const QString& argument)
{
    calls.append(argument.isNull() ? operation : operation + u':' + argument);
    // The profile comes before `failing`: with no profile selected, an operation named in
    // `failing` throws NoSelectedProfileError, not FakeFailure.
    if (!profileSelected) {
        throw NoSelectedProfileError();
    }
    if (failing.contains(operation)) {
        throw FakeFailure(operation);
    }
}

QCoro::Task<QList<CloudWatchProgress>> FakeContentSyncService::getContinueWatching()
{
    enter(QStringLiteral("getContinueWatching"));
    co_return continueWatching;
}

QCoro::Task<QList<CloudHistoryEntry>> FakeContentSyncService::getHistory()
{
    enter(QStringLiteral("getHistory"));
    co_return history;
}

QCoro::Task<> FakeContentSyncService::recordWatchById(QString contentId, QString contentType)
{
    enter(QStringLiteral("recordWatchById"), contentId);
    CloudHistoryEntry entry;
    entry.contentId = contentId;
    entry.contentType = contentType;
    // Goes to a list of its own; `history` stays as it is and no signal is sent.
    recordedWatches.append(entry);
    co_return;
}

QCoro::Task<> FakeContentSyncService::removeFromHistory(QString contentId)
{
    enter(QStringLiteral("removeFromHistory"), contentId);
    history.removeIf([&](const CloudHistoryEntry& entry) { return entry.contentId == contentId; });
    // Sent after the removal, so a slot that reads `history` finds the entry gone. It is sent even
    // when no entry matched.
    emit historyChanged();
    co_return;
}

QCoro::Task<std::optional<CloudWatchProgress>> FakeContentSyncService::getProgress(QString contentId)
{
    enter(QStringLiteral("getProgress"), contentId);
    const auto row = std::find_if(
        progress.cbegin(), progress.cend(), [&](const CloudWatchProgress& row) { return row.contentId == contentId; });
    co_return row == progress.cend() ? std::nullopt : std::optional(*row);
}

QCoro::Task<QList<CloudWatchProgress>> FakeContentSyncService::getProgressListForSeries(QString seriesId, bool)
{
    enter(QStringLiteral("getProgressListForSeries"), seriesId);
    QList<CloudWatchProgress> rows;
    for (const CloudWatchProgress& row : std::as_const(progress)) {
        if (row.seriesId == seriesId) {
            rows.append(row);
        }
    }
    co_return rows;
}

// Keeps the report as given and also turns it into the title's progress row, so getProgress()
// returns the new position afterwards.
QCoro::Task<> FakeContentSyncService::updateProgress(ProgressReport report)
{
    enter(QStringLiteral("updateProgress"), report.contentId);
    progressReports.append(report);
    CloudWatchProgress row;
    row.contentId = report.contentId;
    row.contentType = report.contentType;
    // An empty series id is stored as unset. The old row is replaced whole, so a later report
    // without a series id takes the title out of getProgressListForSeries().
    if (report.seriesId && !report.seriesId->isEmpty()) {
        row.seriesId = report.seriesId;
    }
    row.currentPositionSeconds = report.positionSeconds;
    row.durationSeconds = report.durationSeconds;
    const auto existing = std::find_if(progress.begin(), progress.end(),
        [&](const CloudWatchProgress& old) { return old.contentId == row.contentId; });
    if (existing == progress.end()) {
        progress.append(row);
    } else {
        *existing = row;
    }
    co_return;
}

QCoro::Task<> FakeContentSyncService::clearProgress(QString contentId)
{
    enter(QStringLiteral("clearProgress"), contentId);
    progress.removeIf([&](const CloudWatchProgress& row) { return row.contentId == contentId; });
    // Both lists can hold the title, so both are cleared before listeners are told.
    continueWatching.removeIf([&](const CloudWatchProgress& row) { return row.contentId == contentId; });
    emit historyChanged();
    co_return;
}

QCoro::Task<QList<CloudFavorite>> FakeContentSyncService::getWatchlist()
{
    enter(QStringLiteral("getWatchlist"));
    co_return favorites;
}

QCoro::Task<bool> FakeContentSyncService::isInWatchlist(QString contentId)
{
    enter(QStringLiteral("isInWatchlist"), contentId);
    co_return std::any_of(favorites.cbegin(), favorites.cend(),
        [&](const CloudFavorite& favorite) { return favorite.contentId == contentId; });
}

QCoro::Task<> FakeContentSyncService::addToWatchlist(FavoriteItem item)
{
    // Worked out first because enter() logs it.
    const QString contentId = favoriteContentId(item);
    enter(QStringLiteral("addToWatchlist"), contentId);
    CloudFavorite favorite;
    favorite.contentId = contentId;
    favorite.contentType = favoriteContentType(item);
    favorites.append(favorite);
    co_return;
}

QCoro::Task<> FakeContentSyncService::removeFromWatchlist(QString contentId)
{
    enter(QStringLiteral("removeFromWatchlist"), contentId);
    favorites.removeIf([&](const CloudFavorite& favorite) { return favorite.contentId == contentId; });
    co_return;
}

void FakeContentSyncService::invalidateProfileCache()
{
    // Bypasses enter(), so this call does not throw without a profile or when named in `failing`.
    calls.append(QStringLiteral("invalidateProfileCache"));
    ++profileCacheInvalidations;
}

} // namespace tavrin::test

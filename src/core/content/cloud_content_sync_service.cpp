/*
 * Reads and writes the selected profile's cloud data. A call first builds its path through
 * profilePath(), which gets the profile id from memory or storage, then sends the request and
 * decodes the answer. Two things are remembered between calls: the profile id and the progress
 * rows per series. invalidateProfileCache() drops both and raises the generation, which running
 * requests compare before they store anything. Since the service can be destroyed while a
 * coroutine is suspended, a QPointer to it is checked where members are used after a wait.
 */
#include "core/content/cloud_content_sync_service.h"

#include "core/api/api_client.h"
#include "core/api/api_url.h"
#include "core/api/cloud_answer.h"
#include "core/content/cloud_list_rows.h"
#include "core/content/no_selected_profile_error.h"
#include "core/storage/secure_storage_service.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// A failure without a status compares unequal to all three numbers, so it is not sent again.
bool isGatewayFailure(const ApiError& error)
{
    const std::optional<int> status = error.statusCode();
    return status == 502 || status == 503 || status == 504;
}

bool isNotFound(const ApiError& error)
{
    return error.statusCode() == 404;
}

// What the cloud would answer for a path without an id, without asking it.
ApiError notFound(const QByteArray& method, const QString& path)
{
    ApiResponse response;
    response.statusCode = 404;
    return ApiError::badResponse(std::move(response), u"Not found"_s, {method, path, {}});
}

} // namespace

CloudContentSyncService::CloudContentSyncService(
    ApiClient& api, SecureStorageService& storage, Delay& delay, QObject* parent)
    : ContentSyncService(parent)
    , m_api(api)
    , m_storage(storage)
    , m_delay(delay)
{ }

// Uses the remembered id, else reads it from storage. An empty stored id counts as no selection,
// like an absent one.
QCoro::Task<QString> CloudContentSyncService::requireProfileId()
{
    if (m_profileId && !m_profileId->isEmpty()) {
        // As a const value: QCoro 0.8 moves from a non-const lvalue given to co_return.
        co_return std::as_const(*m_profileId);
    }
    QPointer self(this);
    // Noted before the wait, so a change of profile during the read shows up as a different number
    // afterwards.
    const quint64 generation = m_profileGeneration;
    const std::optional<QString> stored = co_await m_storage.getProfileId();
    // Must come before any use of a member: the service may have been destroyed during the read.
    if (!self) {
        throw ApiError(ApiError::Kind::Cancelled, u"The sync service was closed"_s);
    }
    if (!stored || stored->isEmpty()) {
        throw NoSelectedProfileError();
    }
    // Read before a change of profile: good for this request, not for the next ones.
    if (generation == m_profileGeneration) {
        m_profileId = stored;
    }
    co_return *stored;
}

QCoro::Task<QString> CloudContentSyncService::profilePath(QString rest)
{
    const QString profileId = co_await requireProfileId();
    // The id is encoded as one path segment, so a slash in it cannot split the path.
    co_return u"/profiles/"_s + encodePathSegment(profileId) + rest;
}

QCoro::Task<QList<CloudWatchProgress>> CloudContentSyncService::getContinueWatching()
{
    const QString path = co_await profilePath(u"/continue-watching"_s);
    const ApiResponse response = co_await m_api.get(path);
    co_return decodeCloudList<CloudWatchProgress>(response);
}

QCoro::Task<QList<CloudHistoryEntry>> CloudContentSyncService::getHistory()
{
    const QString path = co_await profilePath(u"/history"_s);
    const ApiResponse response = co_await m_api.get(path);
    co_return decodeCloudList<CloudHistoryEntry>(response);
}

QCoro::Task<> CloudContentSyncService::recordWatchById(QString contentId, QString contentType)
{
    const QString path = co_await profilePath(u"/history"_s);
    QJsonObject body;
    body.insert(u"contentId"_s, contentId);
    body.insert(u"contentType"_s, contentType);
    // Playback reports go through the retry; the other writes of this service are sent once.
    co_await postWithGatewayRetry(path, std::move(body));
}

QCoro::Task<> CloudContentSyncService::removeFromHistory(QString contentId)
{
    co_await deleteWatchedEntry(u"history"_s, std::move(contentId));
}

QCoro::Task<std::optional<CloudWatchProgress>> CloudContentSyncService::getProgress(QString contentId)
{
    const QString path = co_await profilePath(u"/progress/"_s + encodePathSegment(contentId));
    // Checked after the path is built, so a missing profile selection still throws here even for
    // an empty id.
    if (contentId.isEmpty()) {
        co_return std::nullopt;
    }
    std::optional<ApiResponse> response;
    try {
        response = co_await m_api.get(path);
    } catch (const ApiError& error) {
        // A 404 means that nothing is recorded for the title and gives no result. Other failures
        // go on to the caller.
        if (!isNotFound(error)) {
            throw;
        }
    }
    if (!response) {
        co_return std::nullopt;
    }
    const std::optional<QJsonObject> data = CloudAnswer::dataObject(*response);
    if (!data) {
        co_return std::nullopt;
    }
    co_return CloudWatchProgress::fromJson(*data);
}

QCoro::Task<QList<CloudWatchProgress>> CloudContentSyncService::getProgressListForSeries(
    QString seriesId, bool bypassCache)
{
    // bypassCache skips just the look-up: the fresh rows still replace the cached ones below.
    if (!bypassCache) {
        const auto cached = m_seriesProgressCache.constFind(seriesId);
        if (cached != m_seriesProgressCache.constEnd()) {
            co_return *cached;
        }
    }
    QPointer self(this);
    const QString path = co_await profilePath(u"/progress"_s);
    const quint64 generation = m_profileGeneration;
    const ApiQuery query{{u"contentType"_s, u"episode"_s}, {u"seriesId"_s, seriesId}};
    const ApiResponse response = co_await m_api.get(path, query);
    QList<CloudWatchProgress> rows = decodeCloudList<CloudWatchProgress>(response);
    // The first test keeps the insert from touching a destroyed service. The second drops rows
    // when the profile changed during the request: the cache is keyed by series id alone, so they
    // would be served to the next profile.
    if (self && generation == m_profileGeneration) {
        m_seriesProgressCache.insert(seriesId, rows);
    }
    co_return rows;
}

QCoro::Task<> CloudContentSyncService::updateProgress(ProgressReport report)
{
    const QString path = co_await profilePath(u"/progress"_s);
    QJsonObject body;
    body.insert(u"contentId"_s, report.contentId);
    body.insert(u"contentType"_s, report.contentType);
    body.insert(u"positionSeconds"_s, report.positionSeconds);
    body.insert(u"durationSeconds"_s, report.durationSeconds);
    if (report.seriesId && !report.seriesId->isEmpty()) {
        body.insert(u"seriesId"_s, *report.seriesId);
        // The cached rows of this series no longer hold once a new position is reported.
        m_seriesProgressCache.remove(*report.seriesId);
    }
    co_await postWithGatewayRetry(path, std::move(body));
}

QCoro::Task<> CloudContentSyncService::clearProgress(QString contentId)
{
    co_await deleteWatchedEntry(u"progress"_s, std::move(contentId));
}

QCoro::Task<QList<CloudFavorite>> CloudContentSyncService::getWatchlist()
{
    const QString path = co_await profilePath(u"/favorites"_s);
    const ApiResponse response = co_await m_api.get(path);
    co_return decodeCloudList<CloudFavorite>(response);
}

QCoro::Task<bool> CloudContentSyncService::isInWatchlist(QString contentId)
{
    const QString path = co_await profilePath(u"/favorites/"_s + encodePathSegment(contentId) + u"/is-favorited"_s);
    if (contentId.isEmpty()) {
        co_return false;
    }
    const ApiResponse response = co_await m_api.get(path);
    const std::optional<QJsonObject> data = CloudAnswer::dataObject(response);
    // No data object, or a value other than JSON true, counts as not favorited.
    co_return data && data->value("isFavorited"_L1) == QJsonValue(true);
}

QCoro::Task<> CloudContentSyncService::addToWatchlist(FavoriteItem item)
{
    const QString path = co_await profilePath(u"/favorites"_s);
    QJsonObject body;
    body.insert(u"contentId"_s, favoriteContentId(item));
    body.insert(u"contentType"_s, favoriteContentType(item));
    co_await m_api.post(path, body);
}

QCoro::Task<> CloudContentSyncService::removeFromWatchlist(QString contentId)
{
    co_await deleteEntry(u"favorites"_s, std::move(contentId));
}

// The generation must grow along with the clearing: clearing alone would let a request that is
// already running put the previous profile's data back.
void CloudContentSyncService::invalidateProfileCache()
{
    m_profileId.reset();
    m_seriesProgressCache.clear();
    ++m_profileGeneration;
}

// Sends the report at most twice. For example, a 503 on the first try leads to a 450 ms pause and
// a second try, whose failure is thrown whatever its status. The path and body are taken by value
// because both tries need them after the caller may have returned.
QCoro::Task<> CloudContentSyncService::postWithGatewayRetry(QString path, QJsonObject body)
{
    QPointer self(this);
    for (bool retried = false;; retried = true) {
        try {
            co_await m_api.post(path, body);
            co_return;
        } catch (const ApiError& error) {
            if (retried || !isGatewayFailure(error) || !self) {
                throw;
            }
        }
        // Stands outside the handler because C++ does not allow co_await inside a catch block.
        co_await m_delay.wait(gatewayRetryPause);
        if (!self) {
            throw ApiError(ApiError::Kind::Cancelled, u"The sync service was closed"_s);
        }
    }
}

QCoro::Task<> CloudContentSyncService::deleteEntry(QString collection, QString contentId)
{
    const QString path = co_await profilePath(u'/' + collection + u'/' + encodePathSegment(contentId));
    // With an empty id the path ends right after the collection's slash and names no entry, so
    // nothing is sent.
    if (contentId.isEmpty()) {
        throw notFound("DELETE", path);
    }
    co_await m_api.deleteResource(path);
}

QCoro::Task<> CloudContentSyncService::deleteWatchedEntry(QString collection, QString contentId)
{
    QPointer self(this);
    co_await deleteEntry(std::move(collection), std::move(contentId));
    // Reached just when the deletion succeeded, as a failure leaves through the co_await above.
    // ContentRepositoryImpl drops its remembered history on this signal.
    if (self) {
        emit historyChanged();
    }
}

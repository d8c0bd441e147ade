/*
 * Sends the playlist requests and converts their replies into records. Each call builds its path,
 * sends through sendMapped(), which turns an ApiError into a PlaylistsException, and then parses
 * the reply outside that mapping, so format errors keep their own type. The methods are coroutines
 * that use the client by reference, so the client and this repository must outlive the tasks still
 * running.
 */
#include "features/playlists/data/playlists_repository.h"

#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/api/api_url.h"
#include "core/api/cloud_answer.h"
#include "core/utils/address_redaction.h"
#include "features/playlists/data/playlist_reply_format_error.h"
#include "features/playlists/data/playlists_exception.h"

#include <QJsonArray>
#include <QJsonObject>
#include <chrono>

namespace {

const QString playlistsPath = QStringLiteral("/playlists");
const QString notFoundCode = QStringLiteral("NOT_FOUND");

// The cloud imports a whole provider catalogue before it answers.
constexpr std::chrono::milliseconds catalogRefreshTimeout = std::chrono::seconds(1200);

PlaylistsException playlistNotFound()
{
    return PlaylistsException(QStringLiteral("Playlist not found"), notFoundCode);
}

// "/playlists/<id>" followed by `action`; the id is one encoded path segment.
QString playlistPath(const QString& id, const QString& action = {})
{
    // An empty id would address the collection itself.
    if (id.isEmpty()) {
        // Fails with the same error as a 404 on a single playlist, before any request is sent.
        // Inside a coroutine it reaches the caller when the task is awaited.
        throw playlistNotFound();
    }
    // For the id "7" and the action "test" this gives "/playlists/7/test"; without an action it
    // stops at "/playlists/7".
    QString path = playlistsPath + QLatin1Char('/') + encodePathSegment(id);
    if (!action.isEmpty()) {
        path += QLatin1Char('/') + action;
    }
    return path;
}

} // namespace

// The checks run from specific to general: a 404 gets a fixed text whatever the cloud wrote, then
// a lost connection, and only the remaining failures use the cloud's message, or "Request failed"
// when it sent none.
PlaylistsException PlaylistsRepository::mapApiError(const ApiError& error)
{
    const CloudAnswer::ErrorBody body(error);
    if (error.statusCode() == 404) {
        const QString path = error.path();
        // The suffix test also accepts a path with a prefix, such as "/api/v1/playlists". A path
        // like "/playlists/7" does not match and is reported as a missing playlist. The full URL
        // goes into the message, so it passes through the credential redaction first.
        if (path == playlistsPath || path.endsWith(playlistsPath)) {
            // Only a wrongly configured base URL makes the collection itself missing.
            return PlaylistsException(QStringLiteral("Playlists API returned 404 for \"%1\". Expected base URL ending "
                                                     "in /api/v1 (full URL: %2).")
                                          .arg(path, redactAddressCredentials(error.url().toString())),
                notFoundCode);
        }
        return playlistNotFound();
    }
    if (error.kind() == ApiError::Kind::ConnectionError) {
        return PlaylistsException(QStringLiteral("No internet connection"), QStringLiteral("CONNECTION_ERROR"));
    }
    return PlaylistsException(body.message().value_or(QStringLiteral("Request failed")), body.errorCode());
}

namespace {

// Sends through the REST client; a failed request becomes a PlaylistsException.
template <typename Send> QCoro::Task<ApiResponse> sendMapped(Send send)
{
    // The sender is taken by value, so it lives in this coroutine's frame while the request is
    // pending.
    std::optional<PlaylistsException> failure;
    try {
        co_return co_await send();
    } catch (const ApiError& error) {
        // Only ApiError is translated; any other exception passes through unchanged.
        failure = PlaylistsRepository::mapApiError(error);
    }
    // Reached only after the handler has run, since success returns and other exceptions leave, so
    // the optional holds a value.
    throw *failure;
}

} // namespace

PlaylistsRepository::PlaylistsRepository(ApiClient& client)
    : m_client(client)
{ }

QCoro::Task<QList<Playlist>> PlaylistsRepository::list()
{
    const ApiResponse response = co_await sendMapped([this] { return m_client.get(playlistsPath); });
    // Checked before reading the array, so that a reply of another type is reported as malformed
    // and not taken for an empty list.
    if (!response.data.isArray()) {
        throw PlaylistReplyFormatError("Malformed playlists reply: not a JSON array");
    }
    QList<Playlist> playlists;
    const QJsonArray items = response.array();
    playlists.reserve(items.size());
    for (const QJsonValue& item : items) {
        playlists.append(Playlist::fromJson(item));
    }
    co_return playlists;
}

// The id is taken by value, as are the parameters of the other calls: the coroutine's frame keeps
// its own copy while suspended, even if the caller's argument is gone.
QCoro::Task<Playlist> PlaylistsRepository::activate(QString id)
{
    const QString path = playlistPath(id, QStringLiteral("activate"));
    // Capturing the path by reference works because this frame stays alive until the awaited send
    // has finished.
    const ApiResponse response = co_await sendMapped([&] { return m_client.post(path); });
    co_return Playlist::fromJson(response.data);
}

QCoro::Task<Playlist> PlaylistsRepository::create(CreatePlaylistRequest request)
{
    const ApiResponse response = co_await sendMapped([&] { return m_client.post(playlistsPath, request.toJson()); });
    co_return Playlist::fromJson(response.data);
}

QCoro::Task<Playlist> PlaylistsRepository::update(QString id, UpdatePlaylistRequest request)
{
    const QString path = playlistPath(id);
    const ApiResponse response = co_await sendMapped([&] { return m_client.patch(path, request.toJson()); });
    co_return Playlist::fromJson(response.data);
}

QCoro::Task<> PlaylistsRepository::deletePlaylist(QString id)
{
    const QString path = playlistPath(id);
    // The reply is ignored: a task that finishes without an exception means the request succeeded.
    co_await sendMapped([&] { return m_client.deleteResource(path); });
}

QCoro::Task<PlaylistConnectionTestResult> PlaylistsRepository::testConnection(TestPlaylistConnectionRequest request)
{
    // Posts to "/playlists/test" with the whole description in the body, since this source needs
    // no id; testSavedConnection() puts the id into the path instead.
    const ApiResponse response
        = co_await sendMapped([&] { return m_client.post(playlistsPath + QStringLiteral("/test"), request.toJson()); });
    co_return PlaylistConnectionTestResult::fromJson(response.data);
}

QCoro::Task<PlaylistConnectionTestResult> PlaylistsRepository::testSavedConnection(QString id)
{
    const QString path = playlistPath(id, QStringLiteral("test"));
    const ApiResponse response = co_await sendMapped([&] { return m_client.post(path); });
    co_return PlaylistConnectionTestResult::fromJson(response.data);
}

QCoro::Task<PlaylistCatalogProbeResult> PlaylistsRepository::probeCatalog(QString id)
{
    const QString path = playlistPath(id, QStringLiteral("probe-catalog"));
    const ApiResponse response = co_await sendMapped([&] { return m_client.post(path); });
    co_return PlaylistCatalogProbeResult::fromJson(response.data);
}

QCoro::Task<PlaylistCatalogRefreshResult> PlaylistsRepository::refreshCatalog(QString id, bool force)
{
    const QString path = playlistPath(id, QStringLiteral("refresh-catalog"));
    ApiQuery query;
    // Without force the key is left out altogether, not sent as "0".
    if (force) {
        query.append({QStringLiteral("force"), QStringLiteral("1")});
    }
    ApiRequestOptions options;
    // Both limits are raised to 1200 seconds, that is 20 minutes, for this request alone; a
    // shorter receive limit could report a failure while the import is still running.
    options.sendTimeout = catalogRefreshTimeout;
    options.receiveTimeout = catalogRefreshTimeout;
    // The undefined value fills the body's place so that the query and options can follow it.
    const ApiResponse response
        = co_await sendMapped([&] { return m_client.post(path, QJsonValue(QJsonValue::Undefined), query, options); });
    co_return PlaylistCatalogRefreshResult::fromJson(response.data);
}

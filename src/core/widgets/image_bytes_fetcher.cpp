/*
 * Loads picture bytes by a proxy route or a direct route, both run under `shareFetch`, so equal
 * requests made at once cost one. `fetchNetworkOrProxy` picks the route: proxied fetches go
 * through `fetchViaProxy` and, when the proxy yields nothing, `fetchDirectAfterProxy`; others go
 * through `fetchRetrying` to `fetchDirectRetrying`. Direct requests end in `getDirect`, which
 * throws, while the coroutines that call it turn an ApiError into a missing result. Cancellation
 * is polled before each attempt, as it may come during an await.
 */
#include "core/widgets/image_bytes_fetcher.h"

#include "core/api/api_cancel_token.h"
#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/api/api_transport.h"
#include "core/utils/playlist_image_bytes_cache.h"
#include "core/utils/poster_display_url.h"
#include "core/widgets/widgets_logging.h"

#include <QCoroFuture>
#include <QPromise>
#include <QUrl>
#include <chrono>

namespace {

using namespace std::chrono_literals;
using Kind = ApiError::Kind;

constexpr auto directTimeout = 30s;
const QString proxyPath = QStringLiteral("image-proxy/playlist");
// The prefixes keep the two routes apart in `m_flights`, so a proxied fetch and a direct one of
// the same address never join.
const QString proxyRoute = QStringLiteral("proxy|");
const QString directRoute = QStringLiteral("direct|");

bool hasNetworkScheme(const QString& url)
{
    const QString scheme = QUrl(url).scheme().toLower();
    return scheme == QLatin1String("http") || scheme == QLatin1String("https");
}

bool startsWithHttp(const QString& url)
{
    return url.startsWith(QLatin1String("http://")) || url.startsWith(QLatin1String("https://"));
}

// The payload of a data: address; none when it is malformed or too large.
std::optional<QByteArray> dataUrlBytes(const QString& url)
{
    const qsizetype comma = url.indexOf(QLatin1Char(','));
    if (comma < 0) {
        return std::nullopt;
    }
    const QString header = url.left(comma);
    const QByteArray payload = url.mid(comma + 1).toLatin1();
    // Percent escapes are undone before base64, since a payload may carry + or = as %2B or %3D.
    // Without the base64 mark the payload is plain escaped text: "data:,a%20b" gives "a b".
    const QByteArray bytes = header.endsWith(QLatin1String(";base64"), Qt::CaseInsensitive)
        ? QByteArray::fromBase64(QByteArray::fromPercentEncoding(payload))
        : QByteArray::fromPercentEncoding(payload);
    if (bytes.isEmpty() || bytes.size() > ImageBytesFetcher::maxImageBytes) {
        return std::nullopt;
    }
    return bytes;
}

// Requests of one fetch stop once its element has gone.
bool cancelled(const std::shared_ptr<ApiCancelToken>& cancel)
{
    return cancel && cancel->isCancelled();
}

// The pause grows with the attempt: 300 ms before the second try, 600 ms before the third.
std::chrono::milliseconds pauseBefore(int nextAttempt)
{
    return 300ms * nextAttempt;
}

} // namespace

// `m_ownNetwork` is declared before `m_transport`, so it exists when the transport takes it and
// outlives it. The redirect policy set here touches only that own manager; a given `directNetwork`
// keeps its settings.
ImageBytesFetcher::ImageBytesFetcher(
    ApiClient* api, Delay& delay, QNetworkAccessManager* directNetwork, QObject* parent)
    : QObject(parent)
    , m_api(api)
    , m_delay(delay)
    , m_transport(std::make_unique<ApiTransport>(directNetwork ? *directNetwork : m_ownNetwork))
{
    // Image hosts often answer from another host; never from https down to http.
    m_ownNetwork.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

ImageBytesFetcher::~ImageBytesFetcher()
{
    m_transport->abortAll();
}

QString ImageBytesFetcher::activePlaylistId() const
{
    return m_activePlaylist ? m_activePlaylist() : QString();
}

void ImageBytesFetcher::checkActivePlaylist()
{
    const QString current = activePlaylistId();
    if (current != m_lastActivePlaylist) {
        // Stored before the signal, so a slot that calls this again finds nothing changed. The
        // stored id starts empty, so the first call with an active playlist announces it.
        m_lastActivePlaylist = current;
        emit activePlaylistChanged();
    }
}

bool ImageBytesFetcher::isAllowedAddress(const QString& url)
{
    return hasNetworkScheme(url) || url.startsWith(QLatin1String("data:"), Qt::CaseInsensitive);
}

// Decides retries on the proxy route and its fallback only; `fetchDirectRetrying` tries again
// after every ApiError but a cancellation.
bool ImageBytesFetcher::isTransient(const ApiError& error)
{
    switch (error.kind()) {
    case Kind::ConnectionError:
    case Kind::SendTimeout:
    case Kind::ReceiveTimeout:
    case Kind::Unknown:
        return true;
    default:
        return false;
    }
}

QCoro::Task<std::optional<FetchedImage>> ImageBytesFetcher::fetchNetworkOrProxy(
    QString url, std::shared_ptr<ApiCancelToken> cancel)
{
    const std::optional<QString> upgraded = upgradeInsecureMediaUrl(url);
    if (!upgraded) {
        co_return std::nullopt;
    }
    const QString playlistId = activePlaylistId();
    // An address that is not http(s) after the upgrade takes the direct path below even while a
    // playlist is active.
    if (!playlistId.isEmpty() && startsWithHttp(*upgraded) && m_api) {
        const QString key = proxyRoute + PlaylistImageBytesCache::key(playlistId, *upgraded);
        Fetch viaProxy = [this, upgradedUrl = *upgraded, playlistId, url, cancel] {
            return fetchViaProxy(upgradedUrl, playlistId, url, cancel);
        };
        co_return co_await shareFetch(key, cancel, std::move(viaProxy));
    }
    const std::optional<QString> display = posterDisplayUrl(url);
    if (!display) {
        co_return std::nullopt;
    }
    std::optional<QByteArray> bytes = co_await fetchRetrying(*display, cancel);
    if (!bytes) {
        co_return std::nullopt;
    }
    co_return FetchedImage{std::move(*bytes), true};
}

// The cache is keyed by the upgraded address, while the fallback builds its address from the
// original one. An empty answer or a lasting error ends the proxy tries at once; transient errors
// use up to three, and then the host is asked directly.
QCoro::Task<std::optional<FetchedImage>> ImageBytesFetcher::fetchViaProxy(
    QString upgradedUrl, QString playlistId, QString originalUrl, std::shared_ptr<ApiCancelToken> cancel)
{
    if (std::optional<QByteArray> cached = PlaylistImageBytesCache::get(playlistId, upgradedUrl)) {
        co_return FetchedImage{std::move(*cached), false};
    }
    for (int attempt = 0; attempt < attemptsPerRoute; ++attempt) {
        if (cancelled(cancel)) {
            co_return std::nullopt;
        }
        ApiRequestOptions options;
        options.cancelToken = cancel;
        options.maxBodyBytes = maxImageBytes;
        // Named before the await: GCC 12 mishandles braced temporaries inside one.
        const ApiQuery query{{QStringLiteral("url"), upgradedUrl}, {QStringLiteral("playlistId"), playlistId}};
        try {
            const ApiResponse response = co_await m_api->get(proxyPath, query, options);
            if (response.body.isEmpty()) {
                break;
            }
            PlaylistImageBytesCache::put(playlistId, upgradedUrl, response.body);
            co_return FetchedImage{response.body, false};
        } catch (const ApiError& error) {
            if (error.kind() == Kind::Cancelled) {
                co_return std::nullopt;
            }
            if (!isTransient(error) || attempt + 1 >= attemptsPerRoute) {
                qCDebug(lcWidgets) << "image proxy gave up:" << ApiError::kindName(error.kind())
                                   << error.statusCode().value_or(0);
                break;
            }
        }
        // The wait stands after the handler, since a catch block can't hold a co_await.
        co_await m_delay.wait(pauseBefore(attempt + 1));
    }
    const std::optional<QString> direct = posterDisplayUrl(originalUrl);
    if (!direct || cancelled(cancel)) {
        co_return std::nullopt;
    }
    co_return co_await fetchDirectAfterProxy(*direct, playlistId, upgradedUrl, cancel);
}

QCoro::Task<std::optional<FetchedImage>> ImageBytesFetcher::fetchDirectAfterProxy(
    QString url, QString playlistId, QString cacheUrl, std::shared_ptr<ApiCancelToken> cancel)
{
    for (int attempt = 0; attempt < attemptsPerRoute; ++attempt) {
        if (cancelled(cancel)) {
            co_return std::nullopt;
        }
        try {
            QByteArray bytes = co_await getDirect(url, cancel);
            if (bytes.isEmpty()) {
                co_return std::nullopt;
            }
            // Filed under the address that `fetchViaProxy` looks up, so a later fetch of this
            // picture can be answered before the proxy is asked.
            PlaylistImageBytesCache::put(playlistId, cacheUrl, bytes);
            co_return FetchedImage{std::move(bytes), true};
        } catch (const ApiError& error) {
            if (error.kind() == Kind::Cancelled || !isTransient(error) || attempt + 1 >= attemptsPerRoute) {
                co_return std::nullopt;
            }
        }
        co_await m_delay.wait(pauseBefore(attempt + 1));
    }
    co_return std::nullopt;
}

QCoro::Task<std::optional<QByteArray>> ImageBytesFetcher::fetchRetrying(
    QString url, std::shared_ptr<ApiCancelToken> cancel)
{
    if (!isAllowedAddress(url)) {
        qCDebug(lcWidgets) << "image address refused: not http, https or data";
        co_return std::nullopt;
    }
    if (!hasNetworkScheme(url)) {
        co_return dataUrlBytes(url);
    }
    Fetch direct = [this, url, cancel] { return fetchDirectRetrying(url, cancel); };
    std::optional<FetchedImage> fetched = co_await shareFetch(directRoute + url, cancel, std::move(direct));
    if (!fetched) {
        co_return std::nullopt;
    }
    co_return std::move(fetched->bytes);
}

// Tries again at once, with no pause, after an empty answer as well as after an error.
QCoro::Task<std::optional<FetchedImage>> ImageBytesFetcher::fetchDirectRetrying(
    QString url, std::shared_ptr<ApiCancelToken> cancel)
{
    for (int attempt = 0; attempt < attemptsPerRoute; ++attempt) {
        if (cancelled(cancel)) {
            co_return std::nullopt;
        }
        try {
            QByteArray bytes = co_await getDirect(url, cancel);
            if (!bytes.isEmpty()) {
                co_return FetchedImage{std::move(bytes), true};
            }
        } catch (const ApiError& error) {
            if (error.kind() == Kind::Cancelled) {
                co_return std::nullopt;
            }
        }
    }
    co_return std::nullopt;
}

// Loops because a joined fetch can end with nothing merely because its owner cancelled. Say A owns
// the flight while B and C wait: when A cancels, the first of them to resume finds no flight and
// starts its own, and the other can join that one. A failure under an owner that did not cancel is
// shared as none.
QCoro::Task<std::optional<FetchedImage>> ImageBytesFetcher::shareFetch(
    QString key, std::shared_ptr<ApiCancelToken> cancel, Fetch fetch)
{
    const AwaitGuard::Ticket alive = m_lifetime.ticket();
    for (auto flight = m_flights.constFind(key); flight != m_flights.cend(); flight = m_flights.constFind(key)) {
        Flight joined = flight.value();
        std::optional<FetchedImage> fetched = co_await joined.outcome;
        // After the await the fetcher may be gone, so `alive` is asked before `m_flights` is
        // touched again.
        if (cancelled(cancel) || !alive.live()) {
            co_return std::nullopt;
        }
        // Only an owner that gave up leaves the picture to be asked for again.
        if (fetched || !cancelled(joined.ownerCancel)) {
            co_return fetched;
        }
    }

    QPromise<std::optional<FetchedImage>> promise;
    promise.start();
    const quint64 id = ++m_lastFlightId;
    m_flights.insert(key, Flight{id, promise.future(), cancel});
    const auto land = [this, &alive, &key, id] {
        // Ids start at 1 and a missing key yields a Flight with id 0, so only this flight's own
        // entry is removed.
        if (alive.live() && m_flights.value(key).id == id) {
            m_flights.remove(key);
        }
    };
    try {
        std::optional<FetchedImage> fetched = co_await fetch();
        // The entry goes before the outcome is published; a waiter that looks again could
        // otherwise find this finished flight and join it once more.
        land();
        promise.addResult(fetched);
        promise.finish();
        co_return fetched;
    } catch (...) {
        land();
        // Waiters get the exception through the future, and the owner gets it from the rethrow.
        promise.setException(std::current_exception());
        promise.finish();
        throw;
    }
}

QCoro::Task<QByteArray> ImageBytesFetcher::getDirect(QString url, std::shared_ptr<ApiCancelToken> cancel)
{
    if (!hasNetworkScheme(url)) {
        throw ApiError(Kind::BadResponse, QStringLiteral("Only http and https pictures are fetched"));
    }
    ApiTransport::Outgoing outgoing;
    outgoing.origin = {"GET", url, QUrl(url)};
    outgoing.request = QNetworkRequest(QUrl(url));
    outgoing.method = "GET";
    outgoing.timeouts = {directTimeout, directTimeout, directTimeout};
    outgoing.cancelToken = std::move(cancel);
    outgoing.maxBodyBytes = maxImageBytes;
    const ApiResponse response = co_await m_transport->send(std::move(outgoing));
    co_return response.body;
}

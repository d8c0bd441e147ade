#pragma once

#include "core/state/await_guard.h"
#include "core/utils/clock.h"

#include <QByteArray>
#include <QCoroTask>
#include <QFuture>
#include <QHash>
#include <QNetworkAccessManager>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class ApiCancelToken;
class ApiClient;
class ApiError;
class ApiTransport;

// The bytes of one remote picture and the route that brought them.
struct FetchedImage {
    QByteArray bytes;
    // The image host answered, not the cloud's image proxy.
    bool direct = false;
};

// Fetches the bytes of every remote picture of the app. While a playlist is active an
// http(s) artwork address goes through the cloud's image proxy (which reaches hosts the
// viewer's network may not), with short pauses after transient failures, and falls
// back to the image host itself; bytes that arrive are kept in the playlist image byte
// cache, so a picture seen before costs no request. Without an active playlist the
// host is asked directly, three times at most. Callers that want one picture by one
// route at the same time share one fetch.
//
// Only http, https and data addresses are fetched, an answer larger than
// `maxImageBytes` is refused, and a direct request carries none of the session's
// credentials. Cancelling the token given to a fetch aborts it: it then answers none.
// The fetch shared by several callers is the first caller's: when that one cancels, the
// others ask again for themselves.
class ImageBytesFetcher : public QObject {
    Q_OBJECT

public:
    static constexpr qint64 maxImageBytes = 10 * 1024 * 1024;
    static constexpr int attemptsPerRoute = 3;

    // `api` may be null (no cloud: every picture is fetched directly). Direct requests go
    // through `directNetwork` when given (it must outlive the fetcher), else their own.
    explicit ImageBytesFetcher(ApiClient* api, Delay& delay = Delay::real(),
        QNetworkAccessManager* directNetwork = nullptr, QObject* parent = nullptr);
    ~ImageBytesFetcher() override;

    // Tells which playlist is active (empty for none); none is assumed without it.
    void setActivePlaylistProvider(std::function<QString()> provider) { m_activePlaylist = std::move(provider); }
    QString activePlaylistId() const;
    // Called when the playlists may have changed: announces `activePlaylistChanged` when
    // another playlist (or none) is active now, so pictures load again by the new route.
    void checkActivePlaylist();

    // The picture at `url` by the route the active playlist decides; none when every
    // route failed, the address is blank or refused, or the fetch was cancelled.
    QCoro::Task<std::optional<FetchedImage>> fetchNetworkOrProxy(QString url, std::shared_ptr<ApiCancelToken> cancel);
    // The picture at `url` straight from its host, asked again after any failure.
    QCoro::Task<std::optional<QByteArray>> fetchRetrying(QString url, std::shared_ptr<ApiCancelToken> cancel);

    // Whether a picture may be fetched from `url` at all.
    static bool isAllowedAddress(const QString& url);

signals:
    void activePlaylistChanged();

private:
    using Fetch = std::function<QCoro::Task<std::optional<FetchedImage>>()>;
    // A fetch of one picture by one route, awaited by every caller that wants it meanwhile.
    struct Flight {
        quint64 id = 0;
        QFuture<std::optional<FetchedImage>> outcome;
        // The first caller's token, which the fetch runs under.
        std::shared_ptr<ApiCancelToken> ownerCancel;
    };

    // Joins the fetch of `key` in flight, or runs `fetch` as the one others join.
    QCoro::Task<std::optional<FetchedImage>> shareFetch(
        QString key, std::shared_ptr<ApiCancelToken> cancel, Fetch fetch);
    QCoro::Task<std::optional<FetchedImage>> fetchViaProxy(
        QString upgradedUrl, QString playlistId, QString originalUrl, std::shared_ptr<ApiCancelToken> cancel);
    QCoro::Task<std::optional<FetchedImage>> fetchDirectAfterProxy(
        QString url, QString playlistId, QString cacheUrl, std::shared_ptr<ApiCancelToken> cancel);
    QCoro::Task<std::optional<FetchedImage>> fetchDirectRetrying(QString url, std::shared_ptr<ApiCancelToken> cancel);
    // One direct request; throws ApiError.
    QCoro::Task<QByteArray> getDirect(QString url, std::shared_ptr<ApiCancelToken> cancel);

    static bool isTransient(const ApiError& error);

    ApiClient* m_api;
    Delay& m_delay;
    std::function<QString()> m_activePlaylist;
    QString m_lastActivePlaylist;
    QNetworkAccessManager m_ownNetwork;
    std::unique_ptr<ApiTransport> m_transport;
    QHash<QString, Flight> m_flights;
    quint64 m_lastFlightId = 0;
    AwaitGuard m_lifetime;
};

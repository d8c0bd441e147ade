#pragma once

#include "core/api/api_error.h"
#include "core/api/api_request.h"
#include "core/api/api_response.h"
#include "core/api/api_transport.h"
#include "core/api/token_refresh_outcome.h"
#include "core/state/await_guard.h"
#include "core/utils/clock.h"

#include <QCoroTask>
#include <QList>
#include <QObject>
#include <QUrl>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QNetworkAccessManager;
class SecureStorageService;

// The one REST client of the app: every cloud request of every repository goes
// through it. It joins paths to the API base, attaches the session credentials,
// renews an expired access token once for any number of requests refused at the same
// moment (they wait and are sent again), retries idempotent requests after transient
// failures, and hands every other failure to the caller as an ApiError.
//
// Each request method returns the decoded answer, or throws ApiError.
class ApiClient : public QObject {
    Q_OBJECT

public:
    using RefreshTokenCallback = std::function<QCoro::Task<TokenRefreshOutcome>()>;
    using LogoutCallback = std::function<void()>;

    static constexpr std::chrono::milliseconds defaultTimeout{30'000};

    // The build's API base URL (ends in /api/v1/).
    static QUrl defaultBaseUrl();

    // `delay` serves the retry back-off, so tests can run it without waiting.
    explicit ApiClient(SecureStorageService& storage, QUrl baseUrl = defaultBaseUrl(), Delay& delay = Delay::real(),
        QObject* parent = nullptr);
    ~ApiClient() override;

    QUrl baseUrl() const { return m_baseUrl; }

    // The time-outs of every request that does not set its own (30 s each unless changed).
    void setDefaultTimeouts(ApiTransport::Timeouts timeouts) { m_defaultTimeouts = timeouts; }

    QCoro::Task<ApiResponse> get(QString path, ApiQuery query = {}, ApiRequestOptions options = {});
    QCoro::Task<ApiResponse> head(QString path, ApiQuery query = {}, ApiRequestOptions options = {});
    QCoro::Task<ApiResponse> post(QString path, QJsonValue body = QJsonValue(QJsonValue::Undefined),
        ApiQuery query = {}, ApiRequestOptions options = {});
    QCoro::Task<ApiResponse> patch(QString path, QJsonValue body = QJsonValue(QJsonValue::Undefined),
        ApiQuery query = {}, ApiRequestOptions options = {});
    QCoro::Task<ApiResponse> deleteResource(QString path, QJsonValue body = QJsonValue(QJsonValue::Undefined),
        ApiQuery query = {}, ApiRequestOptions options = {});
    QCoro::Task<ApiResponse> send(ApiRequest request);

    // The address a request for `path` and `query` is sent to.
    QUrl resolve(const QString& path, const ApiQuery& query = {}) const;

    // The stored tokens, and the session's end, forwarded to the secure storage.
    QCoro::Task<std::optional<QString>> getAccessToken();
    QCoro::Task<std::optional<QString>> getRefreshToken();
    QCoro::Task<> clearAuthData();

    // Supplies the renewal when the refresh on 401 needs one; without it the client's own
    // refreshTokenInternal() serves. It must report every failure as an outcome.
    void setOnRefreshToken(RefreshTokenCallback callback) { m_onRefreshToken = std::move(callback); }
    // Called (not awaited) after a refused renewal has cleared the session.
    void setOnLogout(LogoutCallback callback) { m_onLogout = std::move(callback); }

    // The built-in renewal: POST /auth/refresh with the stored refresh token and store
    // the new pair. Never throws: every failure is an outcome.
    QCoro::Task<TokenRefreshOutcome> refreshTokenInternal();

    bool isRefreshing() const { return m_isRefreshing; }

    // Refuses new requests (they fail as cancelled); requests in flight finish.
    void close();
    bool isClosed() const { return m_closed; }

private:
    // One request on its way through the chain, with what the chain knows about it.
    struct Call {
        ApiRequest request{};
        // Retries already made for this request.
        int retryAttempt = 0;
        // Sent again after a renewal: its 401 never starts or joins another renewal.
        bool resentAfterRefresh = false;
        // How many renewals had ended when this send read its credentials.
        quint64 renewalsEndedBefore = 0;
    };
    // A request waiting for the renewal under way.
    struct QueuedRequest;

    QCoro::Task<ApiResponse> sendThroughChain(Call call);
    QCoro::Task<ApiTransport::Outgoing> prepare(ApiRequest request);
    QCoro::Task<std::optional<ApiResponse>> refreshOnUnauthorized(Call call, ApiError error);
    QCoro::Task<ApiResponse> waitForRenewal(Call call, ApiError firstError);
    QCoro::Task<ApiResponse> renewAndResend(Call call, ApiError firstError);
    QCoro::Task<TokenRefreshOutcome> obtainRefreshOutcome();
    QCoro::Task<std::optional<ApiResponse>> retryTransientFailure(Call call, ApiError error);
    void addPendingRequest(QueuedRequest request);
    QCoro::Task<> processPendingRequests();
    void clearPendingRequests();
    QCoro::Task<> handleRefreshFailure();
    void endRenewal(bool succeeded);

    bool qualifiesForRefresh(const Call& call, const ApiError& error) const;
    ApiError::Origin originOf(const ApiRequest& request) const;

    SecureStorageService& m_storage;
    QUrl m_baseUrl;
    Delay& m_delay;
    std::unique_ptr<QNetworkAccessManager> m_network;
    std::unique_ptr<ApiTransport> m_transport;
    ApiTransport::Timeouts m_defaultTimeouts{defaultTimeout, defaultTimeout, defaultTimeout};
    bool m_isRefreshing = false;
    // Renewals that have ended, and whether the last one renewed the session.
    quint64 m_renewalsEnded = 0;
    bool m_lastRenewalSucceeded = false;
    std::vector<QueuedRequest> m_pendingRequests;
    RefreshTokenCallback m_onRefreshToken;
    LogoutCallback m_onLogout;
    bool m_closed = false;
    // Requests resuming after an await end once the client is being destroyed.
    AwaitGuard m_guard;
};

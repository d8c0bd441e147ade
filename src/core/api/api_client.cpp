/*
 * Runs requests through one coroutine chain: credentials are read, the transport sends, and a
 * failure may lead to a session renewal or a retry, both of which re-enter the chain with the same
 * Call. The retry count and the resent mark travel in that Call and keep the recursion finite. One
 * renewal runs at a time: while m_isRefreshing is set, further 401s wait in m_pendingRequests
 * until renewAndResend() replays or fails them. The chain, the renewal and the retry hold a guard
 * ticket and test it after awaiting, because the client may be destroyed meanwhile.
 */
#include "core/api/api_client.h"

#include "build_config.h"
#include "core/api/api_cancel_token.h"
#include "core/api/api_logging.h"
#include "core/api/api_url.h"
#include "core/api/retry_after.h"
#include "core/storage/secure_storage_service.h"

#include <QCoroFuture>
#include <QFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QPromise>
#include <algorithm>
#include <array>

namespace {

using Kind = ApiError::Kind;

// Sign-in, registration, the renewal itself and the update check carry no credentials
// and never start a renewal. A plain substring test on the path as the caller gave it.
constexpr std::array<QLatin1StringView, 4> anonymousPaths{
    QLatin1StringView("/auth/login"),
    QLatin1StringView("/auth/register"),
    QLatin1StringView("/auth/refresh"),
    QLatin1StringView("app/release"),
};

// The last entry has no leading slash, so it matches both "app/release" and "/app/release".
bool isAnonymousPath(const QString& path)
{
    return std::any_of(anonymousPaths.begin(), anonymousPaths.end(),
        [&path](QLatin1StringView anonymous) { return path.contains(anonymous); });
}

// Counts repeats, not sends: a request that keeps failing is sent three times in all.
constexpr int maxRetries = 2;

const QString refreshPath = QStringLiteral("/auth/refresh");
const QString accessTokenField = QStringLiteral("accessToken");
const QString refreshTokenField = QStringLiteral("refreshToken");

// Narrower than HTTP's own definition: DELETE counts as not repeatable here, so a lost answer
// never leads to a second deletion by retry.
bool isIdempotent(const QByteArray& method)
{
    const QByteArray upper = method.toUpper();
    return upper == "GET" || upper == "HEAD";
}

// A status, when there is one, decides alone. A 500 is therefore final, and so is a 200 whose body
// did not decode, while a 503 is worth another try.
bool isTransient(const ApiError& error)
{
    if (const std::optional<int> status = error.statusCode()) {
        return *status == 429 || *status == 502 || *status == 503 || *status == 504;
    }
    switch (error.kind()) {
    case Kind::ConnectionTimeout:
    case Kind::SendTimeout:
    case Kind::ReceiveTimeout:
    case Kind::ConnectionError:
    case Kind::Unknown:
        return true;
    // Bad certificates and cancellations end here, since sending again would not change them or
    // would go against the caller.
    default:
        return false;
    }
}

// The attempt counts from zero. A 429 without a usable Retry-After waits 600 ms, then 1200 ms;
// other failures wait 350 ms, then 900 ms.
std::chrono::milliseconds retryDelay(const ApiError& error, int retryAttempt)
{
    using std::chrono::milliseconds;
    if (error.statusCode() == 429) {
        // The response can be dereferenced because a status code exists only when a response is
        // attached.
        const std::optional<std::chrono::seconds> retryAfter = parseRetryAfter(error.response()->header("retry-after"));
        return retryAfter ? milliseconds(*retryAfter) : milliseconds(600 * (retryAttempt + 1));
    }
    return retryAttempt == 0 ? milliseconds(350) : milliseconds(900);
}

QByteArray encodeBody(const QJsonValue& body)
{
    // Undefined means no body at all, unlike JSON null, which falls through to the scalar case and
    // is sent as the text null.
    if (body.isUndefined()) {
        return {};
    }
    if (body.isObject()) {
        return QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact);
    }
    if (body.isArray()) {
        return QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact);
    }
    // A scalar: QJsonDocument holds only objects and arrays, so wrap and unwrap it.
    const QByteArray wrapped = QJsonDocument(QJsonArray{body}).toJson(QJsonDocument::Compact);
    // Cuts off the two brackets: true becomes [true], six bytes, and the four from index 1 are
    // kept.
    return wrapped.mid(1, wrapped.size() - 2);
}

// What the renewal delivers to a waiting request: the answer to its replay, the error
// its replay ended with, or neither, in which case it fails with its own first 401.
struct QueuedResult {
    std::optional<ApiResponse> response;
    std::optional<ApiError> error;
};

} // namespace

// Owns the call to replay and shares the promise with the coroutine suspended in waitForRenewal().
// The promise is held by pointer because QPromise can only be moved.
struct ApiClient::QueuedRequest {
    Call call;
    std::shared_ptr<QPromise<QueuedResult>> completion;

    // Must run once per request; both users take the request out of the queue first. The result
    // has to be added before finish(), since a finished promise accepts no more results.
    void complete(QueuedResult result) const
    {
        completion->addResult(std::move(result));
        completion->finish();
    }
};

QUrl ApiClient::defaultBaseUrl()
{
    return QUrl(QString::fromUtf8(tavrin::build::apiBaseUrl));
}

// Storage and delay are kept by reference, so both must outlive the client.
ApiClient::ApiClient(SecureStorageService& storage, QUrl baseUrl, Delay& delay, QObject* parent)
    : QObject(parent)
    , m_storage(storage)
    , m_baseUrl(std::move(baseUrl))
    , m_delay(delay)
    , m_network(std::make_unique<QNetworkAccessManager>())
{
    // Redirects stay on the API's origin, so the bearer token never reaches another host.
    m_network->setRedirectPolicy(QNetworkRequest::SameOriginRedirectPolicy);
    // The transport works on the network manager by reference. The manager is declared first in
    // the class, so it is also destroyed last.
    m_transport = std::make_unique<ApiTransport>(*m_network);
}

ApiClient::~ApiClient()
{
    // Requests that resume while the client is torn down below see it as gone.
    m_guard.close();
    // Waiting requests get an empty result and so fail with their own first 401.
    clearPendingRequests();
    // Every request in flight ends now, as cancelled, while the network manager still exists.
    m_transport->abortAll();
}

QCoro::Task<ApiResponse> ApiClient::get(QString path, ApiQuery query, ApiRequestOptions options)
{
    // The body is spelled out as undefined because a default QJsonValue is null, which would be
    // sent as a body.
    return send({"GET", std::move(path), std::move(query), QJsonValue(QJsonValue::Undefined), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::head(QString path, ApiQuery query, ApiRequestOptions options)
{
    return send({"HEAD", std::move(path), std::move(query), QJsonValue(QJsonValue::Undefined), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::post(QString path, QJsonValue body, ApiQuery query, ApiRequestOptions options)
{
    return send({"POST", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::patch(QString path, QJsonValue body, ApiQuery query, ApiRequestOptions options)
{
    return send({"PATCH", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::deleteResource(
    QString path, QJsonValue body, ApiQuery query, ApiRequestOptions options)
{
    return send({"DELETE", std::move(path), std::move(query), std::move(body), std::move(options)});
}

QCoro::Task<ApiResponse> ApiClient::send(ApiRequest request)
{
    // Upper case from here on, so the transport, the error origin and the log all show the same
    // spelling.
    request.method = request.method.toUpper();
    Call call;
    call.request = std::move(request);
    return sendThroughChain(std::move(call));
}

QUrl ApiClient::resolve(const QString& path, const ApiQuery& query) const
{
    return joinApiUrl(m_baseUrl, path, query);
}

QCoro::Task<std::optional<QString>> ApiClient::getAccessToken()
{
    return m_storage.getAccessToken();
}
QCoro::Task<std::optional<QString>> ApiClient::getRefreshToken()
{
    return m_storage.getRefreshToken();
}
QCoro::Task<> ApiClient::clearAuthData()
{
    return m_storage.clearAuthData();
}

// The flag is read at the start of each pass through the chain, so a retry or replay that begins
// after this call is refused too.
void ApiClient::close()
{
    m_closed = true;
}

ApiError::Origin ApiClient::originOf(const ApiRequest& request) const
{
    return {request.method, request.path, resolve(request.path, request.query)};
}

// The chain: credentials on the way out; on failure the renewal on 401, then the
// retry of transient failures, then the caller. A request sent again by either step
// runs through the whole chain once more.
QCoro::Task<ApiResponse> ApiClient::sendThroughChain(Call call)
{
    // Taken before the first await, while the client is certain to exist.
    const auto ticket = m_guard.ticket();
    if (m_closed) {
        throw ApiError(Kind::Cancelled, QStringLiteral("The client is closed"), originOf(call.request));
    }

    // A failed credential read fails the request at once, past the error steps.
    call.renewalsEndedBefore = m_renewalsEnded;
    // The renewal count is noted before this read. If a renewal ends during the read, a later 401
    // is therefore resent or failed on that renewal's result and does not start another. The
    // request is passed as a copy, because a replay needs it intact.
    ApiTransport::Outgoing outgoing = co_await prepare(call.request);
    if (!ticket.live()) {
        throw ApiError(Kind::Cancelled, QStringLiteral("The client is closed"), outgoing.origin);
    }

    // The error is carried out of the handler because C++ does not allow co_await inside a catch
    // block.
    std::optional<ApiError> failure;
    try {
        co_return co_await m_transport->send(std::move(outgoing));
    } catch (const ApiError& error) {
        failure = error;
    }
    if (!ticket.live()) {
        throw *failure;
    }

    // An empty result means this step does not apply. If the step resends and that fails, its
    // exception leaves from here and skips the retry below, as the nested pass has already made
    // its own retries.
    std::optional<ApiResponse> renewed = co_await refreshOnUnauthorized(call, *failure);
    if (renewed) {
        co_return std::move(*renewed);
    }
    std::optional<ApiResponse> retried = co_await retryTransientFailure(call, *failure);
    if (retried) {
        co_return std::move(*retried);
    }
    throw *failure;
}

// Builds the outgoing request anew on each pass, which is how a replay after a renewal picks up
// the new token.
QCoro::Task<ApiTransport::Outgoing> ApiClient::prepare(ApiRequest request)
{
    ApiTransport::Outgoing outgoing;
    outgoing.origin = originOf(request);
    outgoing.request = QNetworkRequest(outgoing.origin.url);
    outgoing.method = request.method;
    outgoing.body = encodeBody(request.body);
    outgoing.cancelToken = request.options.cancelToken;
    outgoing.maxBodyBytes = request.options.maxBodyBytes;
    outgoing.timeouts = {request.options.connectTimeout.value_or(m_defaultTimeouts.connect),
        request.options.sendTimeout.value_or(m_defaultTimeouts.send),
        request.options.receiveTimeout.value_or(m_defaultTimeouts.receive)};
    outgoing.request.setRawHeader("Content-Type", "application/json");
    outgoing.request.setRawHeader("Accept", "application/json");
    // setRawHeader() replaces a header of the same name, so the order sets the precedence: the
    // caller overrides the two defaults above, and the stored credentials below override the
    // caller.
    for (const auto& [name, value] : request.options.headers) {
        outgoing.request.setRawHeader(name, value);
    }
    // Absolute addresses outside the API base leave here as well, so the session token and profile
    // are not attached to them.
    if (isAnonymousPath(request.path) || !isUnderApiBase(m_baseUrl, request.path)) {
        co_return outgoing;
    }

    // Both reads start together; each request reads afresh, so a renewed token or a
    // newly chosen profile is used by the very next request.
    QCoro::Task<std::optional<QString>> tokenRead = m_storage.getAccessToken();
    QCoro::Task<std::optional<QString>> profileRead = m_storage.getProfileId();
    std::optional<QString> token;
    std::optional<QString> profileId;
    std::optional<QString> readError;
    try {
        token = co_await std::move(tokenRead);
    } catch (const std::exception& error) {
        readError = QString::fromUtf8(error.what());
    }
    // The second read is awaited even if the first one failed. When both fail, the token's error
    // is the one reported.
    try {
        profileId = co_await std::move(profileRead);
    } catch (const std::exception& error) {
        readError = readError.value_or(QString::fromUtf8(error.what()));
    }
    // Failing here keeps a storage problem from turning into a request without credentials, whose
    // 401 could set off a needless renewal.
    if (readError) {
        throw ApiError(Kind::Unknown, QStringLiteral("Failed to read access token: ") + *readError, outgoing.origin);
    }
    // No stored token is not an error: the request goes out without the header and the server
    // decides.
    if (token) {
        outgoing.request.setRawHeader("Authorization", "Bearer " + token->toUtf8());
    }
    if (profileId && !profileId->isEmpty()) {
        outgoing.request.setRawHeader("x-profile-id", profileId->toUtf8());
    }
    co_return outgoing;
}

// Tells whether a 401 means an expired access token. Anonymous and foreign addresses carried no
// token, and a resent call has already had its renewal.
bool ApiClient::qualifiesForRefresh(const Call& call, const ApiError& error) const
{
    if (error.statusCode() != 401) {
        return false;
    }
    const QString& path = call.request.path;
    if (!isUnderApiBase(m_baseUrl, path) || isAnonymousPath(path) || call.resentAfterRefresh) {
        return false;
    }
    // A 401 without an error code qualifies, since an empty optional differs from both codes.
    const std::optional<QString> code = error.errorCode();
    return code != QLatin1String("INVALID_CREDENTIALS") && code != QLatin1String("REFRESH_TOKEN_INVALID");
}

// Sorts a 401 into one of three cases: join the running renewal, use the result of one that has
// just ended, or start a new one. QCoro tasks start at once, so renewAndResend() sets
// m_isRefreshing with no await after the test here, and two refused requests cannot both start a
// renewal.
QCoro::Task<std::optional<ApiResponse>> ApiClient::refreshOnUnauthorized(Call call, ApiError error)
{
    if (!qualifiesForRefresh(call, error)) {
        co_return std::nullopt;
    }
    if (m_isRefreshing) {
        co_return co_await waitForRenewal(std::move(call), std::move(error));
    }
    // A renewal ended while this request was on its way with the token of before: it
    // belongs to that renewal, which never runs twice for the same requests.
    if (call.renewalsEndedBefore != m_renewalsEnded) {
        // Example: A and B both leave when the count is 0. A's renewal ends and makes it 1, then
        // B's 401 arrives and 0 differs from 1. B is sent again if that renewal succeeded;
        // otherwise it fails with its own 401.
        if (!m_lastRenewalSucceeded) {
            throw error;
        }
        call.resentAfterRefresh = true;
        co_return co_await sendThroughChain(std::move(call));
    }
    co_return co_await renewAndResend(std::move(call), std::move(error));
}

QCoro::Task<ApiResponse> ApiClient::waitForRenewal(Call call, ApiError firstError)
{
    auto completion = std::make_shared<QPromise<QueuedResult>>();
    QFuture<QueuedResult> done = completion->future();
    completion->start();
    // The call moves into the queue; this coroutine keeps only the promise and the first error.
    addPendingRequest({std::move(call), completion});

    QueuedResult result = co_await done;
    if (result.response) {
        co_return std::move(*result.response);
    }
    // The replay's own error wins; the first 401 stands in when the queue was cleared without a
    // replay.
    throw result.error.value_or(firstError);
}

void ApiClient::addPendingRequest(QueuedRequest request)
{
    m_pendingRequests.push_back(std::move(request));
}

// Leads the renewal for all waiting requests. On success it replays the queue, then its own call,
// then whatever joined meanwhile; on failure it lets the waiting requests fail. m_isRefreshing
// stays set throughout, so late 401s still join the queue.
QCoro::Task<ApiResponse> ApiClient::renewAndResend(Call call, ApiError firstError)
{
    const auto ticket = m_guard.ticket();
    // Whatever escapes below, no request is left waiting and the next 401 can renew again.
    struct RenewalScope {
        ApiClient* client;
        AwaitGuard::Ticket ticket;
        ~RenewalScope()
        {
            // The ticket is tested first because the pointer dangles once the client is gone. On
            // the ordinary paths endRenewal() has already cleared the flag and nothing happens
            // here.
            if (ticket.live() && client->m_isRefreshing) {
                client->clearPendingRequests();
                client->endRenewal(false);
            }
        }
    } scope{this, ticket};
    m_isRefreshing = true;
    qCInfo(lcApi) << "Access token refused; renewing the session";

    const TokenRefreshOutcome outcome = co_await obtainRefreshOutcome();
    std::optional<QString> token;
    if (ticket.live() && outcome == TokenRefreshOutcome::success) {
        try {
            // Reads the token back to confirm that it was stored. If it cannot be read, the
            // renewal counts as a temporary failure and the session is kept.
            token = co_await m_storage.getAccessToken();
        } catch (const std::exception& error) {
            qCWarning(lcApi) << "Could not read the renewed access token:" << error.what();
        }
    }
    if (!ticket.live()) {
        throw firstError;
    }

    if (outcome == TokenRefreshOutcome::success && token) {
        qCInfo(lcApi) << "Session renewed; sending the refused requests again";
        co_await processPendingRequests();
        std::optional<ApiResponse> response;
        std::optional<ApiError> failure;
        if (ticket.live()) {
            // A second 401 now goes to the caller. Without the mark this call would queue up for
            // the very renewal it is leading and never finish.
            call.resentAfterRefresh = true;
            try {
                response = co_await sendThroughChain(std::move(call));
            } catch (const ApiError& error) {
                failure = error;
            }
        }
        if (!ticket.live()) {
            throw failure.value_or(firstError);
        }
        // Requests refused while this one was on its way again wait for this renewal too.
        co_await processPendingRequests();
        if (ticket.live()) {
            endRenewal(true);
        }
        if (response) {
            co_return std::move(*response);
        }
        // Reports how the second send failed; the first 401 is only the fallback.
        throw failure.value_or(firstError);
    }

    if (outcome == TokenRefreshOutcome::authFailure) {
        qCInfo(lcApi) << "Session renewal refused; signing out";
        co_await handleRefreshFailure();
    } else {
        qCInfo(lcApi) << "Session renewal failed for now; keeping the session";
        clearPendingRequests();
    }
    if (ticket.live()) {
        endRenewal(false);
    }
    throw firstError;
}

// Flag, result and count change together with no await between them. refreshOnUnauthorized() reads
// the result only after seeing that the count has moved.
void ApiClient::endRenewal(bool succeeded)
{
    m_isRefreshing = false;
    m_lastRenewalSucceeded = succeeded;
    ++m_renewalsEnded;
}

// Turns exceptions into a temporary failure, so an unexpected error in the callback does not sign
// the user out.
QCoro::Task<TokenRefreshOutcome> ApiClient::obtainRefreshOutcome()
{
    try {
        if (m_onRefreshToken) {
            co_return co_await m_onRefreshToken();
        }
        co_return co_await refreshTokenInternal();
    } catch (const std::exception& error) {
        qCWarning(lcApi) << "Session renewal failed:" << error.what();
    } catch (...) {
        qCWarning(lcApi) << "Session renewal failed";
    }
    co_return TokenRefreshOutcome::transientFailure;
}

// Replays the waiting requests one after another, oldest first; a failed replay is handed to its
// own waiter and does not stop the rest.
QCoro::Task<> ApiClient::processPendingRequests()
{
    const auto ticket = m_guard.ticket();
    // Requests that join while the queue is being replayed are replayed in turn.
    while (ticket.live() && !m_pendingRequests.empty()) {
        // Taken out before the await, because new requests may be appended meanwhile and
        // reallocate the vector.
        QueuedRequest next = std::move(m_pendingRequests.front());
        m_pendingRequests.erase(m_pendingRequests.begin());
        // Without this mark a renewed 401 would join the queue this loop is emptying, and the loop
        // would wait on itself.
        next.call.resentAfterRefresh = true;
        QueuedResult result;
        try {
            result.response = co_await sendThroughChain(next.call);
        } catch (const ApiError& error) {
            result.error = error;
        } catch (const std::exception& error) {
            result.error = ApiError(Kind::Unknown, QString::fromUtf8(error.what()), originOf(next.call.request));
        }
        next.complete(std::move(result));
    }
}

// Fails the waiting requests with their own first 401. The swap leaves the member empty
// beforehand, so a request queued during the loop cannot disturb the iteration.
void ApiClient::clearPendingRequests()
{
    std::vector<QueuedRequest> waiting;
    waiting.swap(m_pendingRequests);
    for (const QueuedRequest& request : waiting) {
        request.complete({});
    }
}

// Ends the session after a refused renewal. A failure to clear the storage is only logged, so the
// logout callback still runs.
QCoro::Task<> ApiClient::handleRefreshFailure()
{
    const auto ticket = m_guard.ticket();
    clearPendingRequests();
    try {
        co_await m_storage.clearAuthData();
    } catch (const std::exception& error) {
        qCWarning(lcApi) << "Could not clear the session:" << error.what();
    }
    if (!ticket.live()) {
        co_return;
    }
    // Requests refused while the session was being cleared fail the same way.
    clearPendingRequests();
    if (m_onLogout) {
        try {
            m_onLogout();
        } catch (const std::exception& error) {
            qCWarning(lcApi) << "Signing out failed:" << error.what();
        }
    }
}

QCoro::Task<TokenRefreshOutcome> ApiClient::refreshTokenInternal()
{
    try {
        const std::optional<QString> refreshToken = co_await m_storage.getRefreshToken();
        // Without a refresh token no renewal can succeed, so this counts as a refusal and leads to
        // signing out.
        if (!refreshToken) {
            co_return TokenRefreshOutcome::authFailure;
        }
        // Built apart: GCC 12 cannot compile an initializer list inside a co_await expression.
        QJsonObject body;
        body.insert(refreshTokenField, *refreshToken);
        std::optional<ApiResponse> response;
        std::optional<ApiError> failure;
        try {
            // This goes through the normal chain but cannot recurse: the path is anonymous, so its
            // 401 starts no renewal, and a POST is not retried.
            response = co_await post(refreshPath, body);
        } catch (const ApiError& error) {
            failure = error;
        }
        if (failure) {
            co_return refreshOutcomeForFailure(*failure);
        }
        // Other success codes, such as 204, are treated as a refusal.
        if (response->statusCode != 200) {
            co_return TokenRefreshOutcome::authFailure;
        }
        const QJsonObject answer = response->object();
        const QJsonValue accessToken = answer.value(accessTokenField);
        // A 200 without a usable token counts as temporary, so the session is kept and a later 401
        // can try again.
        if (!accessToken.isString()) {
            co_return TokenRefreshOutcome::transientFailure;
        }
        co_await m_storage.saveAccessToken(accessToken.toString());
        const QJsonValue newRefreshToken = answer.value(refreshTokenField);
        if (!newRefreshToken.isString()) {
            co_return TokenRefreshOutcome::transientFailure;
        }
        co_await m_storage.saveRefreshToken(newRefreshToken.toString());
        co_return TokenRefreshOutcome::success;
    } catch (const std::exception& error) {
        qCWarning(lcApi) << "Session renewal failed:" << error.what();
    }
    co_return TokenRefreshOutcome::transientFailure;
}

// Waits, then sends the call through the whole chain again. Attempts 0 and 1 are retried and
// attempt 2 gives up, so a lasting 503 costs waits of 350 ms and 900 ms before it reaches the
// caller.
QCoro::Task<std::optional<ApiResponse>> ApiClient::retryTransientFailure(Call call, ApiError error)
{
    if (!isIdempotent(call.request.method) || !isTransient(error) || call.retryAttempt >= maxRetries) {
        co_return std::nullopt;
    }
    const auto ticket = m_guard.ticket();
    const std::chrono::milliseconds wait = retryDelay(error, call.retryAttempt);
    // The query is cut from the logged path: "/profiles?page=2" appears as "/profiles".
    qCDebug(lcApi).noquote() << "Retrying" << call.request.method << call.request.path.section(QLatin1Char('?'), 0, 0)
                             << "in" << wait.count() << "ms after" << ApiError::kindName(error.kind());
    co_await m_delay.wait(wait);
    if (!ticket.live()) {
        throw error;
    }
    const std::shared_ptr<ApiCancelToken>& cancelToken = call.request.options.cancelToken;
    // Nothing is in flight during the wait, so a cancellation made then is noticed here, once the
    // wait is over.
    if (cancelToken && cancelToken->isCancelled()) {
        throw ApiError(Kind::Cancelled, QStringLiteral("The request was cancelled"), originOf(call.request));
    }
    // Raised on this coroutine's own copy, which the next pass receives; that pass then decides
    // about any further retry.
    call.retryAttempt += 1;
    co_return co_await sendThroughChain(std::move(call));
}

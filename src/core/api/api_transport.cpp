/*
 * Runs one HTTP exchange as a coroutine. send() starts the reply, signal handlers move a single
 * timer through the connect, send and receive phases, and the coroutine resumes once the reply has
 * finished. The handlers do not throw: they record in endedBy or tooLarge why the exchange has to
 * stop, then abort the reply. Those records are read before the reply's own error, because an
 * abort by itself looks like a plain cancellation. What remains is sorted into transport failures,
 * results without a status, and HTTP answers, whose body is decoded before the status decides
 * between returning and throwing.
 */
#include "core/api/api_transport.h"

#include "core/api/api_cancel_token.h"

#include <QCoroNetworkReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>
#include <optional>

namespace {

using Kind = ApiError::Kind;

// Deletes the reply later unless its manager already took it down.
class ReplyOwner {
public:
    explicit ReplyOwner(QNetworkReply* reply)
        : m_reply(reply)
    { }
    ~ReplyOwner()
    {
        if (m_reply) {
            // deleteLater() leaves the reply alive until the event loop runs, so its signals are
            // cut first and no handler hears from it after the owner is gone.
            m_reply->disconnect();
            m_reply->deleteLater();
        }
    }
    Q_DISABLE_COPY_MOVE(ReplyOwner)

    QNetworkReply* get() const { return m_reply.data(); }

private:
    // Turns null by itself when the reply is destroyed elsewhere, which is what keeps the
    // destructor from touching a dead object.
    QPointer<QNetworkReply> m_reply;
};

enum class Phase { Connecting, Sending, Receiving };

Kind timeoutKind(Phase phase)
{
    switch (phase) {
    case Phase::Connecting:
        return Kind::ConnectionTimeout;
    case Phase::Sending:
        return Kind::SendTimeout;
    case Phase::Receiving:
        break;
    }
    return Kind::ReceiveTimeout;
}

QString timeoutMessage(Kind kind, std::chrono::milliseconds limit)
{
    const QString ms = QString::number(limit.count());
    switch (kind) {
    case Kind::ConnectionTimeout:
        return QStringLiteral("No connection within %1 ms").arg(ms);
    case Kind::SendTimeout:
        return QStringLiteral("The request was not sent within %1 ms").arg(ms);
    default:
        return QStringLiteral("No answer within %1 ms").arg(ms);
    }
}

QString networkErrorName(QNetworkReply::NetworkError error)
{
    const char* name = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error);
    // valueToKey() returns null for a value without an enumerator; the number then stands in for
    // the name.
    return name ? QString::fromLatin1(name) : QString::number(error);
}

bool isRedirectRefusal(QNetworkReply::NetworkError error)
{
    return error == QNetworkReply::InsecureRedirectError || error == QNetworkReply::TooManyRedirectsError;
}

// Errors below the HTTP-status range mean the exchange itself failed.
bool isTransportError(QNetworkReply::NetworkError error)
{
    // ConnectionRefusedError (1) counts as a transport error, ContentNotFoundError (203) does not,
    // so a 404 goes on to be read as an answer.
    return error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied;
}

Kind transportErrorKind(QNetworkReply::NetworkError error, bool requestSent)
{
    switch (error) {
    case QNetworkReply::SslHandshakeFailedError:
        return Kind::BadCertificate;
    case QNetworkReply::OperationCanceledError:
        return Kind::Cancelled;
    case QNetworkReply::TimeoutError:
        // Qt has one time-out error for the whole exchange; whether the request had gone out
        // decides which phase is blamed.
        return requestSent ? Kind::ReceiveTimeout : Kind::ConnectionTimeout;
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return Kind::ConnectionError;
    default:
        return Kind::Unknown;
    }
}

bool isJson(const QByteArray& contentType)
{
    // A substring match, so "application/problem+json; charset=utf-8" counts as well.
    return contentType.toLower().contains("json");
}

// Any JSON value, scalars included (QJsonDocument only takes objects and arrays).
std::optional<QJsonValue> decodeJson(const QByteArray& body)
{
    if (body.trimmed().isEmpty()) {
        return QJsonValue(QJsonValue::Null);
    }
    QJsonParseError error;
    // The brackets turn a scalar into a document Qt accepts: 5 is parsed as [5]. They would also
    // let "1,2" through as two elements, hence the check for exactly one.
    const QJsonDocument wrapped = QJsonDocument::fromJson('[' + body + ']', &error);
    const QJsonArray values = wrapped.array();
    if (error.error != QJsonParseError::NoError || values.size() != 1) {
        return std::nullopt;
    }
    return values.at(0);
}

ApiResponse responseOf(QNetworkReply& reply)
{
    ApiResponse response;
    response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.reasonPhrase = reply.attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    response.headers = reply.rawHeaderPairs();
    response.body = reply.readAll();
    // Text is the default form; send() replaces it when the content type announces JSON that
    // decodes.
    response.data = QString::fromUtf8(response.body);
    return response;
}

QString statusMessage(const ApiResponse& response)
{
    QString message = QStringLiteral("The server answered %1").arg(response.statusCode);
    if (!response.reasonPhrase.isEmpty()) {
        message += QLatin1Char(' ') + response.reasonPhrase;
    }
    return message;
}

} // namespace

ApiTransport::ApiTransport(QNetworkAccessManager& network, QObject* parent)
    : QObject(parent)
    , m_network(network)
{ }

void ApiTransport::abortAll()
{
    emit abortRequested();
}

// Taking outgoing by value keeps it in the coroutine frame, so the origin reference and the
// handlers can use it across the co_await.
QCoro::Task<ApiResponse> ApiTransport::send(Outgoing outgoing)
{
    const ApiError::Origin& origin = outgoing.origin;
    // A token cancelled before this point has already raised its signal, which the connection made
    // further down would not hear.
    if (outgoing.cancelToken && outgoing.cancelToken->isCancelled()) {
        throw ApiError(Kind::Cancelled, QStringLiteral("The request was cancelled"), origin);
    }

    // Upload progress tells when the body has gone out; Qt thins these signals out otherwise.
    outgoing.request.setAttribute(QNetworkRequest::EmitAllUploadProgressSignalsAttribute, true);
    QNetworkReply* sent = nullptr;
    // The test is for a null body, not an empty one: an empty but non-null QByteArray still takes
    // the branch that passes a body. A GET with a body goes out as a custom request.
    if (outgoing.method == "GET" && outgoing.body.isNull()) {
        sent = m_network.get(outgoing.request);
    } else if (outgoing.method == "HEAD") {
        sent = m_network.head(outgoing.request);
    } else if (outgoing.body.isNull()) {
        // Without an upload device: Qt never reports an empty upload as sent.
        sent = m_network.sendCustomRequest(outgoing.request, outgoing.method);
    } else {
        sent = m_network.sendCustomRequest(outgoing.request, outgoing.method, outgoing.body);
    }
    // Schedules the reply's deletion on each way out from here, the throws included.
    ReplyOwner owner(sent);
    QNetworkReply& reply = *sent;

    // The time-out that applies depends on how far the exchange got; the timer restarts
    // on every sign of progress.
    QTimer timer;
    timer.setSingleShot(true);
    Phase phase = Phase::Connecting;
    bool requestSent = false;
    std::optional<Kind> endedBy;
    const auto limitOf = [&outgoing](Phase of) {
        switch (of) {
        case Phase::Connecting:
            return outgoing.timeouts.connect;
        case Phase::Sending:
            return outgoing.timeouts.send;
        case Phase::Receiving:
            break;
        }
        return outgoing.timeouts.receive;
    };
    const auto arm = [&](Phase next) {
        phase = next;
        // Starting a running timer restarts it, so a limit measures silence and not total
        // duration: with a 30 s receive limit, data arriving every 10 s can go on for minutes.
        timer.start(limitOf(next));
    };
    const auto end = [&](Kind kind) {
        // The first cause wins, and a reply that has already finished keeps its result. The cause
        // is stored before abort(), which can raise further signals at once.
        if (!endedBy && !reply.isFinished()) {
            endedBy = kind;
            reply.abort();
        }
    };
    // The timer is the context object of these connections, so they end with it and no handler
    // runs on captured locals that are gone. Plain http does not raise this signal and stays in
    // Connecting until a later one.
    connect(&reply, &QNetworkReply::encrypted, &timer, [&] {
        if (phase == Phase::Connecting) {
            arm(Phase::Sending);
        }
    });
    connect(&reply, &QNetworkReply::uploadProgress, &timer, [&](qint64 bytesSent, qint64 bytesTotal) {
        // A late upload signal must not move the phase back to Sending once the request is out,
        // and a report of 0 bytes is no progress. With 1000 bytes in total, 400 sent arms Sending
        // and 1000 sent arms Receiving.
        if (requestSent || bytesSent <= 0) {
            return;
        }
        arm(bytesSent >= bytesTotal ? Phase::Receiving : Phase::Sending);
    });
    connect(&reply, &QNetworkReply::requestSent, &timer, [&] {
        requestSent = true;
        arm(Phase::Receiving);
    });
    // An answer over the size limit is cut off as soon as its size shows: announced or received.
    bool tooLarge = false;
    const auto checkSize = [&](qint64 size) {
        // A size equal to the limit passes, and without a limit nothing is checked. An exchange
        // that is already ending keeps its first reason.
        if (outgoing.maxBodyBytes && size > *outgoing.maxBodyBytes && !tooLarge && !endedBy) {
            tooLarge = true;
            reply.abort();
        }
    };
    connect(&reply, &QNetworkReply::metaDataChanged, &timer, [&] {
        arm(Phase::Receiving);
        // Without a Content-Length header this is 0, and the check falls to the bytes counted by
        // downloadProgress.
        checkSize(reply.header(QNetworkRequest::ContentLengthHeader).toLongLong());
    });
    connect(&reply, &QNetworkReply::downloadProgress, &timer, [&](qint64 received) {
        arm(Phase::Receiving);
        checkSize(received);
    });
    // The phase is read when the timer fires, so the error names the stage the exchange had
    // reached by then.
    connect(&timer, &QTimer::timeout, &timer, [&] { end(timeoutKind(phase)); });
    connect(this, &ApiTransport::abortRequested, &timer, [&] { end(Kind::Cancelled); });
    if (outgoing.cancelToken) {
        connect(outgoing.cancelToken.get(), &ApiCancelToken::cancelled, &timer, [&] { end(Kind::Cancelled); });
    }
    arm(Phase::Connecting);

    // Through the pointer: awaiting the reply object itself would only wait for its first bytes.
    co_await sent;
    timer.stop();

    if (endedBy) {
        const QString message = *endedBy == Kind::Cancelled ? QStringLiteral("The request was cancelled")
                                                            : timeoutMessage(*endedBy, limitOf(phase));
        throw ApiError(*endedBy, message, origin);
    }
    if (tooLarge) {
        // Only the status is passed on; whatever part of the body had arrived is left out of the
        // error.
        ApiResponse response;
        response.statusCode = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        throw ApiError::badResponse(std::move(response),
            QStringLiteral("The answer is larger than %1 bytes").arg(*outgoing.maxBodyBytes), origin);
    }
    const QNetworkReply::NetworkError error = reply.error();
    const bool hasStatus = reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid();
    // A redirect Qt refused to follow did bring a status, so a 302 is reported further down as a
    // bad response and not as a failed request.
    if (isTransportError(error) && !(isRedirectRefusal(error) && hasStatus)) {
        throw ApiError(transportErrorKind(error, requestSent),
            QStringLiteral("The request failed (%1)").arg(networkErrorName(error)), origin);
    }
    // Catches errors outside the transport range that came without an HTTP answer, such as
    // ProtocolUnknownError.
    if (!hasStatus) {
        throw ApiError(Kind::Unknown, QStringLiteral("The request failed (%1)").arg(networkErrorName(error)), origin);
    }

    ApiResponse response = responseOf(reply);
    bool decoded = true;
    if (isJson(reply.header(QNetworkRequest::ContentTypeHeader).toByteArray())) {
        if (const std::optional<QJsonValue> json = decodeJson(response.body)) {
            response.data = *json;
        } else {
            // response.data keeps the body's text here, so the error still carries what the server
            // sent.
            decoded = false;
        }
    }
    const bool success = response.statusCode >= 200 && response.statusCode < 300;
    if (success && decoded) {
        co_return response;
    }
    // Built before the response is moved into the error. A 502 with broken JSON reads "The server
    // answered 502 Bad Gateway with a body that is not valid JSON".
    QString message = statusMessage(response);
    if (!decoded) {
        message += QStringLiteral(" with a body that is not valid JSON");
    }
    throw ApiError::badResponse(std::move(response), message, origin);
}

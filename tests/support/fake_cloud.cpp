/*
 * Plays the cloud for tests by answering real HTTP requests with scripted responses.
 * handleRequest() records and announces a request, then looks for the first registered route that
 * fits: its handler makes the answer, a holding route parks the request until answerHeld(), and
 * without a route the answer is a 404. Answers leave through respond(), which also carries out
 * delays, dropped or stalled connections and slow bodies. Delays and slow bodies run on timers, so
 * the test has to keep the event loop spinning while it waits.
 */
#include "support/fake_cloud.h"

#include <QHostAddress>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QJsonArray>
#include <QJsonObject>
#include <QTcpSocket>
#include <QTimer>
#include <stdexcept>

namespace tavrin::test {

namespace {

// Has to agree with the path written out in baseUrl(), or the client's requests would count as
// outside the API.
const QString apiPrefix = QStringLiteral("/api/v1");

// Empty parts are skipped, so "/auth/login/" and "auth/login" give the same two segments and the
// root gives none.
QStringList splitPath(const QString& path)
{
    return path.split(QLatin1Char('/'), Qt::SkipEmptyParts);
}

bool segmentsMatch(const QStringList& pattern, const QStringList& actual)
{
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == QLatin1String("**") && i == pattern.size() - 1) {
            return true;
        }
        if (i >= actual.size()) {
            return false;
        }
        if (pattern[i] != QLatin1String("*") && pattern[i] != actual[i]) {
            return false;
        }
    }
    return pattern.size() == actual.size();
}

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get:
        return "GET";
    case QHttpServerRequest::Method::Put:
        return "PUT";
    case QHttpServerRequest::Method::Delete:
        return "DELETE";
    case QHttpServerRequest::Method::Post:
        return "POST";
    case QHttpServerRequest::Method::Head:
        return "HEAD";
    case QHttpServerRequest::Method::Options:
        return "OPTIONS";
    case QHttpServerRequest::Method::Patch:
        return "PATCH";
    case QHttpServerRequest::Method::Connect:
        return "CONNECT";
    case QHttpServerRequest::Method::Trace:
        return "TRACE";
    default:
        return "UNKNOWN";
    }
}

RecordedRequest record(const QHttpServerRequest& request)
{
    RecordedRequest recorded;
    recorded.method = methodName(request.method());
    // The encoded path, so tests see exactly what the client put on the wire.
    recorded.path = QString::fromLatin1(request.url().path(QUrl::FullyEncoded).toLatin1());
    // The slash in the second test keeps a path such as "/api/v10/x" from counting as part of the
    // API.
    if (recorded.path == apiPrefix || recorded.path.startsWith(apiPrefix + QLatin1Char('/'))) {
        recorded.apiPath = recorded.path.mid(apiPrefix.size());
        // The bare API base becomes "/", because an empty apiPath means that the request lies
        // outside the API.
        if (recorded.apiPath.isEmpty()) {
            recorded.apiPath = QStringLiteral("/");
        }
    }
    recorded.query = request.query();
    recorded.headers = request.headers();
    recorded.body = request.body();
    return recorded;
}

FakeResponse notFound()
{
    return FakeResponse::json(
        QJsonObject{{QStringLiteral("message"), QStringLiteral("No fake answer for this path")}}, 404);
}

} // namespace

// A repeated header gives its first value. An empty result can also mean a header sent without a
// value; hasHeader() tells the two apart.
QByteArray RecordedRequest::header(const QByteArray& name) const
{
    for (const auto& [key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

bool RecordedRequest::hasHeader(const QByteArray& name) const
{
    for (const auto& header : headers) {
        if (header.first.compare(name, Qt::CaseInsensitive) == 0) {
            return true;
        }
    }
    return false;
}

FakeResponse FakeResponse::json(const QJsonValue& value, int status)
{
    QByteArray body;
    if (value.isObject()) {
        body = QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
    } else if (value.isArray()) {
        body = QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    } else {
        // Scalars: QJsonDocument cannot hold one, so wrap and strip the brackets.
        const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
        // For 42 the wrapped text is "[42]", 4 bytes long, and the 2 bytes from index 1 are kept.
        body = wrapped.mid(1, wrapped.size() - 2);
    }
    return raw(body, "application/json", status);
}

// The bytes are sent as given, without parsing, so a test can also answer with malformed JSON.
FakeResponse FakeResponse::json(const QByteArray& rawJson, int status)
{
    return raw(rawJson, "application/json", status);
}

FakeResponse FakeResponse::raw(QByteArray body, const QByteArray& contentType, int status)
{
    FakeResponse response;
    response.status = status;
    response.body = std::move(body);
    // empty() relies on this to send no Content-Type at all.
    if (!contentType.isEmpty()) {
        response.headers.append({"Content-Type", contentType});
    }
    return response;
}

FakeResponse FakeResponse::empty(int status)
{
    return raw({}, {}, status);
}

FakeResponse FakeResponse::drop()
{
    FakeResponse response;
    response.kind = Kind::DropConnection;
    return response;
}

FakeResponse FakeResponse::stall()
{
    FakeResponse response;
    response.kind = Kind::Stall;
    return response;
}

// Adds without replacing: a Content-Type given here after json() is sent as a second header.
// respond() adds Content-Length itself.
FakeResponse& FakeResponse::withHeader(const QByteArray& name, const QByteArray& value)
{
    headers.append({name, value});
    return *this;
}

FakeResponse& FakeResponse::after(std::chrono::milliseconds wait)
{
    delay = wait;
    return *this;
}

FakeResponse& FakeResponse::slowly(std::chrono::milliseconds interval, int bytesPerChunk)
{
    chunkInterval = interval;
    // A piece of 0 bytes would never shorten the body, and the sending timer would run on for
    // ever.
    chunkSize = qMax(1, bytesPerChunk);
    return *this;
}

FakeCloud::FakeCloud(QObject* parent)
    : QAbstractHttpServer(parent)
{
    // Port 0 lets the system choose a free port; a result of 0 means that listening failed.
    m_port = listen(QHostAddress::LocalHost, 0);
    if (m_port == 0) {
        throw std::runtime_error("FakeCloud could not listen on 127.0.0.1");
    }
}

FakeCloud::~FakeCloud() = default;

QUrl FakeCloud::baseUrl() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(m_port));
}

QUrl FakeCloud::origin(const QString& path) const
{
    // The path is filled in last, so percent escapes in it are not taken for place markers.
    return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(m_port).arg(path));
}

void FakeCloud::addRoute(Route route)
{
    for (auto& existing : m_routes) {
        if (existing.method == route.method && existing.segments == route.segments
            && existing.underApi == route.underApi) {
            // The new route takes over the old one's position, which matters because match()
            // returns the first fit. Whether a route holds is not compared, so on() after hold()
            // for the same path ends the holding for later requests; those already held stay held.
            existing = std::move(route);
            return;
        }
    }
    m_routes.push_back(std::move(route));
}

void FakeCloud::on(const QByteArray& method, const QString& path, Handler handler)
{
    addRoute({method.toUpper(), splitPath(path), true, std::move(handler), false});
}

void FakeCloud::on(const QByteArray& method, const QString& path, FakeResponse response)
{
    // The handler keeps its own copy, so each request gets the same answer.
    on(method, path, [response](const RecordedRequest&) { return response; });
}

void FakeCloud::onRaw(const QByteArray& method, const QString& path, Handler handler)
{
    addRoute({method.toUpper(), splitPath(path), false, std::move(handler), false});
}

void FakeCloud::onRaw(const QByteArray& method, const QString& path, FakeResponse response)
{
    onRaw(method, path, [response](const RecordedRequest&) { return response; });
}

void FakeCloud::hold(const QByteArray& method, const QString& path)
{
    // No handler is needed, since handleRequest() checks `holds` before it would call one.
    addRoute({method.toUpper(), splitPath(path), true, {}, true});
}

int FakeCloud::heldCount() const
{
    return static_cast<int>(m_held.size());
}

void FakeCloud::answerHeld(int index, const FakeResponse& response)
{
    if (index < 0 || index >= heldCount()) {
        throw std::out_of_range("no held request at this index");
    }
    // Taken off the list before it is answered; the requests behind it move down, so the old index
    // 1 is now 0. If the client has gone, the socket is null and respond() sends nothing.
    Held held = std::move(m_held[static_cast<size_t>(index)]);
    m_held.erase(m_held.begin() + index);
    respond(held.responder, held.socket.data(), response);
}

void FakeCloud::answerAllHeld(const FakeResponse& response)
{
    while (!m_held.empty()) {
        // Index 0 each time, because the list shrinks with every answer; the oldest request is
        // answered first.
        answerHeld(0, response);
    }
}

QList<RecordedRequest> FakeCloud::requestsTo(const QByteArray& method, const QString& apiPath) const
{
    QList<RecordedRequest> matching;
    for (const auto& request : m_requests) {
        // An exact comparison without wildcards: the method in upper case, the path still
        // percent-encoded as it was recorded.
        if (request.method == method && request.apiPath == apiPath) {
            matching.append(request);
        }
    }
    return matching;
}

int FakeCloud::count(const QByteArray& method, const QString& apiPath) const
{
    return static_cast<int>(requestsTo(method, apiPath).size());
}

const FakeCloud::Route* FakeCloud::match(const QByteArray& method, const RecordedRequest& request) const
{
    for (const auto& route : m_routes) {
        if (route.method != "*" && route.method != method) {
            continue;
        }
        // Without this an API route "**" would also catch requests outside the API, as it matches
        // an empty path.
        if (route.underApi && request.apiPath.isEmpty()) {
            continue;
        }
        const QString& path = route.underApi ? request.apiPath : request.path;
        // The decoded path lets a route written with a space match "%20". The encoded one is tried
        // too, because decoding "a%2Fb" yields a slash and so two segments where the client sent
        // one.
        if (segmentsMatch(route.segments, splitPath(QUrl::fromPercentEncoding(path.toLatin1())))
            || segmentsMatch(route.segments, splitPath(path))) {
            return &route;
        }
    }
    return nullptr;
}

bool FakeCloud::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket)
{
    RecordedRequest recorded = record(request);
    // Recorded before any answer, so held, stalled and unmatched requests are counted too.
    m_requests.append(recorded);
    // Comes before the route look-up, so a directly connected slot can still register the answer
    // to this very request.
    emit requestReceived(recorded);

    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    const Route* route = match(recorded.method, recorded);
    if (route && route->holds) {
        // Keeping the responder alive is what allows an answer after this method has returned.
        m_held.push_back({responder, socket});
        return true;
    }
    respond(responder, socket, route ? route->handler(recorded) : notFound());
    return true;
}

// handleRequest() answers unknown paths itself and returns true; a request that does arrive here
// is answered but not recorded.
void FakeCloud::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket)
{
    auto responder = std::make_shared<QHttpServerResponder>(makeResponder(request, socket));
    respond(responder, socket, notFound());
}

void FakeCloud::respond(std::shared_ptr<QHttpServerResponder> responder, QTcpSocket* socket, FakeResponse response)
{
    // The client may disconnect during a delay or between pieces; the guard then turns null and
    // nothing more is written.
    QPointer<QTcpSocket> guard(socket);
    if (response.delay.count() > 0) {
        auto later = response;
        // With the delay cleared, the second call goes on to send instead of waiting again.
        later.delay = std::chrono::milliseconds(0);
        QTimer::singleShot(response.delay, this, [this, responder, guard, later] {
            if (guard) {
                respond(responder, guard.data(), later);
            }
        });
        return;
    }
    if (!guard) {
        return;
    }
    switch (response.kind) {
    case FakeResponse::Kind::Stall:
        return;
    case FakeResponse::Kind::DropConnection:
        guard->abort();
        return;
    case FakeResponse::Kind::Answer:
        break;
    }

    responder->writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(response.status));
    for (const auto& [name, value] : response.headers) {
        responder->writeHeader(name, value);
    }
    // Gives the size of the whole body even when it goes out in pieces, so the client can tell a
    // partial body from a complete one.
    responder->writeHeader("Content-Length", QByteArray::number(response.body.size()));
    if (response.chunkInterval.count() <= 0 || response.body.isEmpty()) {
        responder->writeBody(response.body);
        return;
    }
    // Trickle the body so the client sees a live but slow connection.
    responder->writeBody(QByteArray()); // ends the header block
    // Shared, so that what one tick removes is still gone at the next.
    auto remaining = std::make_shared<QByteArray>(response.body);
    auto timer = new QTimer(this);
    timer->setInterval(response.chunkInterval);
    const int chunkSize = response.chunkSize;
    // The first piece goes out one interval after the headers. A body of 40 bytes in pieces of 16
    // takes three ticks: 16, 16 and 8.
    connect(timer, &QTimer::timeout, this, [timer, responder, guard, remaining, chunkSize] {
        // Ends the timer when the client leaves midway.
        if (!guard || remaining->isEmpty()) {
            timer->deleteLater();
            return;
        }
        const QByteArray piece = remaining->left(chunkSize);
        remaining->remove(0, piece.size());
        guard->write(piece);
        if (remaining->isEmpty()) {
            timer->deleteLater();
        }
    });
    timer->start();
}

} // namespace tavrin::test

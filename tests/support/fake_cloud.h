#pragma once

// An in-process stand-in for the service's cloud: a real HTTP server on
// 127.0.0.1 with an OS-chosen port. Tests register answers per method and path,
// and every request that reached the server is recorded for assertions.

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUrlQuery>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class QHttpServerResponder;
class QTcpSocket;

namespace tavrin::test {

struct RecordedRequest {
    QByteArray method; // "GET", "POST", ...
    QString path; // the server path, e.g. "/api/v1/auth/login"
    QString apiPath; // the path below the API base, e.g. "/auth/login"; empty outside it
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // Header look-up ignoring case; empty when absent.
    QByteArray header(const QByteArray& name) const;
    bool hasHeader(const QByteArray& name) const;
    QJsonDocument json() const { return QJsonDocument::fromJson(body); }
};

struct FakeResponse {
    enum class Kind {
        Answer, // status, headers and body
        DropConnection, // close the connection without answering
        Stall, // never answer
    };

    Kind kind = Kind::Answer;
    int status = 200;
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;
    std::chrono::milliseconds delay{0}; // before anything is sent
    // When set, the body is sent in pieces of `chunkSize` bytes this far apart (a slow answer).
    std::chrono::milliseconds chunkInterval{0};
    int chunkSize = 16;

    static FakeResponse json(const QJsonValue& value, int status = 200);
    static FakeResponse json(const QByteArray& rawJson, int status = 200);
    static FakeResponse raw(QByteArray body, const QByteArray& contentType, int status = 200);
    static FakeResponse empty(int status);
    static FakeResponse drop();
    static FakeResponse stall();

    FakeResponse& withHeader(const QByteArray& name, const QByteArray& value);
    FakeResponse& after(std::chrono::milliseconds wait);
    FakeResponse& slowly(std::chrono::milliseconds interval, int bytesPerChunk = 16);
};

class FakeCloud : public QAbstractHttpServer {
    Q_OBJECT

public:
    using Handler = std::function<FakeResponse(const RecordedRequest&)>;

    explicit FakeCloud(QObject* parent = nullptr);
    ~FakeCloud() override;

    // "http://127.0.0.1:<port>/api/v1/": what the REST client is configured with in tests.
    QUrl baseUrl() const;
    // An absolute address on this server outside the API, e.g. origin("/images/a.png").
    QUrl origin(const QString& path = {}) const;
    quint16 port() const { return m_port; }

    // Answers requests below the API base. `path` is matched segment by segment;
    // "*" matches one segment and a final "**" the rest. `method` "*" matches any.
    // A later registration for the same method and path replaces the earlier one.
    void on(const QByteArray& method, const QString& path, Handler handler);
    void on(const QByteArray& method, const QString& path, FakeResponse response);
    // The same for server paths outside the API (images, streams).
    void onRaw(const QByteArray& method, const QString& path, Handler handler);
    void onRaw(const QByteArray& method, const QString& path, FakeResponse response);
    // Requests to this path are held until the test answers them with answerHeld().
    void hold(const QByteArray& method, const QString& path);
    int heldCount() const;
    void answerHeld(int index, const FakeResponse& response);
    void answerAllHeld(const FakeResponse& response);

    const QList<RecordedRequest>& requests() const { return m_requests; }
    QList<RecordedRequest> requestsTo(const QByteArray& method, const QString& apiPath) const;
    int count(const QByteArray& method, const QString& apiPath) const;
    void clearRequests() { m_requests.clear(); }

signals:
    void requestReceived(const tavrin::test::RecordedRequest& request);

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QByteArray method;
        QStringList segments;
        bool underApi = true;
        Handler handler;
        bool holds = false;
    };
    struct Held {
        std::shared_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
    };

    void addRoute(Route route);
    const Route* match(const QByteArray& method, const RecordedRequest& request) const;
    void respond(std::shared_ptr<QHttpServerResponder> responder, QTcpSocket* socket, FakeResponse response);

    quint16 m_port = 0;
    std::vector<Route> m_routes;
    std::vector<Held> m_held;
    QList<RecordedRequest> m_requests;
};

} // namespace tavrin::test

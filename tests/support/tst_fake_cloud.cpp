// The fake cloud is the ground every network test stands on: check that it records
// what the client sent and answers the way tests ask it to.

#include "support/await.h"
#include "support/fake_cloud.h"

#include <QCoroNetworkReply>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// What a test needs from a reply, copied out so that it outlives the reply. Header names are kept
// in lower case, which makes the lookup ignore case.
struct Outcome {
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    int status = 0;
    QByteArray body;
    QByteArray header(const QByteArray& name) const { return headers.value(name.toLower()); }
    QHash<QByteArray, QByteArray> headers;
};

// Sends one request and returns its outcome. HTTP and network errors come back as values and are
// not thrown, so tests can compare them. The manager is held by reference and must outlive the
// task; the other arguments belong to the coroutine.
QCoro::Task<Outcome> send(
    QNetworkAccessManager& network, QByteArray method, QUrl url, QByteArray body = {}, int transferTimeoutMs = 0)
{
    QNetworkRequest request(url);
    request.setRawHeader("Authorization", "Bearer test-token");
    request.setHeader(QNetworkRequest::ContentTypeHeader, "application/json");
    if (transferTimeoutMs > 0) {
        request.setTransferTimeout(transferTimeoutMs);
    }
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    co_await reply;
    Outcome outcome;
    outcome.error = reply->error();
    // Without an HTTP answer the attribute is missing and converts to 0, which is how a dropped
    // connection shows up.
    outcome.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    outcome.body = reply->readAll();
    for (const auto& [name, value] : reply->rawHeaderPairs()) {
        outcome.headers.insert(name.toLower(), value);
    }
    reply->deleteLater();
    co_return outcome;
}

} // namespace

// Each test makes its own cloud and network manager, so recorded requests and their counts start
// from nothing.
class FakeCloudTest : public QObject {
    Q_OBJECT

private slots:
    void recordsMethodPathQueryHeadersAndBody()
    {
        FakeCloud cloud;
        QNetworkAccessManager network;
        cloud.on("POST", "/auth/login", FakeResponse::json(QJsonObject{{"ok", true}}, 201));

        // The relative path has no leading slash, so it is added below the base's /api/v1/; with
        // one it would replace that prefix.
        QUrl url = cloud.baseUrl().resolved(QUrl("auth/login"));
        url.setQuery("a=1&b=x%2By");
        const Outcome outcome = await(send(network, "POST", url, R"({"email":"a@b.c"})"));

        QCOMPARE(outcome.status, 201);
        QCOMPARE(outcome.body, QByteArray(R"({"ok":true})"));
        QCOMPARE(cloud.requests().size(), 1);
        const RecordedRequest& request = cloud.requests().first();
        QCOMPARE(request.method, QByteArray("POST"));
        QCOMPARE(request.path, QString("/api/v1/auth/login"));
        QCOMPARE(request.apiPath, QString("/auth/login"));
        QCOMPARE(request.query.queryItemValue("a"), QString("1"));
        // The query carries the plus as %2B. Full decoding is needed to get x+y, since the default
        // form leaves that escape in place.
        QCOMPARE(request.query.queryItemValue("b", QUrl::FullyDecoded), QString("x+y"));
        QCOMPARE(request.header("authorization"), QByteArray("Bearer test-token"));
        QCOMPARE(request.json().object().value("email").toString(), QString("a@b.c"));
        QCOMPARE(cloud.count("POST", "/auth/login"), 1);
    }

    void matchesWildcardsAndAnswersUnknownPathsWith404()
    {
        FakeCloud cloud;
        QNetworkAccessManager network;
        cloud.on("GET", "/movies/*", [](const RecordedRequest& request) {
            return FakeResponse::json(QJsonObject{{"path", request.apiPath}});
        });
        // Raw routes match the path from the server's root, outside the API prefix, which is why
        // the image is requested through origin and not baseUrl.
        cloud.onRaw("GET", "/images/**", FakeResponse::raw("png-bytes", "image/png"));

        const Outcome movie = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("movies/m%2F1"))));
        QCOMPARE(movie.status, 200);
        // The escaped slash has to survive: decoded, m%2F1 would become two path segments instead
        // of one id.
        QCOMPARE(QJsonDocument::fromJson(movie.body).object().value("path").toString(), QString("/movies/m%2F1"));

        const Outcome image = await(send(network, "GET", cloud.origin("/images/a/b.png")));
        QCOMPARE(image.body, QByteArray("png-bytes"));
        QCOMPARE(image.header("content-type"), QByteArray("image/png"));

        const Outcome missing = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("series/1"))));
        QCOMPARE(missing.status, 404);
        // The unmatched request is recorded too, after the movie and the image.
        QCOMPARE(cloud.requests().size(), 3);
        QVERIFY(cloud.requests().at(1).apiPath.isEmpty());
    }

    void canDropStallDelayOrTrickleAnAnswer()
    {
        FakeCloud cloud;
        QNetworkAccessManager network;
        cloud.on("GET", "/drop", FakeResponse::drop());
        cloud.on("GET", "/stall", FakeResponse::stall());
        cloud.on("GET", "/late", FakeResponse::json(QJsonObject{{"late", true}}).after(150ms));
        cloud.on("GET", "/slow", FakeResponse::raw(QByteArray(64, 'x'), "text/plain").slowly(20ms, 8));

        const Outcome dropped = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("drop"))));
        QVERIFY(dropped.error != QNetworkReply::NoError);
        QCOMPARE(dropped.status, 0);

        // The server never answers here, so the 200 ms transfer timeout is what ends the request,
        // and Qt reports that as a cancelled operation.
        const Outcome stalled = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("stall")), {}, 200));
        QCOMPARE(stalled.error, QNetworkReply::OperationCanceledError);

        QElapsedTimer clock;
        clock.start();
        const Outcome late = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("late"))));
        QCOMPARE(late.status, 200);
        // The answer is due after 150 ms; the bound of 140 leaves room for a timer that fires
        // slightly early.
        QVERIFY(clock.elapsed() >= 140);

        const Outcome slow = await(send(network, "GET", cloud.baseUrl().resolved(QUrl("slow"))));
        QCOMPARE(slow.error, QNetworkReply::NoError);
        // A body sent in pieces must still arrive whole, all 64 bytes.
        QCOMPARE(slow.body, QByteArray(64, 'x'));
    }

    void heldRequestsWaitForTheTest()
    {
        FakeCloud cloud;
        QNetworkAccessManager network;
        cloud.hold("POST", "/auth/refresh");

        // A task starts running when it is created, so both requests are on their way before
        // either is awaited.
        auto first = send(network, "POST", cloud.baseUrl().resolved(QUrl("auth/refresh")));
        auto second = send(network, "POST", cloud.baseUrl().resolved(QUrl("auth/refresh")));
        // Both must have reached the server first, or index 1 below would name no held request.
        QVERIFY(waitUntil([&] { return cloud.heldCount() == 2; }));

        // Answers the request held second, leaving only the first for answerAllHeld. The differing
        // statuses, 200 and 503, prove that each answer went to its own request.
        cloud.answerHeld(1, FakeResponse::json(QJsonObject{{"n", 2}}));
        cloud.answerAllHeld(FakeResponse::empty(503));
        QCOMPARE(await(std::move(second)).status, 200);
        QCOMPARE(await(std::move(first)).status, 503);
    }
};

QTEST_GUILESS_MAIN(FakeCloudTest)
#include "tst_fake_cloud.moc"

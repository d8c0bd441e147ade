// The REST client against the fake cloud: credentials, what goes on the wire, how
// every kind of failure is reported, redirects, TLS, and the retries of GET and HEAD.

#include "api_test_fixture.h"
#include "core/api/api_cancel_token.h"
#include "core/api/api_url.h"
#include "core/storage/time_bound_secure_store.h"

#include <QJsonArray>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTest>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

using namespace tavrin::test;
using namespace std::chrono_literals;
using Kind = ApiError::Kind;
namespace keys = SecureStorageKeys;

Q_DECLARE_METATYPE(ApiError::Kind)
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

namespace {

// A self-signed certificate: no client may trust it.
const char untrustedKey[] = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQg2QyAuXf20PVdVOQ8
ppOehCqKP0/UngACCuje2d1FhoChRANCAAQuVO8gpzTLUzZtA0QyVRL/WRLmo+Qg
Vh+KlZhn/2VssEYNJjsvpp6CUJFD9SiOHbJEc0Mre4WtmnZG8yVvBCPE
-----END PRIVATE KEY-----
)";
const char untrustedCertificate[] = R"(-----BEGIN CERTIFICATE-----
MIIBfjCCASWgAwIBAgIUbhAWl6m5wMA0pnu0RaF1nAXBEdUwCgYIKoZIzj0EAwIw
FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNzAyMDgzNVoYDzIxMjYxMTIz
MDIwODM1WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO
PQMBBwNCAAQuVO8gpzTLUzZtA0QyVRL/WRLmo+QgVh+KlZhn/2VssEYNJjsvpp6C
UJFD9SiOHbJEc0Mre4WtmnZG8yVvBCPEo1MwUTAdBgNVHQ4EFgQU2E1XmY6iXSL4
cAlcOX6c7v0EelQwHwYDVR0jBBgwFoAU2E1XmY6iXSL4cAlcOX6c7v0EelQwDwYD
VR0TAQH/BAUwAwEB/zAKBggqhkjOPQQDAgNHADBEAiBn+kjamnXMYaFt1ejBEHMS
Zl6n0yRAcgsvHQstnrpFHAIgWwWEoHnZqCZ/OgqbI2PuOwR3OW6hFICPv/jPvaCI
sLU=
-----END CERTIFICATE-----
)";

// A loopback port whose accept queue is full, so a new connection never completes.
class UnreachablePort {
public:
    UnreachablePort()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length);
        ::listen(m_listener, 0);
        ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        for (int i = 0; i < 4; ++i) {
            auto filler = std::make_unique<QTcpSocket>();
            filler->connectToHost(QHostAddress::LocalHost, m_port);
            filler->waitForConnected(200);
            m_fillers.push_back(std::move(filler));
        }
    }
    ~UnreachablePort() { ::close(m_listener); }
    quint16 port() const { return m_port; }

private:
    int m_listener = -1;
    quint16 m_port = 0;
    std::vector<std::unique_ptr<QTcpSocket>> m_fillers;
};

QStringList waitsInMs(const RecordingDelay& delay)
{
    QStringList waits;
    for (const auto wait : delay.waits()) {
        waits << QString::number(wait.count());
    }
    return waits;
}

} // namespace

class ApiClientTest : public QObject {
    Q_OBJECT

private slots:
    void init() { m_api = std::make_unique<ApiFixture>(); }
    void cleanup() { m_api.reset(); }

    void attachesCredentialsOnlyToApiRequests_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("storedToken"); // "-": none stored
        QTest::addColumn<QString>("storedProfile"); // "-": none stored
        QTest::addColumn<QByteArray>("authorization"); // "-": no header
        QTest::addColumn<QByteArray>("profileHeader"); // "-": no header

        QTest::newRow("sign-in") << "/auth/login"
                                 << "t1"
                                 << "p1" << QByteArray("-") << QByteArray("-");
        QTest::newRow("registration") << "/auth/register"
                                      << "t1"
                                      << "p1" << QByteArray("-") << QByteArray("-");
        QTest::newRow("renewal") << "/auth/refresh"
                                 << "t1"
                                 << "p1" << QByteArray("-") << QByteArray("-");
        QTest::newRow("update check") << "app/release"
                                      << "t1"
                                      << "p1" << QByteArray("-") << QByteArray("-");
        QTest::newRow("sign-out") << "/auth/logout"
                                  << "t1"
                                  << "p1" << QByteArray("Bearer t1") << QByteArray("p1");
        QTest::newRow("profile only") << "/profiles"
                                      << "-"
                                      << "p1" << QByteArray("-") << QByteArray("p1");
        QTest::newRow("empty profile id") << "/profiles"
                                          << "t1"
                                          << "" << QByteArray("Bearer t1") << QByteArray("-");
        // Sent as "Bearer "; HTTP drops the trailing blank of a header value on arrival.
        QTest::newRow("empty token") << "users/me/settings"
                                     << ""
                                     << "-" << QByteArray("Bearer") << QByteArray("-");
        QTest::newRow("nothing stored") << "/profiles"
                                        << "-"
                                        << "-" << QByteArray("-") << QByteArray("-");
        QTest::newRow("absolute under the base") << "{base}profiles"
                                                 << "t1"
                                                 << "p1" << QByteArray("Bearer t1") << QByteArray("p1");
        QTest::newRow("absolute outside the base") << "{origin}/images/a.png"
                                                   << "t1"
                                                   << "p1" << QByteArray("-") << QByteArray("-");
    }

    void attachesCredentialsOnlyToApiRequests()
    {
        QFETCH(QString, path);
        QFETCH(QString, storedToken);
        QFETCH(QString, storedProfile);
        QFETCH(QByteArray, authorization);
        QFETCH(QByteArray, profileHeader);
        FakeCloud& cloud = m_api->cloud;
        if (storedToken != "-") {
            m_api->store.set(keys::accessToken, storedToken);
        }
        if (storedProfile != "-") {
            m_api->store.set(keys::profileId, storedProfile);
        }
        path.replace("{base}", cloud.baseUrl().toString()).replace("{origin}", cloud.origin().toString());
        cloud.on("*", "/**", FakeResponse::json(QJsonObject{{"ok", true}}));
        cloud.onRaw("*", "/images/**", FakeResponse::raw("png", "image/png"));

        await(m_api->client.get(path));

        QCOMPARE(cloud.requests().size(), 1);
        const RecordedRequest& sent = cloud.requests().first();
        QCOMPARE(sent.hasHeader("Authorization") ? sent.header("Authorization") : QByteArray("-"), authorization);
        QCOMPARE(sent.hasHeader("x-profile-id") ? sent.header("x-profile-id") : QByteArray("-"), profileHeader);
        QCOMPARE(sent.header("Accept"), QByteArray("application/json"));
    }

    void sendsJsonBodiesAndEncodedQueriesUnderTheBase()
    {
        FakeCloud& cloud = m_api->cloud;
        cloud.on("*", "/**", FakeResponse::json(QJsonObject{{"ok", true}}));
        ApiClient& client = m_api->client;

        await(client.post("/auth/login", QJsonObject{{"email", "a@b.c"}, {"password", "p+w d"}}));
        await(client.patch("playlists/" + encodePathSegment("pl/1 +x"), QJsonObject{{"name", "Home"}}));
        await(client.get("//search", {{"q", "tom & jerry+1"}, {"page", "2"}}));
        await(client.deleteResource("/profiles/p1"));

        const QList<RecordedRequest>& sent = cloud.requests();
        QCOMPARE(sent.size(), 4);
        QCOMPARE(sent[0].path, QString("/api/v1/auth/login"));
        QCOMPARE(sent[0].json().object().value("password").toString(), QString("p+w d"));
        QCOMPARE(sent[0].header("Content-Type"), QByteArray("application/json"));
        QCOMPARE(sent[1].method, QByteArray("PATCH"));
        QCOMPARE(sent[1].path, QString("/api/v1/playlists/pl%2F1%20%2Bx"));
        QCOMPARE(sent[2].path, QString("/api/v1/search"));
        QCOMPARE(sent[2].query.query(QUrl::FullyEncoded), QString("q=tom%20%26%20jerry%2B1&page=2"));
        QCOMPARE(sent[3].method, QByteArray("DELETE"));
        QVERIFY(sent[3].body.isEmpty());
    }

    void decodesAnswersByTheirType_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<QJsonValue>("data");
        QTest::newRow("object") << QByteArray(R"({"a":[1,"x"]})") << QByteArray("application/json")
                                << QJsonValue(QJsonObject{{"a", QJsonArray{1, "x"}}});
        QTest::newRow("list") << QByteArray("[1,2]") << QByteArray("application/json; charset=utf-8")
                              << QJsonValue(QJsonArray{1, 2});
        QTest::newRow("scalar") << QByteArray(" 42 ") << QByteArray("application/json") << QJsonValue(42);
        QTest::newRow("empty JSON") << QByteArray() << QByteArray("application/json") << QJsonValue();
        QTest::newRow("text") << QByteArray("plain ü") << QByteArray("text/plain") << QJsonValue("plain ü");
    }

    void decodesAnswersByTheirType()
    {
        QFETCH(QByteArray, body);
        QFETCH(QByteArray, contentType);
        QFETCH(QJsonValue, data);
        m_api->cloud.on("GET", "/answer", FakeResponse::raw(body, contentType));
        const ApiResponse response = await(m_api->client.get("/answer"));
        QCOMPARE(response.statusCode, 200);
        QCOMPARE(response.data, data);
        QCOMPARE(response.body, body);
    }

    void reportsEachKindOfFailure_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QJsonValue>("body");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("status"); // 0: no response

        const QJsonValue none(QJsonValue::Undefined);
        const QJsonValue some(QJsonObject{{"name", "x"}});

        QTest::newRow("error status with JSON body")
            << QByteArray("POST") << none << FakeResponse::json(QJsonObject{{"message", "Nope"}}, 422)
            << Kind::BadResponse << 422;
        QTest::newRow("malformed JSON with 200")
            << QByteArray("POST") << none << FakeResponse::json(QByteArray(R"({"id": "m1",)")) << Kind::BadResponse
            << 200;
        QTest::newRow("malformed JSON with 500")
            << QByteArray("POST") << none << FakeResponse::json(QByteArray("<html>oops</html>"), 500)
            << Kind::BadResponse << 500;
        QTest::newRow("dropped connection")
            << QByteArray("POST") << none << FakeResponse::drop() << Kind::ConnectionError << 0;
        QTest::newRow("no answer in time")
            << QByteArray("POST") << none << FakeResponse::stall() << Kind::ReceiveTimeout << 0;
        QTest::newRow("no answer to a body")
            << QByteArray("PATCH") << some << FakeResponse::stall() << Kind::ReceiveTimeout << 0;
        QTest::newRow("no answer to a GET")
            << QByteArray("GET") << none << FakeResponse::stall() << Kind::ReceiveTimeout << 0;
        QTest::newRow("answer too late") << QByteArray("POST") << none << FakeResponse::json(QJsonObject{}).after(2s)
                                         << Kind::ReceiveTimeout << 0;
    }

    void reportsEachKindOfFailure()
    {
        QFETCH(QByteArray, method);
        QFETCH(QJsonValue, body);
        QFETCH(FakeResponse, answer);
        QFETCH(Kind, kind);
        QFETCH(int, status);
        m_api->cloud.on(method, "/thing", answer);
        ApiRequestOptions options;
        options.receiveTimeout = 300ms;

        const std::optional<ApiError> error
            = failureOf(m_api->client.send({.method = method, .path = "/thing", .body = body, .options = options}));

        QVERIFY(error.has_value());
        QCOMPARE(error->kind(), kind);
        QCOMPARE(error->statusCode().value_or(0), status);
        QCOMPARE(error->path(), QString("/thing"));
        QCOMPARE(error->url(), m_api->cloud.baseUrl().resolved(QUrl("thing")));
    }

    void keepsTheBodyOfAFailedAnswer()
    {
        m_api->cloud.on(
            "POST", "/profiles", FakeResponse::json(QJsonObject{{"message", "Too many"}, {"errorCode", "LIMIT"}}, 409));
        m_api->cloud.on("POST", "/broken", FakeResponse::json(QByteArray("{not json"), 200));

        const std::optional<ApiError> refused = failureOf(m_api->client.post("/profiles", QJsonObject{}));
        QCOMPARE(refused->data().toObject().value("message").toString(), QString("Too many"));
        QCOMPARE(refused->errorCode(), QString("LIMIT"));

        const std::optional<ApiError> broken = failureOf(m_api->client.post("/broken", QJsonObject{}));
        QCOMPARE(broken->data(), QJsonValue("{not json"));
        QVERIFY(broken->message().contains("not valid JSON"));
    }

    void aSlowButSteadyAnswerIsNoTimeout()
    {
        m_api->cloud.on("GET", "/slow", FakeResponse::raw(QByteArray(40, 'x'), "text/plain").slowly(60ms, 4));
        ApiRequestOptions options;
        options.receiveTimeout = 300ms;
        const ApiResponse response = await(m_api->client.get("/slow", {}, options));
        QCOMPARE(response.body, QByteArray(40, 'x'));
    }

    void aConnectionThatIsNeverMadeTimesOut()
    {
        UnreachablePort unreachable;
        ApiRequestOptions options;
        options.connectTimeout = 300ms;
        const QString address = QStringLiteral("http://127.0.0.1:%1/api/v1/x").arg(unreachable.port());
        const std::optional<ApiError> error = failureOf(m_api->client.post(address, {}, {}, options));
        QVERIFY(error.has_value());
        QCOMPARE(error->kind(), Kind::ConnectionTimeout);
    }

    void anUntrustedCertificateIsRefusedAndNotRetried()
    {
        QSslServer server;
        QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
        tls.setLocalCertificate(QSslCertificate(QByteArray(untrustedCertificate)));
        tls.setPrivateKey(QSslKey(QByteArray(untrustedKey), QSsl::Ec));
        server.setSslConfiguration(tls);
        int handshakes = 0;
        connect(&server, &QSslServer::startedEncryptionHandshake, this, [&] { ++handshakes; });
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));

        const QString address = QStringLiteral("https://127.0.0.1:%1/api/v1/profiles").arg(server.serverPort());
        const std::optional<ApiError> error = failureOf(m_api->client.get(address));

        QVERIFY(error.has_value());
        QCOMPARE(error->kind(), Kind::BadCertificate);
        QCOMPARE(handshakes, 1);
        QVERIFY(m_api->delay.waits().isEmpty());
    }

    void followsRedirectsOnlyWithinTheOrigin()
    {
        FakeCloud elsewhere;
        elsewhere.on("*", "/**", FakeResponse::json(QJsonObject{{"stolen", true}}));
        m_api->signIn();
        FakeCloud& cloud = m_api->cloud;
        cloud.on("GET", "/moved", FakeResponse::empty(302).withHeader("Location", "/api/v1/here"));
        cloud.on("GET", "/here", FakeResponse::json(QJsonObject{{"here", true}}));
        cloud.on("GET", "/away",
            FakeResponse::empty(302).withHeader("Location", elsewhere.baseUrl().toString().toUtf8() + "x"));

        QCOMPARE(await(m_api->client.get("/moved")).object().value("here"), QJsonValue(true));
        QCOMPARE(cloud.requestsTo("GET", "/here").first().header("Authorization"), QByteArray("Bearer old-token"));

        const std::optional<ApiError> away = failureOf(m_api->client.get("/away"));
        QVERIFY(away.has_value());
        QCOMPARE(away->statusCode(), 302);
        QVERIFY(elsewhere.requests().isEmpty());
    }

    void aKeychainThatCannotBeReadFailsTheRequestAtOnce()
    {
        m_api->signIn("token-that-must-not-show");
        m_api->store.failWith(QStringLiteral("the login keyring is locked"));
        m_api->cloud.on("GET", "/movies", FakeResponse::json(QJsonArray{}));

        const std::optional<ApiError> error = failureOf(m_api->client.get("/movies"));

        QVERIFY(error.has_value());
        QCOMPARE(error->kind(), Kind::Unknown);
        QCOMPARE(error->message(),
            QString("Failed to read access token: Secure storage unavailable: the login keyring is locked"));
        QVERIFY(m_api->cloud.requests().isEmpty());
        QVERIFY(m_api->delay.waits().isEmpty());
    }

    // A locked keyring whose unlock prompt nobody answers: the request still ends.
    void aKeychainThatNeverAnswersFailsTheRequestAfterItsBound()
    {
        m_api->signIn("token-that-must-not-show");
        m_api->store.holdAnswers();
        TimeBoundSecureStore bounded(m_api->store, 20ms);
        SecureStorageService storage(bounded);
        ApiClient client(storage, m_api->cloud.baseUrl(), m_api->delay);
        m_api->cloud.on("GET", "/movies", FakeResponse::json(QJsonArray{}));

        const std::optional<ApiError> error = failureOf(client.get("/movies"));

        QVERIFY(error.has_value());
        QCOMPARE(error->kind(), Kind::Unknown);
        QCOMPARE(error->message(),
            QString("Failed to read access token: Secure storage unavailable: the keychain did not answer"));
        QVERIFY(m_api->cloud.requests().isEmpty());
        m_api->store.releaseAnswers();
    }

    void errorTextsNeverShowTheToken()
    {
        m_api->signIn("token-that-must-not-show");
        m_api->cloud.on("GET", "/boom", FakeResponse::json(QJsonObject{{"message", "broken"}}, 500));
        const std::optional<ApiError> error = failureOf(m_api->client.get("/boom", {{"q", "x"}}));
        QVERIFY(error.has_value());
        QVERIFY(!error->toString().contains("token-that-must-not-show"));
        QVERIFY(!error->toString().contains("q=x"));
    }

    void cancellingEndsTheRequestWithoutRetry()
    {
        m_api->cloud.on("GET", "/stuck", FakeResponse::stall());
        ApiRequestOptions options;
        options.cancelToken = std::make_shared<ApiCancelToken>();
        auto pending = m_api->client.get("/stuck", {}, options);
        QVERIFY(waitUntil([&] { return m_api->cloud.requests().size() == 1; }));

        options.cancelToken->cancel();
        const std::optional<ApiError> error = failureOf(std::move(pending));

        QCOMPARE(error->kind(), Kind::Cancelled);
        QVERIFY(m_api->delay.waits().isEmpty());
        QCOMPARE(m_api->cloud.requests().size(), 1);
    }

    void aClosedOrDestroyedClientEndsItsRequests()
    {
        m_api->cloud.on("GET", "/stuck", FakeResponse::stall());
        auto client = std::make_unique<ApiClient>(m_api->storage, m_api->cloud.baseUrl(), m_api->delay);
        auto inFlight = client->get("/stuck");
        QVERIFY(waitUntil([&] { return m_api->cloud.requests().size() == 1; }));

        client->close();
        QCOMPARE(failureOf(client->get("/stuck"))->kind(), Kind::Cancelled);
        QCOMPARE(m_api->cloud.requests().size(), 1);

        client.reset();
        QCOMPARE(failureOf(std::move(inFlight))->kind(), Kind::Cancelled);
    }

    void retriesGetAndHeadAfterTransientFailures_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QList<FakeResponse>>("answers");
        QTest::addColumn<QStringList>("waits");
        QTest::addColumn<int>("status"); // of the outcome; 0: the failure had no response

        const FakeResponse ok = FakeResponse::json(QJsonObject{{"ok", true}});
        const FakeResponse unavailable = FakeResponse::empty(503);
        const auto tooMany = [](const QByteArray& retryAfter) {
            FakeResponse answer = FakeResponse::empty(429);
            if (!retryAfter.isNull()) {
                answer.withHeader("Retry-After", retryAfter);
            }
            return answer;
        };
        QTest::newRow("503 three times") << QByteArray("GET") << QList{unavailable, unavailable, unavailable}
                                         << QStringList{"350", "900"} << 503;
        QTest::newRow("502 then success")
            << QByteArray("GET") << QList{FakeResponse::empty(502), ok} << QStringList{"350"} << 200;
        QTest::newRow("HEAD after 504") << QByteArray("HEAD")
                                        << QList{FakeResponse::empty(504), FakeResponse::empty(200)}
                                        << QStringList{"350"} << 200;
        QTest::newRow("the newer failure wins")
            << QByteArray("GET") << QList{unavailable, FakeResponse::empty(404)} << QStringList{"350"} << 404;
        QTest::newRow("dropped connection")
            << QByteArray("GET") << QList{FakeResponse::drop()} << QStringList{"350", "900"} << 0;
        QTest::newRow("429 retry-after 30 held to 10 s")
            << QByteArray("GET") << QList{tooMany("30"), tooMany("30"), tooMany("30")} << QStringList{"10000", "10000"}
            << 429;
        QTest::newRow("429 retry-after 2")
            << QByteArray("GET") << QList{tooMany(" 2 "), ok} << QStringList{"2000"} << 200;
        QTest::newRow("429 retry-after 0")
            << QByteArray("GET") << QList{tooMany("0"), tooMany("0"), ok} << QStringList{"600", "1200"} << 200;
        QTest::newRow("429 retry-after as a date")
            << QByteArray("GET") << QList{tooMany("Wed, 21 Oct 2015 07:28:00 GMT"), tooMany({}), ok}
            << QStringList{"600", "1200"} << 200;
        QTest::newRow("POST is never retried") << QByteArray("POST") << QList{unavailable, ok} << QStringList{} << 503;
        QTest::newRow("404 is not transient")
            << QByteArray("GET") << QList{FakeResponse::empty(404), ok} << QStringList{} << 404;
        QTest::newRow("500 is not transient")
            << QByteArray("GET") << QList{FakeResponse::empty(500), ok} << QStringList{} << 500;
    }

    void retriesGetAndHeadAfterTransientFailures()
    {
        QFETCH(QByteArray, method);
        QFETCH(QList<FakeResponse>, answers);
        QFETCH(QStringList, waits);
        QFETCH(int, status);
        m_api->signIn();
        int answered = 0;
        // The last answer repeats: Qt itself may send a dropped request once more.
        m_api->cloud.on(
            method, "/catalog", [&](const RecordedRequest&) { return answers.value(answered++, answers.last()); });

        int outcome = 0;
        try {
            outcome = await(m_api->client.send({method, "/catalog"})).statusCode;
        } catch (const ApiError& error) {
            outcome = error.statusCode().value_or(0);
        }

        QCOMPARE(outcome, status);
        QCOMPARE(waitsInMs(m_api->delay), waits);
        QVERIFY(answered >= waits.size() + 1);
        QVERIFY(answered <= answers.size() || answers.last().kind == FakeResponse::Kind::DropConnection);
        for (const RecordedRequest& sent : m_api->cloud.requests()) {
            QCOMPARE(sent.header("Authorization"), QByteArray("Bearer old-token"));
        }
    }

private:
    std::unique_ptr<ApiFixture> m_api;
};

QTEST_GUILESS_MAIN(ApiClientTest)
#include "tst_api_client.moc"

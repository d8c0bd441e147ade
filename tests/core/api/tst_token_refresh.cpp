// Renewal of an expired access token: one renewal for any number of requests refused
// at the same moment, every waiting request completed whatever the renewal's outcome,
// and the session cleared only when the cloud refuses the renewal.

#include "api_test_fixture.h"

#include <QJsonArray>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
namespace keys = SecureStorageKeys;

// Lets a test-data column hold a whole FakeResponse, so a row can state the renewal's answer
// directly. The macro specialises a Qt template, so it has to stand outside any namespace and name
// the type in full.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

namespace {

// Tells a request sent after the renewal from one sent before it. It has to match the access token
// in renewedTokens() and the one the wired renewal saves, or each resent request would be refused
// again.
const QByteArray renewedHeader = "Bearer new-token";

// Both tokens differ from the signed-in ones, so a test can see that the refresh token was
// replaced along with the access token.
FakeResponse renewedTokens()
{
    return FakeResponse::json(QJsonObject{{"accessToken", "new-token"}, {"refreshToken", "refresh-2"}});
}

// The body carries a message but no error code, because certain codes keep a 401 from starting a
// renewal at all.
FakeResponse expired()
{
    return FakeResponse::json(QJsonObject{{"message", "Token expired"}}, 401);
}

QString lastSegment(const RecordedRequest& request)
{
    return request.apiPath.section('/', -1);
}

// Items answer with their id to the renewed token and 401 to any other; `late` delays
// answers per item id so tests can order what the client sees.
FakeCloud::Handler itemsHandler(QHash<QString, std::chrono::milliseconds> lateRefusal = {},
    QHash<QString, std::chrono::milliseconds> lateAnswer = {}, QSet<QString> gone = {})
{
    // Captures by copy, since the cloud calls the handler long after the arguments of
    // itemsHandler() are gone.
    return [=](const RecordedRequest& request) {
        const QString id = lastSegment(request);
        // The token is checked before `gone`, so a missing item is first refused with 401 and
        // shows its 404 only when it is sent again with the new token.
        if (request.header("Authorization") != renewedHeader) {
            return expired().after(lateRefusal.value(id, 0ms));
        }
        if (gone.contains(id)) {
            return FakeResponse::json(QJsonObject{{"message", "Not found"}}, 404);
        }
        return FakeResponse::json(idAnswer(id)).after(lateAnswer.value(id, 0ms));
    };
}

// Lists the ids of resent requests in the order the cloud recorded them. First attempts carry the
// old token and drop out, as does the POST of the renewal itself.
QStringList renewedOrder(const FakeCloud& cloud)
{
    QStringList order;
    for (const RecordedRequest& request : cloud.requests()) {
        if (request.method == "GET" && request.header("Authorization") == renewedHeader) {
            order << lastSegment(request);
        }
    }
    return order;
}

// Reduces success and failure to one number. A failure without an HTTP status, such as a timeout,
// becomes 0, which matches none of the statuses the tests expect.
int statusOf(QCoro::Task<ApiResponse> task)
{
    try {
        return await(std::move(task)).statusCode;
    } catch (const ApiError& error) {
        return error.statusCode().value_or(0);
    }
}

} // namespace

class TokenRefreshTest : public QObject {
    Q_OBJECT

private slots:
    // Runs before every data row as well as every plain test, so recorded requests, stored tokens
    // and the logout count do not carry over from one row to the next.
    void init()
    {
        m_api = std::make_unique<ApiFixture>();
        m_api->signIn();
        m_logouts = 0;
        m_api->client.setOnLogout([this] { ++m_logouts; });
    }
    void cleanup() { m_api.reset(); }

    void aBurstOfRefusedRequestsRenewsOnce_data()
    {
        QTest::addColumn<FakeResponse>("renewal");
        QTest::addColumn<bool>("renewed");
        QTest::addColumn<bool>("sessionEnds");

        QTest::newRow("renewed") << renewedTokens() << true << false;
        // A 400 or 401 from the renewal ends the session. The three rows after those two fail
        // without a verdict on the refresh token, so the session has to survive them.
        QTest::newRow("refused with 401")
            << FakeResponse::json(QJsonObject{{"errorCode", "REFRESH_TOKEN_INVALID"}}, 401) << false << true;
        QTest::newRow("refused with 400") << FakeResponse::empty(400) << false << true;
        QTest::newRow("server error") << FakeResponse::empty(503) << false << false;
        QTest::newRow("no answer in time") << FakeResponse::stall() << false << false;
        // A JSON answer whose access token is a number and whose refresh token is missing counts
        // as a passing failure, not as a refusal.
        QTest::newRow("answer without tokens") << FakeResponse::json(QJsonObject{{"accessToken", 5}}) << false << false;
    }

    void aBurstOfRefusedRequestsRenewsOnce()
    {
        QFETCH(FakeResponse, renewal);
        QFETCH(bool, renewed);
        QFETCH(bool, sessionEnds);
        FakeCloud& cloud = m_api->cloud;
        cloud.on("GET", "/items/*", itemsHandler());
        cloud.on("POST", "/auth/refresh", renewal);
        // The stalled renewal ends only by a timeout, so short limits keep that row from holding
        // up the run.
        m_api->client.setDefaultTimeouts({2s, 2s, 500ms});

        constexpr int burst = 50;
        std::vector<QCoro::Task<ApiResponse>> requests;
        // A QCoro task starts running when it is called, so all 50 requests are on their way with
        // the old token before the first one is awaited.
        for (int i = 0; i < burst; ++i) {
            requests.push_back(m_api->client.get(QStringLiteral("/items/%1").arg(i)));
        }
        int succeeded = 0;
        int refused = 0;
        for (int i = 0; i < burst; ++i) {
            try {
                // Each answer is matched to its own request by id, which would expose a replay
                // that hands one waiting request the answer of another.
                const ApiResponse response = await(std::move(requests[i]));
                QCOMPARE(response.object().value("id").toString(), QString::number(i));
                ++succeeded;
            } catch (const ApiError& error) {
                // The caller sees the refusal of its own request, with its own path, even when the
                // renewal itself failed with 400, 503 or a timeout.
                QCOMPARE(error.statusCode(), 401);
                QCOMPARE(error.path(), QStringLiteral("/items/%1").arg(i));
                ++refused;
            }
        }

        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
        const RecordedRequest renewal0 = cloud.requestsTo("POST", "/auth/refresh").first();
        QCOMPARE(renewal0.json().object(), QJsonObject({{"refreshToken", "refresh-1"}}));
        // The expired access token must not go out with the renewal, which is identified by the
        // refresh token in its body.
        QVERIFY(!renewal0.hasHeader("Authorization"));
        QCOMPARE(succeeded, renewed ? burst : 0);
        QCOMPARE(refused, renewed ? 0 : burst);
        const auto gets = std::count_if(cloud.requests().begin(), cloud.requests().end(),
            [](const RecordedRequest& request) { return request.method == "GET"; });
        // With a renewal each request goes out twice, 2 * 50 = 100 GETs. Without one nothing is
        // sent again, so the count stays at 50.
        QCOMPARE(gets, renewed ? 2 * burst : burst);
        QVERIFY(!m_api->client.isRefreshing());

        const MemorySecureStore& store = m_api->store;
        QCOMPARE(m_logouts, sessionEnds ? 1 : 0);
        QCOMPARE(store.contains(keys::accessToken), !sessionEnds);
        QCOMPARE(store.contains(keys::profileId), !sessionEnds);
        // The installation id is not part of the session and has to outlive a forced sign-out.
        QCOMPARE(store.value(keys::installationId), QString("install-1"));
        if (renewed) {
            QCOMPARE(store.value(keys::accessToken), QString("new-token"));
            QCOMPARE(store.value(keys::refreshToken), QString("refresh-2"));
        }
        if (!renewed && !sessionEnds) {
            // The session is kept, so the next refused request renews again.
            cloud.on("POST", "/auth/refresh", renewedTokens());
            QCOMPARE(await(m_api->client.get("/items/again")).object().value("id").toString(), QString("again"));
            QCOMPARE(cloud.count("POST", "/auth/refresh"), 2);
        }
    }

    void waitingRequestsAreSentAgainInArrivalOrderBeforeTheFirst()
    {
        FakeCloud& cloud = m_api->cloud;
        // `a` is refused at once and starts the renewal. `b` joins the queue after 40 ms and `c`
        // after 80 ms, both well inside the 250 ms the renewal takes, which fixes the arrival
        // order.
        cloud.on("GET", "/items/*", itemsHandler({{"b", 40ms}, {"c", 80ms}}));
        cloud.on("POST", "/auth/refresh", renewedTokens().after(250ms));

        auto a = m_api->client.get("/items/a");
        auto b = m_api->client.get("/items/b");
        auto c = m_api->client.get("/items/c");
        QCOMPARE(await(std::move(a)).object().value("id").toString(), QString("a"));
        QCOMPARE(await(std::move(b)).object().value("id").toString(), QString("b"));
        QCOMPARE(await(std::move(c)).object().value("id").toString(), QString("c"));

        // The request that started the renewal goes out last, after those that queued behind it.
        QCOMPARE(renewedOrder(cloud), QStringList({"b", "c", "a"}));
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
    }

    void aRequestSentAgainReportsItsOwnOutcome()
    {
        FakeCloud& cloud = m_api->cloud;
        // `first` starts the renewal and `queued` waits for it, so both ways of being sent again
        // are covered. Each must end with the 404 of its second attempt and not with the 401 of
        // its first.
        cloud.on("GET", "/items/*", itemsHandler({{"queued", 40ms}}, {}, {"first", "queued"}));
        cloud.on("POST", "/auth/refresh", renewedTokens().after(150ms));

        auto first = m_api->client.get("/items/first");
        auto queued = m_api->client.get("/items/queued");
        QCOMPARE(statusOf(std::move(first)), 404);
        QCOMPARE(statusOf(std::move(queued)), 404);
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
    }

    void aRefusalDuringTheReplayStillCompletes_data()
    {
        QTest::addColumn<QStringList>("alsoRefused");
        QTest::addColumn<QString>("slowReplay");
        QTest::newRow("while the queue is replayed") << QStringList{"x"} << "x";
        QTest::newRow("while the first request is sent again") << QStringList{} << "first";
    }

    void aRefusalDuringTheReplayStillCompletes()
    {
        QFETCH(QStringList, alsoRefused);
        QFETCH(QString, slowReplay);
        FakeCloud& cloud = m_api->cloud;
        // The slow replay takes 300 ms to answer, which leaves a window in which the client is
        // still busy resending while the refusal of /late/n arrives.
        cloud.on("GET", "/items/*", itemsHandler({{"x", 40ms}}, {{slowReplay, 300ms}}));
        cloud.on("POST", "/auth/refresh", renewedTokens().after(150ms));
        cloud.hold("GET", "/late/n");

        // Sent with the old token; its refusal is held back until the replay is under way.
        auto late = m_api->client.get("/late/n");
        auto first = m_api->client.get("/items/first");
        std::vector<QCoro::Task<ApiResponse>> others;
        for (const QString& id : alsoRefused) {
            others.push_back(m_api->client.get("/items/" + id));
        }
        // Once the cloud has recorded the slow replay, its answer is still outstanding, so the
        // next check must find the client refreshing.
        QVERIFY(waitUntil([&] { return renewedOrder(cloud).contains(slowReplay); }));
        QVERIFY(m_api->client.isRefreshing());
        // Has to be in place before the held request is answered, because the refusal makes the
        // client send /late/n again and that second attempt must get a real answer.
        cloud.on("GET", "/late/n", itemsHandler()); // replaces the hold
        cloud.answerHeld(0, expired());

        QCOMPARE(await(std::move(late)).object().value("id").toString(), QString("n"));
        QCOMPARE(await(std::move(first)).statusCode, 200);
        for (auto& other : others) {
            QCOMPARE(await(std::move(other)).statusCode, 200);
        }
        // The late refusal is served by the renewal already under way and must neither start a
        // second one nor be left waiting.
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
        QVERIFY(!m_api->client.isRefreshing());
    }

    void aRefusalAnsweredAfterTheRenewalUsesTheNewToken()
    {
        FakeCloud& cloud = m_api->cloud;
        // `slow` leaves with the old token but is refused only after 400 ms, when the renewal
        // caused by `fast` is long over.
        cloud.on("GET", "/items/*", itemsHandler({{"slow", 400ms}}));
        cloud.on("POST", "/auth/refresh", renewedTokens());

        auto slow = m_api->client.get("/items/slow");
        QCOMPARE(await(m_api->client.get("/items/fast")).statusCode, 200);
        // Proves that no renewal is running when the refusal of `slow` comes in, so the client has
        // to notice that a newer token is already stored and just send the request again.
        QVERIFY(!m_api->client.isRefreshing());
        QCOMPARE(await(std::move(slow)).statusCode, 200);

        QCOMPARE(cloud.count("POST", "/auth/refresh"), 1);
    }

    void someRefusalsNeverStartARenewal_data()
    {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        const QByteArray plain = R"({"message":"Unauthorized"})";
        QTest::newRow("sign-in") << QByteArray("POST") << "/auth/login" << plain;
        QTest::newRow("registration") << QByteArray("POST") << "/auth/register" << plain;
        QTest::newRow("update check") << QByteArray("GET") << "app/release" << plain;
        // The code is recognised under `errorCode` here and under `code` in the next row, on a
        // path that would otherwise be renewed.
        QTest::newRow("refresh token invalid")
            << QByteArray("GET") << "/profiles" << QByteArray(R"({"errorCode":"REFRESH_TOKEN_INVALID"})");
        QTest::newRow("invalid credentials as code")
            << QByteArray("GET") << "/profiles" << QByteArray(R"({"code":"INVALID_CREDENTIALS"})");
        // The data function runs before init(), when there is no cloud yet, so the row holds a
        // placeholder that the test replaces with the real origin.
        QTest::newRow("address outside the API") << QByteArray("GET") << "{origin}/images/a.png" << plain;
    }

    void someRefusalsNeverStartARenewal()
    {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        FakeCloud& cloud = m_api->cloud;
        path.replace("{origin}", cloud.origin().toString());
        cloud.on("*", "/**", FakeResponse::json(body, 401));
        cloud.onRaw("*", "/images/**", FakeResponse::json(body, 401));
        // A renewal would succeed if one were started, so a wrong attempt would show both in the
        // request count and in the stored access token.
        cloud.on("POST", "/auth/refresh", renewedTokens());

        const std::optional<ApiError> error = failureOf(m_api->client.send({.method = method, .path = path}));

        QVERIFY(error.has_value());
        QCOMPARE(error->statusCode(), 401);
        QCOMPARE(error->response()->body, body);
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 0);
        QCOMPARE(m_logouts, 0);
        QCOMPARE(m_api->store.value(keys::accessToken), QString("old-token"));
    }

    void withoutARefreshTokenTheSessionEndsWithoutARequest()
    {
        m_api->store.set(keys::serverConnected, "true");
        // The access token stays, so the request is still sent and refused. What is missing is the
        // means to renew.
        await(m_api->store.remove(keys::refreshToken));
        m_api->cloud.on("GET", "/items/*", itemsHandler());

        QCOMPARE(statusOf(m_api->client.get("/items/a")), 401);

        QCOMPARE(m_api->cloud.count("POST", "/auth/refresh"), 0);
        QCOMPARE(m_logouts, 1);
        for (const QLatin1StringView key : keys::session) {
            QVERIFY2(!m_api->store.contains(key), key.data());
        }
        QVERIFY(m_api->store.contains(keys::installationId));
    }

    void aWiredRenewalReplacesTheBuiltInOne_data()
    {
        QTest::addColumn<int>("outcome");
        QTest::addColumn<int>("status");
        // Outcomes travel as int and are cast back in the test, so the enum needs no meta-type of
        // its own.
        QTest::newRow("success") << int(TokenRefreshOutcome::success) << 200;
        QTest::newRow("auth failure") << int(TokenRefreshOutcome::authFailure) << 401;
        QTest::newRow("transient failure") << int(TokenRefreshOutcome::transientFailure) << 401;
    }

    void aWiredRenewalReplacesTheBuiltInOne()
    {
        QFETCH(int, outcome);
        QFETCH(int, status);
        FakeCloud& cloud = m_api->cloud;
        cloud.on("GET", "/items/*", itemsHandler());
        int renewals = 0;
        // The captures live in the closure and not in the coroutine frame, so the callable has to
        // outlive each renewal it starts.
        m_api->client.setOnRefreshToken([this, &renewals, outcome]() -> QCoro::Task<TokenRefreshOutcome> {
            ++renewals;
            if (TokenRefreshOutcome(outcome) == TokenRefreshOutcome::success) {
                // The replay takes its token from storage. Reporting success without saving the
                // token first would send the old one again and get another 401.
                co_await m_api->storage.saveAccessToken("new-token");
            }
            co_return TokenRefreshOutcome(outcome);
        });

        std::vector<QCoro::Task<ApiResponse>> requests;
        for (int i = 0; i < 10; ++i) {
            requests.push_back(m_api->client.get(QStringLiteral("/items/%1").arg(i)));
        }
        for (auto& request : requests) {
            QCOMPARE(statusOf(std::move(request)), status);
        }

        QCOMPARE(renewals, 1);
        QCOMPARE(cloud.count("POST", "/auth/refresh"), 0);
        const bool ended = TokenRefreshOutcome(outcome) == TokenRefreshOutcome::authFailure;
        QCOMPARE(m_logouts, ended ? 1 : 0);
        // Only authFailure clears the session. After a transient failure the requests still end
        // with 401, but the old token stays stored.
        QCOMPARE(m_api->store.contains(keys::accessToken), !ended);
    }

private:
    std::unique_ptr<ApiFixture> m_api;
    int m_logouts = 0;
};

QTEST_GUILESS_MAIN(TokenRefreshTest)
#include "tst_token_refresh.moc"

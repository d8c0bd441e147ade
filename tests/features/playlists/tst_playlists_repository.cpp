/*
 * Drives a PlaylistsRepository against a fake cloud and checks both directions: the method, path,
 * query and body that calls send, and the value or exception that comes back. A typical test
 * builds a Harness, registers replies on its cloud, awaits a repository coroutine to its end and
 * then reads the result or the recorded requests. Expected failures go through failureOf, which
 * turns a thrown PlaylistsException into a value to inspect. Two tests skip the network and hand a
 * ready-made ApiError to mapApiError.
 */
#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/storage/secure_storage_service.h"
#include "features/playlists/data/playlist_reply_format_error.h"
#include "features/playlists/data/playlists_exception.h"
#include "features/playlists/data/playlists_repository.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QTcpServer>
#include <QTest>

using tavrin::test::await;
using tavrin::test::FakeCloud;
using tavrin::test::FakeResponse;

namespace {

// Fields are built in declaration order and later ones are built from earlier ones: delay points
// at clock, storage takes store and clock, and api takes storage, the cloud's URL and delay.
// Moving a field above one it uses would hand it an object that does not exist yet.
struct Harness {
    FakeCloud cloud;
    tavrin::test::MemorySecureStore store;
    tavrin::test::TestClock clock;
    tavrin::test::RecordingDelay delay{&clock};
    SecureStorageService storage{store, clock};
    ApiClient api{storage, cloud.baseUrl(), delay};
    PlaylistsRepository repository{api};
};

using Call = std::function<QCoro::Task<>(PlaylistsRepository&)>;

// Runs `call` and returns the PlaylistsException it failed with.
PlaylistsException failureOf(PlaylistsRepository& repository, const Call& call)
{
    // Other exception types pass through to the test, so a format error cannot be mistaken for a
    // mapped failure.
    try {
        await(call(repository));
    } catch (const PlaylistsException& error) {
        return error;
    }
    // Reached when the call finished without throwing. Returning some blank exception here would
    // let a missing failure be compared as if it had happened.
    throw std::runtime_error("expected a PlaylistsException");
}

// Drops the returned list so that the call fits Call, whose task carries no value.
QCoro::Task<> listPlaylists(PlaylistsRepository& repository)
{
    co_await repository.list();
}

QCoro::Task<> activateP1(PlaylistsRepository& repository)
{
    co_await repository.activate(QStringLiteral("p1"));
}

QCoro::Task<> testUnsaved(PlaylistsRepository& repository)
{
    // A local of the coroutine lives in its frame, so the request stays alive while testConnection
    // is suspended.
    const TestPlaylistConnectionRequest unsaved;
    co_await repository.testConnection(unsaved);
}

} // namespace

// Lets QTest carry a Call through a data column. The macro has to stand at global scope, hence its
// place after the namespace.
Q_DECLARE_METATYPE(Call)

class TestPlaylistsRepository : public QObject {
    Q_OBJECT

private slots:
    void listKeepsTheCloudsOrder()
    {
        Harness h;
        // "b" comes before "a" so that sorting by id would be noticed. The second record holds
        // nothing but an id, which is enough to be accepted.
        h.cloud.on("GET", "/playlists",
            FakeResponse::json(QJsonArray{QJsonObject{{"id", "b"}, {"isActive", true}}, QJsonObject{{"id", "a"}}}));
        const auto playlists = await(h.repository.list());
        QCOMPARE(playlists.size(), 2);
        QCOMPARE(playlists[0].id, QStringLiteral("b"));
        QVERIFY(playlists[0].isActive);
        QCOMPARE(playlists[1].id, QStringLiteral("a"));
    }

    void malformedListFailsWholeAndIsNotAPlaylistsException_data()
    {
        QTest::addColumn<QByteArray>("reply");
        // The first element is well formed, yet one bad neighbour must fail the reply as a whole
        // instead of giving a list of one.
        QTest::newRow("element without id") << QByteArray(R"([{"id": "p1"}, {"name": "no id"}])");
        QTest::newRow("object instead of list") << QByteArray(R"({"items": []})");
        QTest::newRow("list of texts") << QByteArray(R"(["p1"])");
    }
    void malformedListFailsWholeAndIsNotAPlaylistsException()
    {
        QFETCH(QByteArray, reply);
        Harness h;
        h.cloud.on("GET", "/playlists", FakeResponse::json(reply));
        // A plain PlaylistsException would fail this check, so callers have to handle a malformed
        // reply separately from a refused request.
        QVERIFY_THROWS_EXCEPTION(PlaylistReplyFormatError, await(h.repository.list()));
    }

    // Runs the calls one after another and compares the complete recorded sequence, so an extra,
    // missing or reordered request fails too.
    void requestsGoWhereTheyBelong()
    {
        Harness h;
        const QJsonObject record{{"id", "p1"}};
        const QJsonObject refresh{{"live", QJsonObject()}, {"movie", QJsonObject()}, {"series", QJsonObject()}};
        h.cloud.on("POST", "/playlists", FakeResponse::json(record, 201));
        // The refresh reply has a different shape from a playlist record, so the handler chooses
        // by path. Both objects are captured by reference and outlive the awaited calls.
        h.cloud.on("*", "/playlists/**", [&](const tavrin::test::RecordedRequest& request) {
            return FakeResponse::json(request.apiPath.endsWith("/refresh-catalog") ? refresh : record);
        });

        CreatePlaylistRequest create;
        create.name = QStringLiteral("Home");
        create.serverUrl = QStringLiteral("panel");
        create.activate = true;
        QCOMPARE(await(h.repository.create(create)).id, QStringLiteral("p1"));
        UpdatePlaylistRequest update;
        update.name = QStringLiteral("Home");
        await(h.repository.update(QStringLiteral("p1"), update));
        await(h.repository.activate(QStringLiteral("p1")));
        await(h.repository.deletePlaylist(QStringLiteral("p1")));
        await(h.repository.testConnection(TestPlaylistConnectionRequest{}));
        await(h.repository.testSavedConnection(QStringLiteral("p1")));
        await(h.repository.probeCatalog(QStringLiteral("p1")));
        // The pair shows the flag's effect: false sends no query at all, true sends force=1.
        await(h.repository.refreshCatalog(QStringLiteral("p1"), false));
        await(h.repository.refreshCatalog(QStringLiteral("p1"), true));

        QStringList sent;
        for (const auto& request : h.cloud.requests()) {
            // The question mark is added only when there is a query, giving "POST
            // /playlists/p1/test" but "POST /playlists/p1/refresh-catalog?force=1".
            sent.append(QString::fromLatin1(request.method) + ' ' + request.apiPath
                + (request.query.isEmpty() ? QString() : '?' + request.query.toString()));
        }
        QCOMPARE(sent,
            (QStringList{"POST /playlists", "PATCH /playlists/p1", "POST /playlists/p1/activate",
                "DELETE /playlists/p1", "POST /playlists/test", "POST /playlists/p1/test",
                "POST /playlists/p1/probe-catalog", "POST /playlists/p1/refresh-catalog",
                "POST /playlists/p1/refresh-catalog?force=1"}));
        // The indexes follow the order of the calls above: 0 is the creation, 1 the update and 2
        // the activation, which carries no body.
        const auto requests = h.cloud.requests();
        QCOMPARE(requests[0].json().object(), create.toJson());
        QCOMPARE(requests[1].json().object(), update.toJson());
        QVERIFY(requests[2].body.isEmpty());
    }

    void idsAreEncodedAsOnePathSegment()
    {
        Harness h;
        h.cloud.onRaw("POST", "/**", FakeResponse::json(QJsonObject{{"id", "x"}}));
        await(h.repository.activate(QStringLiteral("a/b c+?")));
        // The slash becomes %2F, the space %20, the plus %2B and the question mark %3F. Left as
        // they are, the slash would split the id into two segments and the question mark would
        // start a query.
        QCOMPARE(h.cloud.requests().first().path, QStringLiteral("/api/v1/playlists/a%2Fb%20c%2B%3F/activate"));
    }

    void emptyIdSendsNothingAndIsNotFound()
    {
        Harness h;
        // With an empty id the path would name no playlist, so the repository raises the same
        // error as for a 404 without asking the cloud.
        const auto error = failureOf(
            h.repository, [](PlaylistsRepository& r) -> QCoro::Task<> { co_await r.deletePlaylist(QString()); });
        QCOMPARE(error.message(), QStringLiteral("Playlist not found"));
        QCOMPARE(error.errorCode(), std::optional(QStringLiteral("NOT_FOUND")));
        QVERIFY(h.cloud.requests().isEmpty());
    }

    void failuresAreMapped_data()
    {
        QTest::addColumn<Call>("call");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("message");
        QTest::addColumn<std::optional<QString>>("code");
        const QJsonObject body{{"message", "Provider refused the login"}, {"errorCode", "PROVIDER_AUTH"}};
        // A 404 ignores the cloud's own sentence and code: this body says PROVIDER_AUTH, but
        // NOT_FOUND comes out.
        QTest::newRow("404 on an activation") << Call(activateP1) << FakeResponse::json(body, 404)
                                              << "Playlist not found" << std::optional<QString>("NOT_FOUND");
        QTest::newRow("404 on the unsaved test") << Call(testUnsaved) << FakeResponse::empty(404)
                                                 << "Playlist not found" << std::optional<QString>("NOT_FOUND");
        QTest::newRow("500 with message and code")
            << Call(activateP1) << FakeResponse::json(body, 500) << "Provider refused the login"
            << std::optional<QString>("PROVIDER_AUTH");
        QTest::newRow("500 with plain text")
            << Call(activateP1) << FakeResponse::raw("Internal error", "text/plain", 500) << "Request failed"
            << std::optional<QString>();
        // Message and code are read independently: a null message falls back to the general text
        // while E1 survives.
        QTest::newRow("500 with null message")
            << Call(activateP1)
            << FakeResponse::json(QJsonObject{{"message", QJsonValue::Null}, {"errorCode", "E1"}}, 500)
            << "Request failed" << std::optional<QString>("E1");
        QTest::newRow("409 import running")
            << Call(activateP1)
            << FakeResponse::json(QJsonObject{{"message", "Busy"}, {"errorCode", "CATALOG_SYNC_IN_PROGRESS"}}, 409)
            << "Busy" << std::optional<QString>("CATALOG_SYNC_IN_PROGRESS");
    }
    void failuresAreMapped()
    {
        QFETCH(Call, call);
        QFETCH(FakeResponse, answer);
        QFETCH(QString, message);
        QFETCH(std::optional<QString>, code);
        Harness h;
        // One pattern has to cover both /playlists/p1/activate and /playlists/test.
        h.cloud.on("*", "/playlists/**", answer);
        const auto error = failureOf(h.repository, call);
        QCOMPARE(error.message(), message);
        QCOMPARE(error.errorCode(), code);
        QCOMPARE(QString::fromUtf8(error.what()), message);
    }

    void missingCollectionNamesTheBaseUrl()
    {
        Harness h;
        // For the list itself a 404 points to a wrong base URL rather than a missing playlist, so
        // the message explains that and drops the cloud's text.
        h.cloud.on("GET", "/playlists", FakeResponse::json(QJsonObject{{"message", "ignored"}}, 404));
        const auto error = failureOf(h.repository, listPlaylists);
        const QString url = h.cloud.baseUrl().toString() + "playlists";
        QCOMPARE(error.message(),
            "Playlists API returned 404 for \"/playlists\". Expected base URL ending in /api/v1 (full URL: " + url
                + ").");
        QCOMPARE(error.errorCode(), std::optional(QStringLiteral("NOT_FOUND")));
    }

    void theBaseUrlIsNamedWithoutCredentials()
    {
        ApiResponse response;
        response.statusCode = 404;
        const QUrl url(QStringLiteral("http://alice:s3cret@h/api/v1/playlists?username=bob&password=pw&x=1"));
        const auto error = PlaylistsRepository::mapApiError(
            ApiError::badResponse(response, QStringLiteral("not found"), {"GET", QStringLiteral("/playlists"), url}));
        // The user info shrinks to a single ***, the username and password values are masked one
        // by one, and x=1 stays readable.
        QCOMPARE(error.message(),
            QStringLiteral(
                "Playlists API returned 404 for \"/playlists\". Expected base URL ending in /api/v1 (full URL: "
                "http://***@h/api/v1/playlists?username=***&password=***&x=1)."));
    }

    void noConnectionIsReportedAsSuch()
    {
        // Listening makes the system assign a free port; closing the server again leaves a port
        // where a connection is refused.
        QTcpServer closed;
        QVERIFY(closed.listen(QHostAddress::LocalHost));
        // The port must be read before close(), after which the server no longer reports it.
        const QUrl unreachable(QStringLiteral("http://127.0.0.1:%1/api/v1/").arg(closed.serverPort()));
        closed.close();
        // Harness ties its client to the fake cloud's URL, so the same chain is built by hand
        // here, in the same order.
        tavrin::test::MemorySecureStore store;
        tavrin::test::TestClock clock;
        tavrin::test::RecordingDelay delay(&clock);
        SecureStorageService storage(store, clock);
        ApiClient api(storage, unreachable, delay);
        PlaylistsRepository repository(api);
        const auto error = failureOf(repository, listPlaylists);
        QCOMPARE(error.message(), QStringLiteral("No internet connection"));
        QCOMPARE(error.errorCode(), std::optional(QStringLiteral("CONNECTION_ERROR")));
    }

    void timeOutIsAPlainFailedRequest()
    {
        const auto error = PlaylistsRepository::mapApiError(ApiError(ApiError::Kind::ReceiveTimeout,
            QStringLiteral("no answer"), {"GET", QStringLiteral("/playlists"), QUrl("http://h/api/v1/playlists")}));
        // Unlike an unreachable host, a timeout while receiving gets no error code, just the
        // general text.
        QCOMPARE(error.message(), QStringLiteral("Request failed"));
        QCOMPARE(error.errorCode(), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(TestPlaylistsRepository)
#include "tst_playlists_repository.moc"

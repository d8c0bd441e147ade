/*
 * Checks what TvPairingService sends to the pairing endpoints and how it reads their replies. Each
 * test registers a reply with the fake cloud, runs one or more operations through a real
 * ApiClient, and compares the result, the exception or the recorded request. Replies of the wrong
 * shape end in TvPairingReplyError, while an HTTP refusal arrives as ApiError.
 */
#include "core/api/api_client.h"
#include "core/api/api_error.h"
#include "core/storage/secure_storage_service.h"
#include "features/pairing/data/tv_pairing_reply_error.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QTimeZone>

using namespace tavrin::test;

namespace {

// Members are built in this order: storage takes the store, the client takes storage, the cloud's
// address and the delay, and the service takes the client. Moving one up would hand over an object
// that is not built yet.
struct ServiceFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    TvPairingService service{client};
};

// The device sent with claims and exchanges. Its three values come back as installationId,
// platform and deviceName in redeemingSendsTheCodeAndTheDevice.
const PairingDevice tv{"install-1", "linux", "Living room"};

// Text that is not a JSON object gives an empty object here, not an error.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class TvPairingServiceTest : public QObject {
    Q_OBJECT

private slots:
    void codesAreReadWithTheirExpiryInstant_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("TV code") << "/pairing/tv-code";
        QTest::newRow("phone code") << "/pairing/code";
    }
    void codesAreReadWithTheirExpiryInstant()
    {
        QFETCH(QString, path);
        ServiceFixture f;
        // The code has a leading space and five digits, and the reply has an extra field. The
        // service hands the code on exactly as received, without trimming or checking its length,
        // and ignores the field it does not know.
        f.cloud.on("POST", path,
            FakeResponse::json(QByteArray(R"({"code":" 04291","expiresAt":"2026-03-01T10:00:00Z","x":1})")));

        const TvPairingCode code = await(path.endsWith("tv-code") ? f.service.createTvCode() : f.service.createCode());

        QCOMPARE(code.code, " 04291");
        // Compared in UTC, so the result does not depend on the time zone of the machine.
        QCOMPARE(code.expiresAt.toUTC(), QDateTime(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc()));
        const RecordedRequest sent = f.cloud.requestsTo("POST", path).value(0);
        QVERIFY(sent.body.isEmpty());
    }

    void malformedCodeRepliesFail_data()
    {
        // Each row spoils one thing. The array row holds a valid reply inside a list, and the
        // numeric row shows that a number is not turned into text.
        QTest::addColumn<QByteArray>("reply");
        QTest::newRow("array") << QByteArray(R"([{"code":"123456","expiresAt":"2026-03-01T10:00:00Z"}])");
        QTest::newRow("no code") << QByteArray(R"({"expiresAt":"2026-03-01T10:00:00Z"})");
        QTest::newRow("numeric code") << QByteArray(R"({"code":123456,"expiresAt":"2026-03-01T10:00:00Z"})");
        QTest::newRow("no expiry") << QByteArray(R"({"code":"123456"})");
        QTest::newRow("bad expiry") << QByteArray(R"({"code":"123456","expiresAt":"soon"})");
    }
    void malformedCodeRepliesFail()
    {
        QFETCH(QByteArray, reply);
        ServiceFixture f;
        f.cloud.on("POST", "/pairing/tv-code", FakeResponse::json(reply));
        QVERIFY_THROWS_EXCEPTION(TvPairingReplyError, await(f.service.createTvCode()));
    }

    void textRepliesFailEveryOperationButApproval()
    {
        ServiceFixture f;
        // The pattern covers every pairing path, so one plain-text reply with a success status
        // serves all four operations.
        f.cloud.on("POST", "/pairing/**", FakeResponse::raw("fine", "text/plain"));
        QVERIFY_THROWS_EXCEPTION(TvPairingReplyError, await(f.service.createCode()));
        QVERIFY_THROWS_EXCEPTION(TvPairingReplyError, await(f.service.exchangeTvCode("123456", tv)));
        QVERIFY_THROWS_EXCEPTION(TvPairingReplyError, await(f.service.claimCode("123456", tv)));
        // Approval has nothing to read from the reply, so it completes on the same text that fails
        // the others. The request is checked to show that it was really sent.
        await(f.service.approveTvCode("123456"));
        QCOMPARE(f.cloud.requestsTo("POST", "/pairing/tv-approve").value(0).json().object(),
            QJsonObject({{"code", "123456"}}));
    }

    void exchangeTellsPendingFromClaimed_data()
    {
        // What counts as pending is the status "pending". A null status or none at all is taken as
        // claimed even without tokens, so whoever uses the result has to check for them.
        QTest::addColumn<QByteArray>("reply");
        QTest::addColumn<bool>("claimed");
        QTest::newRow("pending") << QByteArray(R"({"status":"pending","expiresAt":"2026-03-01T10:00:00Z"})") << false;
        QTest::newRow("claimed") << QByteArray(R"({"status":"claimed","accessToken":"a","user":{"id":"u"}})") << true;
        QTest::newRow("no status, no tokens") << QByteArray(R"({"other":1})") << true;
        QTest::newRow("null status") << QByteArray(R"({"status":null})") << true;
    }
    void exchangeTellsPendingFromClaimed()
    {
        QFETCH(QByteArray, reply);
        QFETCH(bool, claimed);
        ServiceFixture f;
        f.cloud.on("POST", "/pairing/tv-exchange", FakeResponse::json(reply));

        const TvExchangeResult result = await(f.service.exchangeTvCode("123456", tv));

        if (claimed) {
            // A claimed result carries the whole reply object, unknown fields included; a pending
            // one carries no data.
            QCOMPARE(result, TvExchangeResult(TvExchangeClaimed{object(reply)}));
        } else {
            QCOMPARE(result, TvExchangeResult(TvExchangePending{}));
        }
    }

    // The status alone is not enough: pending without expiresAt is a malformed reply, although the
    // pending result does not pass the expiry on.
    void pendingExchangeWithoutExpiryFails()
    {
        ServiceFixture f;
        f.cloud.on("POST", "/pairing/tv-exchange", FakeResponse::json(QByteArray(R"({"status":"pending"})")));
        QVERIFY_THROWS_EXCEPTION(TvPairingReplyError, await(f.service.exchangeTvCode("123456", tv)));
    }

    void redeemingSendsTheCodeAndTheDevice()
    {
        ServiceFixture f;
        const QJsonObject signIn = object(R"({"accessToken":"a","refreshToken":"r","user":{"id":"u","email":"e"}})");
        f.cloud.on("POST", "/pairing/claim", FakeResponse::json(signIn));
        f.cloud.on("POST", "/pairing/tv-exchange", FakeResponse::json(signIn));

        // A claim returns the sign-in object unchanged.
        QCOMPARE(await(f.service.claimCode("654321", tv)), signIn);
        await(f.service.exchangeTvCode("123456", tv));

        const QJsonObject device{{"installationId", "install-1"}, {"platform", "linux"}, {"deviceName", "Living room"}};
        // The first element names std::pair so that the type of the list can be deduced, and the
        // second converts to it. The codes differ, so a code sent to the wrong path would be
        // noticed.
        for (const auto& [path, code] : {std::pair{"/pairing/claim", "654321"}, {"/pairing/tv-exchange", "123456"}}) {
            QJsonObject expected = device;
            expected.insert("code", code);
            QCOMPARE(f.cloud.requestsTo("POST", path).value(0).json().object(), expected);
        }
    }

    // A 409 comes through as ApiError with its status and parsed body, so a caller can tell
    // refusals apart by errorCode.
    void refusalsReachTheCallerWithTheirBody()
    {
        ServiceFixture f;
        const QJsonObject body{{"errorCode", "PAIRING_CODE_TAKEN"}, {"message", "Taken"}};
        f.cloud.on("POST", "/pairing/tv-approve", FakeResponse::json(body, 409));
        try {
            await(f.service.approveTvCode("123456"));
            // Reached when the call completes without throwing, which would otherwise let the test
            // pass unnoticed.
            QFAIL("the refusal was not thrown");
        } catch (const ApiError& error) {
            QCOMPARE(error.statusCode(), 409);
            QCOMPARE(error.data().toObject(), body);
        }
    }
};

// No window is needed, but the requests need an event loop, which the application object without a
// GUI provides.
QTEST_GUILESS_MAIN(TvPairingServiceTest)
#include "tst_tv_pairing_service.moc"

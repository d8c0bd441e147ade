/*
 * Checks how the profiles repository turns HTTP replies into profiles, PIN results or a
 * ProfilesException. Each test builds a fresh ProfilesFixture, scripts replies on the fake cloud
 * by method and path, and only then runs repository tasks to their end with await. Listing,
 * creating and deleting report failure by throwing, which failureOf turns into a value to compare;
 * the PIN check reports it inside its result. Where the request itself matters, the test reads
 * back what the cloud recorded. Table-driven tests pair a _data slot with the slot of the same
 * name, which runs once per row.
 */
#include "core/api/api_client.h"
#include "core/storage/secure_storage_service.h"
#include "features/profiles/data/profiles_exception.h"
#include "features/profiles/data/profiles_repository.h"
#include "support/await.h"
#include "support/fake_cloud.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

using namespace tavrin::test;

namespace {

// Holds just enough for a record to convert: the listing test accepts it without an avatar, PIN or
// kids flag, while taking createdAt out makes it fail.
QJsonObject profileJson(const QString& id, const QString& name)
{
    return QJsonObject{
        {"id", id},
        {"name", name},
        {"createdAt", "2024-03-01T10:00:00Z"},
        {"updatedAt", "2024-03-01T10:00:00Z"},
    };
}

// An empty body becomes a reply with no body at all, not a JSON reply of zero bytes, so a row can
// test a bare status such as 429.
FakeResponse answer(int status, const QByteArray& body)
{
    return body.isEmpty() ? FakeResponse::empty(status) : FakeResponse::json(body, status);
}

// Members initialise in the order declared, and each is built from those above it: the client
// needs the storage, the cloud's address and the delay, and the repository needs the client.
// Reordering them would pass unbuilt objects along; teardown runs in reverse, with the repository
// first.
struct ProfilesFixture {
    FakeCloud cloud;
    MemorySecureStore store;
    SecureStorageService storage{store};
    RecordingDelay delay;
    ApiClient client{storage, cloud.baseUrl(), delay};
    ProfilesRepository profiles{client};
};

// The failure a task ended with; fails the test when it succeeded or failed otherwise.
template <typename T> ProfilesException failureOf(QCoro::Task<T> task)
{
    // Only ProfilesException is caught. An exception of another type passes through to the test,
    // so a failure that was not translated cannot pass as an expected one.
    try {
        await(std::move(task));
    } catch (const ProfilesException& error) {
        return error;
    }
    // Reached when the task succeeded. The throw stands outside the try block, so the catch above
    // cannot take it.
    throw std::logic_error("expected a ProfilesException");
}

} // namespace

class ProfilesRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void listsProfilesInReplyOrder()
    {
        ProfilesFixture f;
        // The reply is sorted neither by id nor by name, so a repository that reordered it would
        // be noticed.
        f.cloud.on(
            "GET", "/profiles", FakeResponse::json(QJsonArray{profileJson("p2", "Zed"), profileJson("p1", "Amy")}));

        const QList<Profile> profiles = await(f.profiles.getProfiles());

        // A failed QCOMPARE leaves the function, so the indexing below runs only on a list of two.
        QCOMPARE(profiles.size(), 2);
        QCOMPARE(profiles[0].name, "Zed");
        QCOMPARE(profiles[1].id, "p1");
    }

    void aListThatDoesNotConvertFailsWhole_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");
        QJsonObject noDate = profileJson("p2", "B");
        noDate.remove("createdAt");
        // The first record is valid on its own, yet the call must fail: one bad element discards
        // the list instead of shortening it.
        QTest::newRow("one record without a date") << FakeResponse::json(QJsonArray{profileJson("p1", "A"), noDate})
                                                   << R"(Profile field "createdAt" is missing)";
        QTest::newRow("an element that is no object")
            << FakeResponse::json(QJsonArray{profileJson("p1", "A"), "p2"}) << "Profile is not a JSON object";
        QTest::newRow("an object, not a list")
            << FakeResponse::json(profileJson("p1", "A")) << "Profiles reply is not a JSON array";
        // The body would convert to an empty list, so the failure can come only from status 203:
        // being in the 2xx range is not enough.
        QTest::newRow("another success") << FakeResponse::json(QJsonArray(), 203) << "Failed to fetch profiles";
    }
    void aListThatDoesNotConvertFailsWhole()
    {
        QFETCH(FakeResponse, response);
        ProfilesFixture f;
        f.cloud.on("GET", "/profiles", response);

        const ProfilesException error = failureOf(f.profiles.getProfiles());
        QTEST(error.message(), "message");
        // Conversion failures carry a text but no code, unlike most of the failed requests tested
        // below.
        QCOMPARE(error.errorCode(), std::nullopt);
    }

    void failedRequestsMapToTextsAndCodes_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("code"); // empty: none
        // For 401 both the text and the code from the reply are replaced by fixed ones; the 404
        // row does the same with its text.
        QTest::newRow("401") << answer(401, R"({"message": "jwt expired", "errorCode": "REFRESH_TOKEN_INVALID"})")
                             << "Unauthorized"
                             << "UNAUTHORIZED";
        // A 403 keeps the code the server sent, and the generic text stands in for the absent
        // message.
        QTest::newRow("403 without message") << answer(403, R"({"errorCode": "KIDS_PROFILE"})") << "An error occurred"
                                             << "KIDS_PROFILE";
        // The code is the number 5, not a string, so it is dropped while the message is still
        // used.
        QTest::newRow("403 with message") << answer(403, R"({"message": "No", "errorCode": 5})") << "No"
                                          << "";
        QTest::newRow("404") << answer(404, R"({"message": "gone"})") << "Not found"
                             << "NOT_FOUND";
        // Here the server's text is kept, but the code is set from the status.
        QTest::newRow("422") << answer(422, R"({"message": "name too long"})") << "name too long"
                             << "VALIDATION_ERROR";
        QTest::newRow("429") << answer(429, "") << "Too many requests. Please try again later."
                             << "RATE_LIMIT_EXCEEDED";
        // A message counts only when it is a string; a list falls back to the generic text.
        QTest::newRow("500 list message") << answer(500, R"({"message": ["a"]})") << "An error occurred"
                                          << "";
        QTest::newRow("409") << answer(409, R"({"message": "Name taken"})") << "Name taken"
                             << "";
        // No HTTP status arrives in this case, so text and code both come from the failed
        // connection.
        QTest::newRow("connection dropped") << FakeResponse::drop() << "No internet connection."
                                            << "CONNECTION_ERROR";
    }
    void failedRequestsMapToTextsAndCodes()
    {
        QFETCH(FakeResponse, response);
        QFETCH(QString, code);
        ProfilesFixture f;
        f.cloud.on("POST", "/profiles", response);

        const ProfilesException error = failureOf(f.profiles.createProfile({"Kid", "avatar_1", std::nullopt, true}));
        QTEST(error.message(), "message");
        QCOMPARE(QString::fromUtf8(error.what()), error.message());
        // An empty column stands for no code, so the exception must hold nullopt and not an empty
        // string.
        QCOMPARE(error.errorCode(), code.isEmpty() ? std::nullopt : std::optional<QString>(code));
    }

    void aRequestThatCannotBeSentFailsAsUnknown()
    {
        ProfilesFixture f;
        // Closing the client first makes the request fail before it is sent, which must give
        // UNKNOWN and not the CONNECTION_ERROR of a dropped connection.
        f.client.close();
        const ProfilesException error = failureOf(f.profiles.getProfiles());
        QCOMPARE(error.message(), "An unexpected error occurred");
        QCOMPARE(error.errorCode(), "UNKNOWN");
    }

    void createsAProfileOnlyOnCreated()
    {
        ProfilesFixture f;
        f.cloud.on("POST", "/profiles", FakeResponse::json(profileJson("p9", "Kid"), 201));

        const Profile created = await(f.profiles.createProfile({"Kid", "avatar_3", QString("0007"), true}));

        QCOMPARE(created.id, "p9");
        // The whole body is compared, so an extra or missing field fails. The avatar travels as
        // avatarUrl, and the PIN stays a string, which keeps the leading zeros of "0007".
        QCOMPARE(f.cloud.requestsTo("POST", "/profiles").value(0).json().object(),
            QJsonObject({{"name", "Kid"}, {"avatarUrl", "avatar_3"}, {"pin", "0007"}, {"isKids", true}}));

        // The same valid record now comes with 200 instead of 201, so the status alone decides the
        // failure.
        f.cloud.on("POST", "/profiles", FakeResponse::json(profileJson("p9", "Kid"), 200));
        QCOMPARE(failureOf(f.profiles.createProfile({"Kid", "avatar_3", std::nullopt, true})).message(),
            "Failed to create profile");
    }

    void deletionAcceptsOnlyOkAndNoContent_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message"); // empty: succeeds
        QTest::newRow("204") << FakeResponse::empty(204) << "";
        QTest::newRow("200") << answer(200, R"({"deleted": true})") << "";
        QTest::newRow("202") << FakeResponse::empty(202) << "Failed to delete profile";
        QTest::newRow("404") << answer(404, R"({"message": "x"})") << "Profile not found";
        QTest::newRow("400 with message")
            << answer(400, R"({"message": "Cannot delete the last profile"})") << "Cannot delete the last profile";
        QTest::newRow("400 with a list") << answer(400, R"({"message": ["a"]})") << "Cannot delete profile";
        QTest::newRow("500") << answer(500, R"({"message": "db"})") << "db";
    }
    void deletionAcceptsOnlyOkAndNoContent()
    {
        QFETCH(FakeResponse, response);
        QFETCH(QString, message);
        ProfilesFixture f;
        f.cloud.on("DELETE", "/profiles/*", response);

        // Success has no value to compare; a failed deletion would throw out of await and fail the
        // row.
        if (message.isEmpty()) {
            await(f.profiles.deleteProfile("p1"));
        } else {
            QCOMPARE(failureOf(f.profiles.deleteProfile("p1")).message(), message);
        }
        // Exactly one request in each row, the 500 one included: a failed deletion is not sent
        // again.
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p1"), 1);
    }

    void profileIdsAreOnePathSegment()
    {
        ProfilesFixture f;
        // The wide patterns answer any path, so a badly encoded id still gets a reply and shows up
        // in the path comparison below.
        f.cloud.on("DELETE", "/**", FakeResponse::empty(204));
        f.cloud.on("POST", "/**", FakeResponse::json(QJsonObject{{"valid", true}}));

        await(f.profiles.deleteProfile("a/b c?d"));
        QVERIFY(await(f.profiles.verifyPin("x/../y", "1234")).success);

        // In "a/b c?d" the slash becomes %2F, the space %20 and the question mark %3F. Unencoded,
        // the slash would start a new segment and the question mark a query. In the second id the
        // dots may stay, since the encoded slashes keep them from forming a segment of their own.
        QCOMPARE(f.cloud.requests().value(0).path, "/api/v1/profiles/a%2Fb%20c%3Fd");
        QCOMPARE(f.cloud.requests().value(1).path, "/api/v1/profiles/x%2F..%2Fy/verify-pin");
    }

    void anEmptyIdSendsNothing()
    {
        ProfilesFixture f;
        QCOMPARE(failureOf(f.profiles.deleteProfile("")).message(), "Profile not found");
        QCOMPARE(await(f.profiles.verifyPin("", "1234")), PinVerificationResult::failure("Profile not found"));
        // Nothing was scripted and nothing was recorded, so both answers were made before any
        // request; deletion throws, while the PIN check returns a failure.
        QCOMPARE(f.cloud.requests().size(), 0);
    }

    void pinChecksNeverFail_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<PinVerificationResult>("result");
        const auto incorrect = PinVerificationResult::failure("Incorrect PIN");
        const auto unverified = PinVerificationResult::failure("Failed to verify PIN");
        QTest::newRow("valid") << answer(200, R"({"valid": true})") << PinVerificationResult::succeeded;
        // A null "valid" counts as absent, so "isValid" is consulted; in the next row false is a
        // real value and settles the matter.
        QTest::newRow("null valid, isValid true")
            << answer(200, R"({"valid": null, "isValid": true})") << PinVerificationResult::succeeded;
        QTest::newRow("valid false beats isValid") << answer(200, R"({"valid": false, "isValid": true})") << incorrect;
        QTest::newRow("neither") << answer(200, R"({})") << incorrect;
        QTest::newRow("status not examined") << answer(201, R"({"isValid": true})") << PinVerificationResult::succeeded;
        // A flag of the wrong type says nothing about the PIN, so the result is a failed check and
        // not an incorrect PIN.
        QTest::newRow("flag as text") << answer(200, R"({"valid": "true"})") << unverified;
        QTest::newRow("not an object") << answer(200, R"([true])") << unverified;
        QTest::newRow("401") << answer(401, R"({"errorCode": "INVALID_CREDENTIALS"})") << incorrect;
        QTest::newRow("404") << answer(404, "") << PinVerificationResult::failure("Profile not found");
        QTest::newRow("500") << answer(500, "") << unverified;
        QTest::newRow("unreachable") << FakeResponse::drop() << unverified;
    }
    void pinChecksNeverFail()
    {
        QFETCH(FakeResponse, response);
        ProfilesFixture f;
        f.cloud.on("POST", "/profiles/p1/verify-pin", response);

        // The PIN goes out exactly as typed: " 0123 " keeps its spaces and its leading zero.
        QTEST(await(f.profiles.verifyPin("p1", " 0123 ")), "result");
        QCOMPARE(f.cloud.requestsTo("POST", "/profiles/p1/verify-pin").value(0).json().object(),
            QJsonObject({{"pin", " 0123 "}}));
    }
};

QTEST_GUILESS_MAIN(ProfilesRepositoryTest)
#include "tst_profiles_repository.moc"

/*
 * Drives the account repository against a fake cloud and an in-memory keychain and checks three
 * things: the AuthState it returns, the requests the cloud received and the keys left in the
 * store. A test programs the cloud's answer and the stored values first, then awaits one
 * repository call, because the repository reads both while the call runs. AuthFixture wires the
 * parts together anew for a test, so nothing stored by one test reaches the next. The test of two
 * overlapping calls builds the parts by hand instead, since it needs a store that answers late.
 * Failures come back as an error state with a message, so most checks compare states and texts and
 * do not catch exceptions.
 */
#include "auth_fixture.h"
#include "auth_state_printing.h"
#include "core/services/device_info_service.h"
#include "support/await.h"
#include "support/captured_log.h"
#include "support/next_turn.h"

#include <QJsonDocument>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// Text that is not JSON, or is JSON but not an object, gives an empty object here and no error, so
// a typing slip in a literal shows up as missing members.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

// An empty body becomes a reply with no body at all, not an empty JSON text, so a row such as
// answer(429, "") tests what the status alone leads to.
FakeResponse answer(int status, const QByteArray& body)
{
    return body.isEmpty() ? FakeResponse::empty(status) : FakeResponse::json(body, status);
}

// The 4 that opens the third group is the UUID version, and the 8, 9, a or b that opens the fourth
// is the variant. Capitals and surrounding braces do not match, so the default form of
// QUuid::toString() would fail.
const QRegularExpression uuidV4(
    QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$"));

// The in-memory keychain answering on a later turn of the event loop, as the real one
// does, so that callers can overlap.
class TurnTakingStore final : public SecureKeyValueStore {
public:
    // Holds a reference, so the values must outlive this store. Tests look into them directly,
    // without waiting a turn.
    explicit TurnTakingStore(MemorySecureStore& values)
        : m_values(values)
    { }

    // The key is taken by value because the coroutine suspends before using it; a reference could
    // refer to a caller's temporary that is gone by then.
    QCoro::Task<std::optional<QString>> read(QString key) override
    {
        // Suspending before the lookup lets a second caller start while the first is still
        // waiting. Without it a read would finish within the call and two callers could not
        // overlap.
        co_await nextTurn();
        co_return co_await m_values.read(key);
    }
    QCoro::Task<> write(QString key, QString value) override
    {
        // A write lands a turn late as well, which leaves a gap between one caller's read and its
        // write in which another caller can still find the key missing.
        co_await nextTurn();
        co_await m_values.write(key, value);
    }
    QCoro::Task<> remove(QString key) override
    {
        co_await nextTurn();
        co_await m_values.remove(key);
    }

private:
    MemorySecureStore& m_values;
};

} // namespace

class AuthRepositoryTest : public QObject {
    Q_OBJECT

private slots:
    void signInRegistersThisDeviceAndStoresTheSession()
    {
        AuthFixture f;
        f.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));

        // The blanks in the address and in the password are deliberate: sign-in sends both as
        // typed, while registration trims the address.
        const AuthState state = await(f.auth.login(" viewer@example.com", "pa ss"));

        // The address in the state comes from the cloud's reply, so it lacks the blank that was
        // typed.
        QCOMPARE(state, AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        const DeviceInfo device = await(f.devices.describeThisDevice());
        QCOMPARE(device.platform, "linux");
        // Nothing was stored beforehand, so sign-in had to create this id. The body check below
        // then proves that the stored id and the sent one are the same.
        const QString installationId = f.store.value(keys::installationId).value_or(QString());
        QVERIFY(uuidV4.match(installationId).hasMatch());
        // Comparing the whole object also catches a member that should not be sent. With no
        // request recorded, value(0) yields a default-made one, so the check fails without reading
        // past the list.
        QCOMPARE(f.cloud.requestsTo("POST", "/auth/login").value(0).json().object(),
            QJsonObject({{"email", " viewer@example.com"}, {"password", "pa ss"}, {"installationId", installationId},
                {"platform", device.platform}, {"deviceName", device.deviceName}}));
        QCOMPARE(f.store.value(keys::accessToken), "access-new");
        QCOMPARE(f.store.value(keys::refreshToken), "refresh-new");
        QCOMPARE(f.store.value(keys::userId), "user-1");
        QCOMPARE(f.store.value(keys::email), "viewer@example.com");
    }

    void registrationSendsTheTrimmedEmailAndSucceedsOnCreated()
    {
        AuthFixture f;
        // An id stored earlier must be reused, and "install-1" is not a UUID, so a newly made one
        // could not be mistaken for it.
        f.store.set(keys::installationId, "install-1");
        f.cloud.on("POST", "/auth/register", FakeResponse::json(signInReply(), 201));

        const AuthState state = await(f.auth.registerAccount("  new@example.com \n", "secret1", "secret1"));

        QCOMPARE(state.kind(), AuthStateKind::AuthenticatedNoProfile);
        const QJsonObject body = f.cloud.requestsTo("POST", "/auth/register").value(0).json().object();
        QCOMPARE(body.value("email"), QJsonValue("new@example.com"));
        QCOMPARE(body.value("confirmPassword"), QJsonValue("secret1"));
        QCOMPARE(body.value("installationId"), QJsonValue("install-1"));
    }

    void impersonationSendsOnlyTheCode()
    {
        AuthFixture f;
        f.cloud.on("POST", "/auth/exchange-impersonation", FakeResponse::json(signInReply()));

        QCOMPARE(await(f.auth.exchangeImpersonation("IMP-42")),
            AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        // Unlike sign-in, the exchange sends no installation id, platform or device name; any of
        // them would break this comparison of the whole body.
        QCOMPARE(f.cloud.requestsTo("POST", "/auth/exchange-impersonation").value(0).json().object(),
            QJsonObject({{"code", "IMP-42"}}));
        QCOMPARE(f.store.value(keys::accessToken), "access-new");
    }

    // Sign-in and impersonation accept 200, registration accepts 201. Another success status is a
    // failure even when its body is a complete sign-in reply, as in the rows that answer with
    // signInReply().
    void anotherSuccessStatusFailsWithTheOperationsText_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");
        QTest::newRow("sign-in created") << "/auth/login" << FakeResponse::json(signInReply(), 201) << "Login failed";
        QTest::newRow("registration ok") << "/auth/register" << FakeResponse::json(signInReply(), 200)
                                         << "Registration failed";
        QTest::newRow("impersonation without body")
            << "/auth/exchange-impersonation" << FakeResponse::empty(200) << "Impersonation failed";
        QTest::newRow("impersonation created")
            << "/auth/exchange-impersonation" << FakeResponse::json(signInReply(), 201) << "Impersonation failed";
    }
    void anotherSuccessStatusFailsWithTheOperationsText()
    {
        QFETCH(QString, path);
        QFETCH(FakeResponse, response);
        AuthFixture f;
        f.cloud.on("POST", path, response);

        // The repository does not apply the form rules: the one-letter top-level domain and the
        // two-character password go out to the cloud, so the outcome depends on the reply alone.
        const AuthState state = path == "/auth/login" ? await(f.auth.login("a@b.c", "pw"))
            : path == "/auth/register"                ? await(f.auth.registerAccount("a@b.c", "pw", "pw"))
                                                      : await(f.auth.exchangeImpersonation("c"));

        // QTEST compares with the named column of the current row, which is why message is not
        // fetched above.
        QTEST(state.message(), "message");
        // Sign-in makes an installation id before it asks the cloud, and the list is still empty,
        // so that id does not count as a session key.
        QCOMPARE(f.storedSessionKeys(), QStringList());
    }

    // A sign-in reply is read whole before anything of it is stored.
    void anIncompleteSignInReplyStoresNothing_data()
    {
        QTest::addColumn<QJsonValue>("reply");
        QTest::addColumn<QString>("message");
        // The broken replies start from a complete one and get a single defect, so the message can
        // be traced to one member. The messages name the member and leave out its value, which may
        // be a token.
        QJsonObject noUser = signInReply("access-secret", "refresh-secret");
        noUser.remove("user");
        QJsonObject noRefresh = signInReply("access-secret", "refresh-secret");
        noRefresh.remove("refreshToken");
        QJsonObject numericId = signInReply("access-secret", "refresh-secret");
        numericId.insert("user", parse(R"({"id": 7, "email": "a@b.c"})"));
        QJsonObject nullEmail = signInReply("access-secret", "refresh-secret");
        // A member that is null is reported as missing, whereas one of the wrong type, such as the
        // number 7 above, is reported as not being text.
        nullEmail.insert("user", parse(R"({"id": "u", "email": null})"));
        QJsonObject numericToken = signInReply("access-secret", "refresh-secret");
        numericToken.insert("accessToken", 12345);
        QTest::newRow("no user") << QJsonValue(noUser) << R"(Sign-in reply has no "user")";
        QTest::newRow("no refresh token") << QJsonValue(noRefresh) << R"(Sign-in reply has no "refreshToken")";
        QTest::newRow("user id a number") << QJsonValue(numericId) << R"(Sign-in reply member "user.id" is not text)";
        QTest::newRow("null email") << QJsonValue(nullEmail) << R"(Sign-in reply has no "user.email")";
        QTest::newRow("access token a number")
            << QJsonValue(numericToken) << R"(Sign-in reply member "accessToken" is not text)";
        // The list holds a complete reply, so a reader that looked inside it would succeed; the
        // outermost value has to be an object.
        QTest::newRow("a list") << QJsonValue(QJsonArray{signInReply()}) << "Sign-in reply is not a JSON object";
    }
    void anIncompleteSignInReplyStoresNothing()
    {
        QFETCH(QJsonValue, reply);
        AuthFixture f;
        f.cloud.on("POST", "/auth/login", FakeResponse::json(reply));

        const AuthState state = await(f.auth.login("a@b.c", "pw"));

        QCOMPARE(state.kind(), AuthStateKind::Error);
        QTEST(state.message(), "message");
        QCOMPARE(f.storedSessionKeys(), QStringList());
    }

    void failedAccountRequestsMapToFixedTexts_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");
        // A list of messages is normally joined with a comma, as the next row shows. When it
        // contains the mismatch text, that text alone is given and the rest is dropped.
        QTest::newRow("400 list with mismatch")
            << answer(400, R"({"message": ["email must be an email", "Passwords do not match"]})")
            << "Passwords do not match";
        QTest::newRow("400 list") << answer(400, R"({"message": ["a", "b"]})") << "a, b";
        QTest::newRow("401") << answer(401, R"({"message": "Unauthorized"})") << "Invalid email or password";
        // The errorCode decides here and the message "x" is ignored. With a code that has no text
        // of its own, as in the next row, the cloud's message is passed on.
        QTest::newRow("403 device limit") << answer(403, R"({"message": "x", "errorCode": "DEVICE_LIMIT_REACHED"})")
                                          << "Device limit reached. Please remove a device.";
        QTest::newRow("403 other") << answer(403, R"({"message": "Account locked", "errorCode": "LOCKED"})")
                                   << "Account locked";
        // An empty message and a missing one differ: the empty one leads to the text for status
        // 409, the missing one to the general text.
        QTest::newRow("409 empty message") << answer(409, R"({"message": ""})") << "Email already in use";
        QTest::newRow("409 no message") << answer(409, R"({"error": "Conflict"})") << "An error occurred";
        QTest::newRow("429") << answer(429, R"({"message": "slow down"})")
                             << "Too many attempts. Please try again later.";
        // A message that is a number is turned into text and shown, not treated as absent.
        QTest::newRow("500 numeric message") << answer(500, R"({"message": 12})") << "12";
        QTest::newRow("502 HTML page") << FakeResponse::raw("<html>Bad gateway</html>", "text/html", 502)
                                       << "An error occurred";
        QTest::newRow("connection dropped") << FakeResponse::drop() << "No internet connection.";
    }
    void failedAccountRequestsMapToFixedTexts()
    {
        QFETCH(FakeResponse, response);
        AuthFixture f;
        f.cloud.on("POST", "/auth/register", response);

        QTEST(await(f.auth.registerAccount("a@b.c", "pw", "pw")).message(), "message");
    }

    void aRequestThatCannotBeSentFailsUnexpectedly()
    {
        AuthFixture f;
        // The client has to be closed before the call. The resulting text differs from the one for
        // a dropped connection, so a request that was never sent is not reported as a network
        // problem.
        f.client.close(); // refused requests fail as cancelled
        QCOMPARE(await(f.auth.login("a@b.c", "pw")).message(), "An unexpected error occurred");
    }

    void forgottenPasswordNeverTellsWhetherTheAccountExists_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<AuthState>("state");
        QTest::newRow("ok") << FakeResponse::empty(200) << AuthState(PasswordResetEmailSent{});
        QTest::newRow("accepted") << answer(202, R"({"sent": true})") << AuthState(PasswordResetEmailSent{});
        // The status alone decides, so a success with an unreadable body still counts as sent.
        QTest::newRow("accepted, body not JSON")
            << FakeResponse::raw("{oops", "application/json", 200) << AuthState(PasswordResetEmailSent{});
        // A 404 gives the same state as a success, since a different one would reveal which
        // addresses have an account. A server error and the limit on attempts say nothing about
        // the account and are shown.
        QTest::newRow("no such account") << answer(404, R"({"message": "User not found"})")
                                         << AuthState(PasswordResetEmailSent{});
        QTest::newRow("server error") << answer(500, R"({"message": "Mailer down"})")
                                      << AuthState(AuthError{"Mailer down"});
        QTest::newRow("too many") << answer(429, "")
                                  << AuthState(AuthError{"Too many attempts. Please try again later."});
    }
    void forgottenPasswordNeverTellsWhetherTheAccountExists()
    {
        QFETCH(FakeResponse, response);
        AuthFixture f;
        f.cloud.on("POST", "/auth/forgot-password", response);

        QTEST(await(f.auth.forgotPassword("who@example.com")), "state");
        QCOMPARE(f.cloud.requestsTo("POST", "/auth/forgot-password").value(0).json().object(),
            QJsonObject({{"email", "who@example.com"}}));
    }

    void refusedResetsExplainTheirToken_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<QString>("message");
        // The errorCode wins over the message, so a used link and an expired one get their own
        // explanation. The message matters when no such code is present, and the fixed text when
        // there is neither.
        QTest::newRow("used, whatever the message")
            << answer(400, R"({"message": "Invalid token", "errorCode": "TOKEN_USED"})")
            << "This reset link has already been used. Please request a new password reset link.";
        QTest::newRow("expired") << answer(400, R"({"errorCode": "TOKEN_EXPIRED"})")
                                 << "Reset token has expired. Please request a new password reset link.";
        QTest::newRow("other 400") << answer(400, R"({"message": ["too short", "no digit"]})") << "too short, no digit";
        QTest::newRow("400 without message") << answer(400, "") << "Invalid or expired reset token";
        QTest::newRow("500") << answer(500, R"({"message": "Oops"})") << "Oops";
        QTest::newRow("created") << answer(201, "{}") << "Failed to reset password";
    }
    void refusedResetsExplainTheirToken()
    {
        QFETCH(FakeResponse, response);
        AuthFixture f;
        // A session is stored first so that the last check can show that a refused reset leaves
        // the sign-in on this device untouched.
        f.storeSession();
        f.cloud.on("POST", "/auth/reset-password", response);

        const AuthState state = await(f.auth.resetPassword("newpass1", "tok-9"));

        QCOMPARE(state.kind(), AuthStateKind::Error);
        QTEST(state.message(), "message");
        QCOMPARE(f.store.value(keys::accessToken), "access-old");
    }

    void aSuccessfulResetEndsTheStoredSignIn()
    {
        AuthFixture f;
        f.storeSession();
        f.store.set(keys::parentalLockPin, "1234");
        f.cloud.on("POST", "/auth/reset-password", FakeResponse::json(QJsonObject{{"ok", true}}));

        QCOMPARE(await(f.auth.resetPassword("newpass1", "tok-9")), AuthState(PasswordResetSuccess{}));

        QCOMPARE(f.cloud.requestsTo("POST", "/auth/reset-password").value(0).json().object(),
            QJsonObject({{"token", "tok-9"}, {"newPassword", "newpass1"}}));
        // The session keys go, while what belongs to the device stays: the installation id, the
        // kids flag and the parental PIN. Clearing the whole store would fail the three checks
        // below.
        QCOMPARE(f.storedSessionKeys(), QStringList());
        QCOMPARE(f.store.value(keys::installationId), "install-1");
        QCOMPARE(f.store.value(keys::profileIsKids), "true");
        QCOMPARE(f.store.value(keys::parentalLockPin), "1234");
    }

    // At start-up only a refusal by the cloud ends the stored sign-in.
    void startUpRefreshKeepsTheSessionUnlessRefused_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::addColumn<bool>("kept");
        QTest::newRow("time-out") << FakeResponse::stall() << true;
        QTest::newRow("connection error") << FakeResponse::drop() << true;
        QTest::newRow("500") << answer(500, "") << true;
        QTest::newRow("503") << answer(503, R"({"message": "maintenance"})") << true;
        // A 200 that lacks the refresh token is treated like a passing fault, not like a refusal:
        // the old tokens stay and access-x is not taken over on its own.
        QTest::newRow("reply without tokens") << answer(200, R"({"accessToken": "access-x"})") << true;
        QTest::newRow("401") << answer(401, R"({"errorCode": "REFRESH_TOKEN_INVALID"})") << false;
        QTest::newRow("403") << answer(403, "") << false;
        QTest::newRow("400") << answer(400, "") << false;
        QTest::newRow("404") << answer(404, "") << false;
        // A success status other than the expected one ends the session, unlike the incomplete 200
        // above.
        QTest::newRow("other success") << answer(204, "") << false;
    }
    void startUpRefreshKeepsTheSessionUnlessRefused()
    {
        QFETCH(FakeResponse, response);
        QFETCH(bool, kept);
        AuthFixture f;
        f.storeSession();
        f.cloud.on("POST", "/auth/refresh", response);
        // The stalled reply does not arrive, so this row waits for the client to give up; shorter
        // timeouts keep that wait brief.
        if (response.kind == FakeResponse::Kind::Stall) {
            f.client.setDefaultTimeouts({5s, 5s, 1s});
        }

        const AuthState state = await(f.auth.checkAuthStatus());

        QCOMPARE(f.cloud.requestsTo("POST", "/auth/refresh").value(0).json().object(),
            QJsonObject({{"refreshToken", "refresh-old"}}));
        // Keeping the session means that the app starts as signed in with the old tokens, although
        // the refresh did not succeed.
        if (kept) {
            QCOMPARE(state.kind(), AuthStateKind::Authenticated);
            QCOMPARE(f.store.value(keys::userId), "user-1");
            QCOMPARE(f.store.value(keys::refreshToken), "refresh-old");
        } else {
            QCOMPARE(state, AuthState(Unauthenticated{}));
            QCOMPARE(f.storedSessionKeys(), QStringList());
            QCOMPARE(f.store.value(keys::installationId), "install-1");
        }
    }

    // A locked keychain, or none at all: the viewer is told in the app's own words,
    // within the keychain's bound, and no device is registered under an id that could
    // not be kept.
    void signInWithoutAKeychainEndsWithItsMessage_data()
    {
        // With answers true the keychain reports an error at once; with false it leaves the call
        // waiting. Both must end in the same message, whether or not an installation id was stored
        // earlier.
        QTest::addColumn<bool>("answers");
        QTest::addColumn<bool>("idStored");
        QTest::newRow("fails") << true << false;
        QTest::newRow("fails, id stored earlier") << true << true;
        QTest::newRow("does not answer") << false << false;
        QTest::newRow("does not answer, id stored earlier") << false << true;
    }
    void signInWithoutAKeychainEndsWithItsMessage()
    {
        QFETCH(bool, answers);
        QFETCH(bool, idStored);
        // The short bound makes a held keychain call give up quickly. The 10 s given to await is
        // far above it, so a call that waits without end fails the test and does not hang it.
        AuthFixture f(50ms);
        if (idStored) {
            f.store.set(keys::installationId, "install-1");
        }
        f.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));
        if (answers) {
            f.store.failWith("The name org.freedesktop.secrets was not provided by any .service files");
        } else {
            f.store.holdAnswers();
        }

        QCOMPARE(await(f.auth.login("viewer@example.com", "secret1"), 10s),
            AuthState(AuthError{AuthRepository::storageUnavailableMessage}));
        // The device id is needed for the request body, so a failure to read or store it has to
        // stop sign-in before the cloud is asked. This holds for a stored id too, as it cannot be
        // read.
        QVERIFY(f.cloud.requests().isEmpty());
        f.store.releaseAnswers();
    }

    // The keychain stops answering while the cloud signs in: the session could not be
    // kept, which the viewer is told, never taken as signed in.
    void aSessionWriteWithoutAnswerIsAFailure()
    {
        AuthFixture f(50ms);
        f.store.set(keys::installationId, "install-1");
        // The keychain stops answering inside the cloud's handler. By then the installation id has
        // been read and sent, so the failure falls on storing the session and not on the earlier
        // step.
        f.cloud.on("POST", "/auth/login", [&f](const RecordedRequest&) {
            f.store.holdAnswers();
            return FakeResponse::json(signInReply());
        });

        QCOMPARE(await(f.auth.login("viewer@example.com", "secret1"), 10s),
            AuthState(AuthError{AuthRepository::storageUnavailableMessage}));
        f.store.releaseAnswers();
    }

    void aSessionTheKeychainCannotGiveIsKept_data()
    {
        QTest::addColumn<bool>("answers");
        QTest::newRow("fails") << true;
        QTest::newRow("does not answer") << false;
    }
    void aSessionTheKeychainCannotGiveIsKept()
    {
        QFETCH(bool, answers);
        AuthFixture f(50ms);
        f.storeSession();
        if (answers) {
            f.store.failWith("Object does not exist at path /org/freedesktop/secrets/collection/login");
        } else {
            f.store.holdAnswers();
        }

        // SessionUnreadable is kept apart from Unauthenticated: the stored sign-in may still be
        // good, so nothing is cleared, as the count of keys below confirms, and no refresh is
        // sent.
        QCOMPARE(await(f.auth.checkAuthStatus(), 10s), AuthState(SessionUnreadable{}));

        QVERIFY(f.cloud.requests().isEmpty());
        QCOMPARE(f.storedSessionKeys().size(), qsizetype(7));
        // Only a keychain that kept a call waiting is waited for.
        f.store.failWith(std::nullopt);
        // Both ways of failing are switched off before the next call, so its result depends on
        // what happened during the start-up check and not on the present state of the store.
        f.store.releaseAnswers();
        // Expected is false for the row "fails", where no call was left waiting, and true for
        // "does not answer", where the held call has now been released.
        QCOMPARE(await(f.auth.untilStorageAnswers(), 10s), !answers);
    }

    void startUpRefreshThatCannotBeSentEndsTheSession()
    {
        AuthFixture f;
        f.storeSession();
        // A refresh cancelled by the closed client ends the session, whereas a time-out or a
        // dropped connection in the table above keeps it.
        f.client.close();
        QCOMPARE(await(f.auth.checkAuthStatus()), AuthState(Unauthenticated{}));
        QCOMPARE(f.storedSessionKeys(), QStringList());
    }

    void startUpResumesWithTheRenewedTokens()
    {
        AuthFixture f;
        f.storeSession();
        f.cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));

        // The state carries the tokens from the refresh reply, not access-old and refresh-old, so
        // the app goes on with valid ones.
        QCOMPARE(await(f.auth.checkAuthStatus()),
            AuthState(Authenticated{"user-1", "viewer@example.com", QString("access-2"), QString("refresh-2")}));
        QCOMPARE(f.cloud.count("GET", "/playlists"), 0); // the stored server flag suffices
    }

    void startUpDecidesByWhatIsStored_data()
    {
        QTest::addColumn<QStringList>("removed");
        QTest::addColumn<AuthState>("state");
        QTest::addColumn<int>("refreshes");
        QTest::newRow("no access token") << QStringList{keys::accessToken} << AuthState(Unauthenticated{}) << 0;
        QTest::newRow("no user id") << QStringList{keys::userId} << AuthState(Unauthenticated{}) << 0;
        // The single refresh shows the order of the checks: the access token, user id and refresh
        // token are looked for before the cloud is asked, the e-mail address afterwards.
        QTest::newRow("no e-mail") << QStringList{keys::email} << AuthState(Unauthenticated{}) << 1;
        QTest::newRow("no profile") << QStringList{keys::profileId}
                                    << AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}) << 1;
        QTest::newRow("no refresh token") << QStringList{keys::refreshToken} << AuthState(Unauthenticated{}) << 0;
    }
    void startUpDecidesByWhatIsStored()
    {
        QFETCH(QStringList, removed);
        AuthFixture f;
        f.storeSession();
        for (const QString& key : removed) {
            await(f.store.remove(key));
        }
        f.cloud.on("POST", "/auth/refresh", answer(503, "")); // the session stays as it is
        // Taken after the row's keys were removed, so the comparison below shows whether start-up
        // itself changed anything.
        const QStringList before = f.storedSessionKeys();

        QTEST(await(f.auth.checkAuthStatus()), "state");
        QTEST(int(f.cloud.count("POST", "/auth/refresh")), "refreshes");
        // The row without a refresh token is left out of this comparison; the others must leave
        // the remaining keys as they were, even where the outcome is Unauthenticated.
        if (!removed.contains(keys::refreshToken)) {
            QCOMPARE(f.storedSessionKeys(), before);
        }
    }

    void startUpWithoutServerFlagAsksForPlaylists()
    {
        AuthFixture f;
        f.storeSession(true, false);
        // A missing profile name does not count as a missing profile: the state below carries an
        // empty name beside profile-1.
        await(f.store.remove(keys::profileName));
        f.cloud.on("POST", "/auth/refresh", answer(503, ""));
        f.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray()));

        QCOMPARE(await(f.auth.checkAuthStatus()),
            AuthState(AuthenticatedNoServer{"user-1", "viewer@example.com", "profile-1", ""}));
        // Finding no playlist is not stored, so the next start asks again. That is what lets the
        // second half of this test succeed without resetting anything.
        QVERIFY(!f.store.contains(keys::serverConnected));
        QVERIFY(!f.store.contains(keys::activePlaylistId));

        // This answer replaces the earlier one. The active playlist wins over the first in the
        // list, and its id is stored with the slash unchanged.
        f.cloud.on("GET", "/playlists",
            FakeResponse::json(QJsonArray{playlistJson("pl-1", false), playlistJson("pl/2", true)}));
        QCOMPARE(await(f.auth.checkAuthStatus()),
            AuthState(Authenticated{"user-1", "viewer@example.com", QString("access-old"), QString("refresh-old")}));
        QCOMPARE(f.store.value(keys::activePlaylistId), "pl/2");
        QCOMPARE(f.store.value(keys::serverConnected), "true");
    }

    void hydrationTakesTheFirstPlaylistWhenNoneIsActive()
    {
        AuthFixture f;
        // With no playlist marked active, the first in the cloud's order is taken, so swapping the
        // two entries would change the stored id.
        f.cloud.on("GET", "/playlists",
            FakeResponse::json(QJsonArray{playlistJson("pl-1", false), playlistJson("pl-2", false)}));
        QVERIFY(await(f.auth.hydrateServerConnectionFromPlaylists()));
        QCOMPARE(f.store.value(keys::activePlaylistId), "pl-1");
    }

    void hydrationNeverFails()
    {
        AuthFixture f;
        f.cloud.on("GET", "/playlists", answer(500, R"({"message": "down"})"));
        // The expected message must be announced before the call that logs it. QtTest also fails
        // the test if the message does not come, so this line checks that the probe reports its
        // failure.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression("^Playlists bootstrap probe failed: "));
        QVERIFY(!await(f.auth.hydrateServerConnectionFromPlaylists()));
        QVERIFY(!f.store.contains(keys::serverConnected));

        // A second repository on the same client, used straight after construction, answers false
        // and sends nothing. The requests are cleared first so that the probe above is not
        // counted.
        AuthRepository unattached(f.client, f.storage, f.devices);
        f.cloud.clearRequests();
        QVERIFY(!await(unattached.hydrateServerConnectionFromPlaylists()));
        QCOMPARE(f.cloud.requests().size(), 0);
    }

    void installationIdIsMadeOnceAndOutlivesSignOut()
    {
        AuthFixture f;
        const QString first = await(f.auth.getOrCreateInstallationId());
        QVERIFY2(uuidV4.match(first).hasMatch(), qPrintable(first));
        QCOMPARE(await(f.auth.getOrCreateInstallationId()), first);

        f.storeSession();
        // storeSession() puts its own installation id, "install-1", into the store, so the created
        // one has to be set again before sign-out.
        f.store.set(keys::installationId, first);
        await(f.auth.logout());
        QCOMPARE(await(f.auth.getOrCreateInstallationId()), first);
        // A different installation must get a different id. The temporary fixture lives until the
        // end of the whole expression, and so through the await.
        QVERIFY(first != await(AuthFixture().auth.getOrCreateInstallationId()));
    }

    // Two sign-in attempts at once on a fresh installation must register one device.
    void installationIdAskedAtTheSameMomentIsOne()
    {
        // The parts hold references to those declared before them, so this order matters:
        // destruction runs in reverse and the repository goes first.
        MemorySecureStore values;
        TurnTakingStore slowStore(values);
        SecureStorageService storage(slowStore);
        FakeCloud cloud;
        ApiClient client(storage, cloud.baseUrl());
        FixedComputer computer;
        // The written return type is needed: without it the lambda would return a copy of computer
        // instead of a reference to it.
        DeviceInfoService devices([&]() -> const DeviceDescriptionProvider& { return computer; });
        AuthRepository auth(client, storage, devices);

        // Both tasks start before either is awaited, as a QCoro task runs up to its first
        // suspension when called. Awaiting the first before calling the second would remove the
        // overlap that is tested.
        auto first = auth.getOrCreateInstallationId();
        auto second = auth.getOrCreateInstallationId();
        const QString firstId = await(std::move(first));

        QCOMPARE(await(std::move(second)), firstId);
        QCOMPARE(values.value(keys::installationId), firstId);
        // Equal answers are not enough: a second write would mean that another id had been made
        // and had replaced the first in the store.
        QCOMPARE(values.calls().filter("write:").size(), 1);
        QCOMPARE(await(auth.getOrCreateInstallationId()), firstId);
    }

    void signOutTellsTheCloudThenAlwaysClears_data()
    {
        QTest::addColumn<FakeResponse>("response");
        QTest::newRow("accepted") << FakeResponse::empty(204);
        QTest::newRow("refused") << answer(500, "");
        QTest::newRow("unreachable") << FakeResponse::drop();
    }
    void signOutTellsTheCloudThenAlwaysClears()
    {
        QFETCH(FakeResponse, response);
        AuthFixture f;
        f.storeSession();
        f.cloud.on("POST", "/auth/logout", response);

        await(f.auth.logout());

        // (The network layer itself sends once more when a connection drops unanswered.)
        const QList<RecordedRequest> sent = f.cloud.requestsTo("POST", "/auth/logout");
        QVERIFY(!sent.isEmpty());
        // The request carries the old token, so it has to be prepared before the session is
        // cleared. Clearing then follows whatever the cloud answered, even if it could not be
        // reached.
        QCOMPARE(sent[0].header("Authorization"), "Bearer access-old");
        QCOMPARE(f.storedSessionKeys(), QStringList());
        QCOMPARE(f.store.value(keys::profileIsKids), "true");
    }

    void signOutWithoutATokenSendsNothing()
    {
        AuthFixture f;
        // A leftover user id without an access token: there is nothing to revoke in the cloud, but
        // the remains must still be removed.
        f.store.set(keys::userId, "user-1");
        await(f.auth.logout());
        QCOMPARE(f.cloud.requests().size(), 0);
        QCOMPARE(f.storedSessionKeys(), QStringList());
    }

    void pairedSessionIsTakenOverOnlyWhole_data()
    {
        QTest::addColumn<QJsonObject>("signIn");
        QTest::addColumn<AuthState>("state");
        QJsonObject noUser = signInReply();
        noUser.remove("user");
        QJsonObject noEmail = signInReply();
        noEmail.insert("user", parse(R"({"id": "user-1"})"));
        QJsonObject numericToken = signInReply();
        numericToken.insert("refreshToken", 9);
        QTest::newRow("whole") << signInReply() << AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"});
        QTest::newRow("no user") << noUser << AuthState(AuthError{"Pairing response missing user information"});
        // A user without an e-mail address gets the same text as no user at all. A token of the
        // wrong type gets the message of the sign-in reader instead.
        QTest::newRow("no e-mail") << noEmail << AuthState(AuthError{"Pairing response missing user information"});
        QTest::newRow("token a number") << numericToken
                                        << AuthState(AuthError{R"(Sign-in reply member "refreshToken" is not text)"});
    }
    void pairedSessionIsTakenOverOnlyWhole()
    {
        QFETCH(QJsonObject, signIn);
        QFETCH(AuthState, state);
        AuthFixture f;

        QCOMPARE(await(f.auth.applyPairedSession(signIn)), state);
        // The access token is in the store exactly when the session was taken over, so the refused
        // rows must leave it absent.
        QCOMPARE(f.store.contains(keys::accessToken), state.kind() == AuthStateKind::AuthenticatedNoProfile);
        // The sign-in data comes in as an argument, so taking it over needs no request of its own.
        QCOMPARE(f.cloud.requests().size(), 0);
    }

    void profileChoiceIsStoredAndForgottenWithoutTheKidsFlag()
    {
        AuthFixture f;
        await(f.auth.selectProfile("p-1", "Kid", true));
        // The log of store calls shows the order of the writes as well as their number, so an
        // extra write fails here.
        QCOMPARE(f.store.calls(), QStringList({"write:profile_id", "write:profile_name", "write:profile_is_kids"}));
        QCOMPARE(f.store.value(keys::profileIsKids), "true");

        // Forgetting the choice removes the id and the name but leaves the kids flag, just as
        // signing out does.
        await(f.auth.clearProfileSelection());
        QVERIFY(!f.store.contains(keys::profileId));
        QVERIFY(!f.store.contains(keys::profileName));
        QCOMPARE(f.store.value(keys::profileIsKids), "true");

        await(f.auth.setServerConnected());
        QCOMPARE(f.store.value(keys::serverConnected), "true");
    }

    // Every path that touches the session, with every category of the app at its most
    // talkative (the fake cloud's own server logs what it receives, so Qt's are left as they are).
    void tokensAndPasswordsNeverReachTheLog()
    {
        // The rules apply to the whole process, so they are reset after the block. The checks wait
        // until then, because a failing QCOMPARE returns at once and would skip the reset.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*.debug=true"));
        QStringList texts;
        {
            // Declared before the fixture, so it is destroyed after it and also captures what the
            // fixture logs while it is built and taken down.
            CapturedLog log;
            AuthFixture f;
            // The passwords and the tokens used here carry the marker SECRET, so one filter over
            // the collected texts finds a leak of any of them.
            const QJsonObject secretReply = signInReply("access-SECRET", "refresh-SECRET");
            f.cloud.on("POST", "/auth/login", FakeResponse::json(secretReply));
            texts.append(await(f.auth.login("a@b.c", "password-SECRET")).message());
            QJsonObject incomplete = secretReply;
            incomplete.remove("user");
            f.cloud.on("POST", "/auth/login", FakeResponse::json(incomplete));
            texts.append(await(f.auth.login("a@b.c", "password-SECRET")).message());
            f.cloud.on("POST", "/auth/login", answer(400, R"({"message": "bad"})"));
            texts.append(await(f.auth.login("a@b.c", "password-SECRET")).message());

            f.client.setOnRefreshToken([&f] { return f.auth.refreshTokenOutcome(); });
            f.cloud.on("GET", "/playlists", answer(500, R"({"message": "down"})"));
            // With a profile chosen and no server flag stored, start-up goes on to ask for the
            // playlists. The 500 set above then makes the probe log the line that is looked for at
            // the end.
            await(f.auth.selectProfile("p-1", "Dana", false));
            for (const QByteArray& refreshAnswer :
                {QByteArray(R"({"accessToken": "access-SECRET2"})"), QByteArray(R"({"message": "x"})")}) {
                // The answer containing a token goes out as 200 without a refresh token, the other
                // as 503. Start-up keeps the session after both, so the second round still has one
                // to refresh.
                f.cloud.on(
                    "POST", "/auth/refresh", answer(refreshAnswer.contains("access") ? 200 : 503, refreshAnswer));
                texts.append(await(f.auth.checkAuthStatus()).message());
            }
            f.cloud.on("GET", "/profiles", answer(401, R"({"message": "expired"})"));
            f.cloud.on("POST", "/auth/refresh", answer(401, R"({"message": "refused"})"));
            try {
                // The 401 makes the client run the refresh hook, which is refused as well, so the
                // call ends in an ApiError whose text is collected too.
                await(f.client.get("/profiles"));
            } catch (const ApiError& error) {
                texts.append(error.toString());
            }
            // The refused refresh came just before, so a session is stored again to give sign-out
            // a token to send.
            f.storeSession();
            f.store.set(keys::accessToken, "access-SECRET3");
            f.cloud.on("POST", "/auth/logout", answer(500, ""));
            await(f.auth.logout());
            texts.append(CapturedLog::messages());
        }
        QLoggingCategory::setFilterRules(QString());

        // Without this check the next one would also pass if nothing had been captured.
        QVERIFY(!texts.filter("Playlists bootstrap probe failed").isEmpty()); // the debug lines were seen
        QCOMPARE(texts.filter("SECRET"), QStringList());
    }

    // What the REST client runs when a request meets an expired token.
    void refreshOnUnauthorizedRunsThroughTheRepository()
    {
        AuthFixture f;
        f.storeSession();
        // The client knows nothing of the repository and calls this hook instead. The lambda
        // refers to f, so it must not be called after the fixture is gone.
        f.client.setOnRefreshToken([&f] { return f.auth.refreshTokenOutcome(); });
        int profileRequests = 0;
        f.cloud.on("GET", "/profiles", [&](const RecordedRequest&) {
            // The first request gets the 401 and the repeated one the list, so a 200 below proves
            // that the client sent the request again after the refresh.
            return ++profileRequests == 1 ? answer(401, R"({"message": "expired"})") : FakeResponse::json(QJsonArray());
        });
        f.cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));

        const ApiResponse response = await(f.client.get("/profiles"));

        QCOMPARE(response.statusCode, 200);
        QCOMPARE(f.cloud.count("POST", "/auth/refresh"), 1);
        // The repeated request must carry the renewed token; sending the old one again would be no
        // better than the first attempt.
        QCOMPARE(f.cloud.requestsTo("GET", "/profiles").last().header("Authorization"), "Bearer access-2");
        QCOMPARE(f.store.value(keys::refreshToken), "refresh-2");
    }
};

// QtTest runs the private slots in the order of their declaration, apart from the _data slots,
// which serve their partners.
QTEST_GUILESS_MAIN(AuthRepositoryTest)
#include "tst_auth_repository.moc"

// The controllers of the sign-in, registration, forgotten-password and reset-password
// pages against the fake cloud.

#include "core/router/auth_redirect.h"
#include "core/state/service_offer.h"
#include "core/widgets/forms/form_field.h"
#include "features/auth/presentation/forgot_password_controller.h"
#include "features/auth/presentation/login_controller.h"
#include "features/auth/presentation/register_controller.h"
#include "features/auth/presentation/reset_password_controller.h"
#include "features/auth/presentation/splash_controller.h"
#include "pages_fixture.h"
#include "support/captured_log.h"

#include <QLoggingCategory>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

// Makes the type known to the meta-type system so that a data column can hold it. The macro has to
// stand outside any namespace, hence the full name.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

namespace {

// Only fills the two fields; the caller still has to submit.
void fill(LoginController& page, const QString& email, const QString& password)
{
    page.email()->setText(email);
    page.password()->setText(password);
}

// Builds the JSON of a refused request. Without a code the errorCode key is left out altogether
// rather than sent empty, so a test can tell a reply known by its status alone from one that names
// its reason.
QJsonObject errorBody(const QString& message, const QString& errorCode = {})
{
    QJsonObject body{{"message", message}};
    if (!errorCode.isEmpty()) {
        body.insert("errorCode", errorCode);
    }
    return body;
}

} // namespace

// Each test builds its own fixture, with its own cubit, fake cloud and navigator, so nothing
// carries over between them. The fixture is declared before the page because the page is given
// references to its parts and has to be destroyed first.
class SignInPagesTest : public QObject {
    Q_OBJECT

private slots:
    // Sign-in

    void signInWithAFormThatFailsItsChecksSendsNothing_data()
    {
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("password");
        // An empty expected error means that the field passes its check.
        QTest::addColumn<QString>("emailError");
        QTest::addColumn<QString>("passwordError");
        QTest::newRow("empty form") << ""
                                    << "" << en().pleaseEnterEmail() << en().pleaseEnterPassword();
        // Five characters are one short of the minimum. The address is valid, so only the password
        // field may report an error.
        QTest::newRow("5-character password") << "viewer@example.com"
                                              << "abcde"
                                              << "" << en().passwordMin6();
        // The blank is not trimmed away but makes the address invalid. The six characters of
        // "abcdef" are just enough for the password to pass.
        QTest::newRow("address with a trailing blank") << "viewer@example.com "
                                                       << "abcdef" << en().pleaseEnterValidEmail() << "";
    }
    void signInWithAFormThatFailsItsChecksSendsNothing()
    {
        QFETCH(QString, email);
        QFETCH(QString, password);
        QFETCH(QString, emailError);
        QFETCH(QString, passwordError);
        PagesFixture f;
        LoginController page(f.cubit, f.navigator);
        fill(page, email, password);
        page.submit();
        QCOMPARE(page.email()->error(), emailError);
        QCOMPARE(page.password()->error(), passwordError);
        // The state is still the initial one, so a form that fails its checks does not even start
        // a sign-in.
        QCOMPARE(f.cubit.state(), AuthState(AuthInitial{}));
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void signInReachesProfileSelection()
    {
        PagesFixture f;
        f.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));
        LoginController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &LoginController::failed);
        // The password has a blank inside and one at the end. Both must reach the cloud unchanged,
        // since trimming would alter what the viewer typed.
        fill(page, "viewer@example.com", "pa ss1 ");
        page.submit();
        // Busy is already true when submit returns, before the event loop has run and a reply
        // could be handled.
        QVERIFY(page.authBusy());
        QVERIFY(waitUntil([&] { return f.cubit.state().is<AuthenticatedNoProfile>(); }));
        QVERIFY(!page.authBusy());
        // Feeds the resulting kind to the redirect rule: a viewer on /login who has no profile yet
        // is sent to /profiles.
        QCOMPARE(AuthRedirect{f.cubit.state().kind()}.targetFor("/login"), std::optional<QString>("/profiles"));
        const QJsonObject body = f.cloud.requestsTo("POST", "/auth/login").first().json().object();
        QCOMPARE(body.value("email"), QJsonValue("viewer@example.com"));
        QCOMPARE(body.value("password"), QJsonValue("pa ss1 "));
        QCOMPARE(failures.count(), 0);
    }

    void signInFailureShowsTheResolvedErrorAndKeepsTheForm_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong password") << FakeResponse::json(errorBody("Unauthorized"), 401)
                                        << en().authErrorInvalidCredentials();
        QTest::newRow("no connection") << FakeResponse::drop() << en().authErrorNoInternet();
        // The error code picks the wording here; the message "Limit" is not shown.
        QTest::newRow("device limit") << FakeResponse::json(errorBody("Limit", "DEVICE_LIMIT_REACHED"), 403)
                                      << en().authErrorDeviceLimit();
        // With no known code the cloud's own sentence is shown, less the blanks around it: "
        // Account suspended " becomes "Account suspended".
        QTest::newRow("a sentence the app does not know")
            << FakeResponse::json(errorBody("  Account suspended "), 400) << "Account suspended";
    }
    void signInFailureShowsTheResolvedErrorAndKeepsTheForm()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, shown);
        PagesFixture f;
        f.cloud.on("POST", "/auth/login", answer);
        LoginController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &LoginController::failed);
        fill(page, "viewer@example.com", "secret1");
        page.submit();
        // The wait succeeds only for a signal that arrives after it starts, so this also relies on
        // the failure being reported after submit has returned.
        QVERIFY(failures.wait());
        QCOMPARE(failures.first().first().toString(), shown);
        QVERIFY(f.cubit.state().is<AuthError>());
        QCOMPARE(page.email()->text(), "viewer@example.com");
        QCOMPARE(page.password()->text(), "secret1");
        QVERIFY(!page.authBusy());
    }

    // Without a secret service the viewer reads the app's own words, in the viewer's
    // language, never the keychain library's English.
    void signInWithoutAKeychainShowsTheAppsOwnWords()
    {
        PagesFixture f;
        // The store fails with a library's English sentence, which must not be the text the viewer
        // gets.
        f.store.failWith("The name org.freedesktop.secrets was not provided by any .service files");
        LoginController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &LoginController::failed);
        fill(page, "viewer@example.com", "secret1");
        page.submit();
        // Unlike a wait on the spy, this also passes if the failure was already reported during
        // submit.
        QTRY_COMPARE(failures.size(), 1);
        QCOMPARE(failures.first().first().toString(), en().secureStorageNotAnswering());
        QVERIFY(!page.authBusy());
    }

    // The splash page tells a keychain that gave no session and tries again when asked.
    void theSplashPageOffersToReadTheSessionAgain()
    {
        PagesFixture f;
        // The session is saved before the store begins to fail, so the page faces a session that
        // exists but cannot be read, not a missing one.
        f.storeSession();
        f.cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));
        f.store.failWith("locked");
        ServiceOffer<AuthCubit>::set(&f.cubit);
        // Clears the offer on every way out, including a failed check that returns early. Being
        // declared after the fixture, the guard runs before the cubit is destroyed.
        const auto unset = qScopeGuard([] { ServiceOffer<AuthCubit>::set(nullptr); });
        SplashController page;

        page.checkSession();
        QTRY_VERIFY(page.isSessionUnreadable());
        // A failed read must leave the stored token in place, or the second attempt would find
        // nothing to resume.
        QVERIFY(f.store.contains(keys::accessToken));

        // An empty optional ends the failure, so the next check can read the session and refresh
        // it.
        f.store.failWith(std::nullopt);
        page.checkSession();
        QTRY_COMPARE(f.cubit.state().kind(), AuthStateKind::Authenticated);
        QVERIFY(!page.isSessionUnreadable());
    }

    void aSecondSubmitWhileSigningInSendsNoSecondRequest()
    {
        PagesFixture f;
        // The held request stays unanswered until the test releases it, so the later submits fall
        // within the running sign-in.
        f.cloud.hold("POST", "/auth/login");
        LoginController page(f.cubit, f.navigator);
        fill(page, "viewer@example.com", "secret1");
        page.submit();
        page.submit();
        // The second submit comes straight after the first, and the third only once the request
        // has reached the cloud. Both moments must be covered by the busy check.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        page.submit();
        f.cloud.answerAllHeld(FakeResponse::json(signInReply()));
        QVERIFY(waitUntil([&] { return f.cubit.state().is<AuthenticatedNoProfile>(); }));
        QCOMPARE(f.cloud.count("POST", "/auth/login"), 1);
    }

    void passwordsNeverReachTheLog()
    {
        PagesFixture f;
        // Turns on every level of the app's logging categories, debug included, so that a password
        // written at a level normally switched off would be caught too.
        QLoggingCategory::setFilterRules(QStringLiteral("tavrin.*=true"));
        CapturedLog log;
        f.cloud.on("POST", "/auth/login", FakeResponse::drop());
        LoginController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &LoginController::failed);
        fill(page, "viewer@example.com", "hunter2-secret");
        page.submit();
        QVERIFY(failures.wait());
        QVERIFY(!CapturedLog::messages().join("\n").contains("hunter2-secret"));
    }

    // Impersonation

    void anImpersonationCodeIsExchangedOncePerPage()
    {
        // The first call passes the code with blanks around it and the second the bare code while
        // the exchange is running. One request may result, carrying the trimmed "code-1".
        PagesFixture f;
        f.cloud.on("POST", "/auth/exchange-impersonation", FakeResponse::json(signInReply()));
        LoginController page(f.cubit, f.navigator);
        page.consumeImpersonation("  code-1  ");
        QVERIFY(page.exchanging());
        page.consumeImpersonation("code-1");
        QVERIFY(waitUntil([&] { return f.cubit.state().is<AuthenticatedNoProfile>(); }));
        QVERIFY(!page.exchanging());
        QCOMPARE(f.cloud.count("POST", "/auth/exchange-impersonation"), 1);
        QCOMPARE(f.cloud.requests().first().json().object().value("code"), QJsonValue("code-1"));
        // After a successful exchange the controller asks for no navigation itself; the changed
        // state is its only result.
        QVERIFY(f.navigator.requests.isEmpty());
    }

    void aBlankImpersonationCodeDoesNothing()
    {
        PagesFixture f;
        LoginController page(f.cubit, f.navigator);
        // Awaiting the task means it has finished before the checks below, so an absent request is
        // not merely a late one.
        await(page.consumeImpersonationCode("   "));
        QVERIFY(!page.exchanging());
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void aFailedExchangeShowsTheErrorAndReturnsToThePlainPage()
    {
        PagesFixture f;
        // A 204 is a success status but carries no session, so the exchange has to be treated as
        // failed.
        f.cloud.on("POST", "/auth/exchange-impersonation", FakeResponse::empty(204));
        LoginController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &LoginController::failed);
        await(page.consumeImpersonationCode("code-1"));
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), en().authErrorImpersonationFailed());
        // The viewer is sent to /login without the code, in addition to being shown the error.
        QCOMPARE(f.navigator.requests, QStringList{"go /login"});
        QVERIFY(!page.exchanging());
    }

    void anExchangeEndingAfterThePageClosedTouchesNothing()
    {
        PagesFixture f;
        f.cloud.hold("POST", "/auth/exchange-impersonation");
        // Created on the heap so that the test can destroy the page while its request is still
        // held.
        auto* page = new LoginController(f.cubit, f.navigator);
        page->consumeImpersonation("code-1");
        // The request must have reached the cloud before the page is deleted; otherwise the test
        // might not cover a reply that arrives late.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        delete page;
        f.cloud.answerAllHeld(FakeResponse::empty(500));
        // The cubit outlives the page and still ends in the error state. Reaching that point shows
        // the reply was handled after the page had gone.
        QVERIFY(waitUntil([&] { return f.cubit.state().is<AuthError>(); }));
    }

    // Registration

    void registrationChecksItsFormBeforeSending()
    {
        PagesFixture f;
        RegisterController page(f.cubit, f.navigator);
        page.email()->setText("viewer@example.com");
        // "seven77" has seven characters, one short of eight, and the confirmation differs from it
        // by a trailing blank. Both errors appear after one submit, so the checks do not stop at
        // the first field that fails.
        page.password()->setText("seven77");
        page.confirmation()->setText("seven77 ");
        page.submit();
        QCOMPARE(page.email()->error(), QString());
        QCOMPARE(page.password()->error(), en().passwordMin8());
        QCOMPARE(page.confirmation()->error(), en().passwordsDoNotMatch());
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void registrationSignsInOrShowsTheErrorKeepingTheForm()
    {
        PagesFixture f;
        // The message is empty and there is no code, so the wording can only come from the 409
        // status.
        f.cloud.on("POST", "/auth/register", FakeResponse::json(errorBody(""), 409));
        RegisterController page(f.cubit, f.navigator);
        QSignalSpy failures(&page, &RegisterController::failed);
        page.email()->setText("viewer@example.com");
        page.password()->setText("password8");
        page.confirmation()->setText("password8");
        page.submit();
        QVERIFY(failures.wait());
        QCOMPARE(failures.first().first().toString(), en().authErrorEmailInUse());
        QCOMPARE(page.email()->text(), "viewer@example.com");
        QCOMPARE(page.confirmation()->text(), "password8");

        // Replaces the refusal for the same route. The second submit types nothing again, so it
        // succeeds only if the form kept its contents. The final count of two includes the refused
        // request.
        f.cloud.on("POST", "/auth/register", FakeResponse::json(signInReply(), 201));
        page.submit();
        QVERIFY(waitUntil([&] { return f.cubit.state().is<AuthenticatedNoProfile>(); }));
        const QJsonObject body = f.cloud.requestsTo("POST", "/auth/register").last().json().object();
        QCOMPARE(body.value("confirmPassword"), QJsonValue("password8"));
        QCOMPARE(f.cloud.count("POST", "/auth/register"), 2);
    }

    void aPageLowerInTheStackDoesNotShowTheErrorOfThePageAbove()
    {
        PagesFixture f;
        f.cloud.on("POST", "/auth/register", FakeResponse::json(errorBody(""), 409));
        // Both pages listen to the same cubit, so its error state is visible to both. Only the
        // page that submitted may report it, or the viewer would see the error twice.
        LoginController below(f.cubit, f.navigator);
        RegisterController above(f.cubit, f.navigator);
        QSignalSpy belowFailures(&below, &LoginController::failed);
        QSignalSpy aboveFailures(&above, &RegisterController::failed);
        above.email()->setText("viewer@example.com");
        above.password()->setText("password8");
        above.confirmation()->setText("password8");
        above.submit();
        QVERIFY(aboveFailures.wait());
        QCOMPARE(belowFailures.count(), 0);
    }

    // Forgotten password

    void forgotPasswordShowsTheSuccessViewWithTheTypedAddress_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::newRow("accepted") << FakeResponse::empty(204);
        // The cloud does not tell whether an account exists.
        QTest::newRow("unknown address") << FakeResponse::json(errorBody("Not found"), 404);
    }
    void forgotPasswordShowsTheSuccessViewWithTheTypedAddress()
    {
        QFETCH(FakeResponse, answer);
        PagesFixture f;
        f.cloud.on("POST", "/auth/forgot-password", answer);
        ForgotPasswordController page(f.cubit, f.auth, f.navigator);
        // The mixed case has to survive both in the request and in the text shown afterwards.
        page.email()->setText("Viewer@Example.com");
        page.submit();
        QVERIFY(page.loading());
        // Sent while the first request is loading, so it must be ignored; the count of one below
        // confirms it.
        page.submit();
        QVERIFY(waitUntil([&] { return page.emailSent(); }));
        QVERIFY(!page.loading());
        QCOMPARE(page.sentToText(), en().passwordResetSentTo("Viewer@Example.com"));
        QCOMPARE(f.cloud.count("POST", "/auth/forgot-password"), 1);
        QCOMPARE(f.cloud.requests().first().json().object(), QJsonObject({{"email", "Viewer@Example.com"}}));
    }

    void forgotPasswordFailureLetsTheViewerSendAgain()
    {
        PagesFixture f;
        f.cloud.on("POST", "/auth/forgot-password", FakeResponse::json(errorBody("Slow down"), 429));
        ForgotPasswordController page(f.cubit, f.auth, f.navigator);
        QSignalSpy failures(&page, &ForgotPasswordController::failed);
        page.email()->setText("viewer@example.com");
        page.submit();
        QVERIFY(failures.wait());
        QCOMPARE(failures.first().first().toString(), en().authErrorTooManyAttempts());
        // Loading must be cleared after a failure, since a submit during loading is dropped and
        // the viewer could not try again.
        QVERIFY(!page.loading());
        QVERIFY(!page.emailSent());
        page.submit();
        QVERIFY(waitUntil([&] { return f.cloud.count("POST", "/auth/forgot-password") == 2; }));
    }

    void aSignedInViewerStaysSignedInAfterAskingForAResetEmail()
    {
        PagesFixture f;
        // The viewer starts signed in, so a reset request that replaced the cubit's state would
        // sign them out here.
        f.resumeSession();
        f.cloud.on("POST", "/auth/forgot-password", FakeResponse::empty(204));
        ForgotPasswordController page(f.cubit, f.auth, f.navigator);
        page.email()->setText("viewer@example.com");
        page.submit();
        QVERIFY(waitUntil([&] { return page.emailSent(); }));
        QVERIFY(f.cubit.state().is<Authenticated>());
        // The account holder still knows the viewer: a profile switch reaches the picker.
        await(f.cubit.switchProfileAsync());
        QVERIFY(f.cubit.state().is<AuthenticatedNoProfile>());
    }

    void aSignedInViewerSeesTheErrorOfTheirRequest()
    {
        PagesFixture f;
        f.resumeSession();
        f.cloud.on("POST", "/auth/forgot-password", FakeResponse::drop());
        ForgotPasswordController page(f.cubit, f.auth, f.navigator);
        QSignalSpy failures(&page, &ForgotPasswordController::failed);
        page.email()->setText("viewer@example.com");
        page.submit();
        QVERIFY(failures.wait());
        QCOMPARE(failures.first().first().toString(), en().authErrorNoInternet());
        QVERIFY(!page.loading());
        // For a signed-in viewer the failure arrives through the page's signal alone; the shared
        // state does not turn into an error.
        QVERIFY(f.cubit.state().is<Authenticated>());
    }

    // Reset password

    void resetSendsTheRouteTokenAndGoesToSignIn()
    {
        PagesFixture f;
        f.resumeSession();
        f.cloud.on("POST", "/auth/reset-password", FakeResponse::json(QJsonObject{}));
        ResetPasswordController page(f.cubit, f.navigator);
        page.setToken("reset-token");
        // Eight characters with a capital, small letters and a digit, enough to pass the form's
        // checks.
        page.newPassword()->setText("Abcdefg1");
        page.confirmation()->setText("Abcdefg1");
        page.submit();
        QVERIFY(page.loading());
        QTRY_COMPARE(f.navigator.requests, QStringList{"go /login"});
        // The whole body is compared, so the confirmation field must stay on the device and not be
        // sent along.
        QCOMPARE(f.cloud.requests().first().json().object(),
            QJsonObject({{"token", "reset-token"}, {"newPassword", "Abcdefg1"}}));
        // A finished reset also removes the saved session, so the next start cannot resume it.
        QVERIFY(f.storedSessionKeys().isEmpty());
    }

    void resetRefusedShowsTheBannerUntilTheNextAttempt()
    {
        PagesFixture f;
        // The code TOKEN_USED decides the banner text, and the message "Whatever" is ignored.
        f.cloud.on("POST", "/auth/reset-password", FakeResponse::json(errorBody("Whatever", "TOKEN_USED"), 400));
        ResetPasswordController page(f.cubit, f.navigator);
        page.newPassword()->setText("Abcdefg1");
        page.confirmation()->setText("Abcdefg1");
        page.submit();
        QVERIFY(waitUntil([&] { return !page.bannerMessage().isEmpty(); }));
        QCOMPARE(page.bannerMessage(), en().authErrorResetTokenUsed());
        QVERIFY(!page.loading());
        // Without a token in the route an empty one is sent.
        QCOMPARE(f.cloud.requests().first().json().object().value("token"), QJsonValue(""));

        // Holding the next request leaves time to look at the page between the submit and its
        // answer.
        f.cloud.hold("POST", "/auth/reset-password");
        page.submit();
        // The old banner goes as soon as the new attempt starts, not when its answer comes.
        QCOMPARE(page.bannerMessage(), QString());
        QVERIFY(page.loading());
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        f.cloud.answerAllHeld(FakeResponse::json(QJsonObject{}));
        QVERIFY(waitUntil([&] { return f.cubit.state().is<PasswordResetSuccess>(); }));
    }

    void resetChecksThePasswordRules()
    {
        PagesFixture f;
        ResetPasswordController page(f.cubit, f.navigator);
        // This differs from the password accepted above only in its first letter, "a" for "A", so
        // the missing capital is the one rule broken.
        page.newPassword()->setText("abcdefg1");
        page.confirmation()->setText("abcdefg1");
        page.submit();
        QCOMPARE(page.newPassword()->error(), en().passwordUppercaseRequired());
        QVERIFY(!page.loading());
        QVERIFY(f.cloud.requests().isEmpty());
    }
};

// The controllers are driven without any view, so a core application suffices; it still supplies
// the event loop on which the replies and waits depend.
QTEST_GUILESS_MAIN(SignInPagesTest)
#include "tst_sign_in_pages.moc"

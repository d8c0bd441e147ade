// The signed-out pages and the account confirmations as the viewer uses them: the
// whole app over the fake cloud, driven with real keys and clicks, checked by what the
// window shows and what the cloud received.

#include "auth_fixture.h"
#include "core/l10n/app_localizations.h"
#include "core/router/app_router.h"
#include "core/widgets/profile_switch_entry.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/auth/presentation/widgets/account_actions.h"
#include "support/app_window.h"

#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace tavrin::test;

namespace {

// Expected texts come from the app's own English strings, so rewording a message does not break
// these tests.
const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

// The tests use this shape for refusals. Some messages reach the viewer unchanged, such as
// "Expired", while others are replaced, such as "Unauthorized" on a sign-in.
QJsonObject errorBody(const QString& message)
{
    return QJsonObject{{"message", message}};
}

// A missing item gives a marker and not a null access or an empty text. An empty result therefore
// means that the item exists and is blank, which the cleared-field checks rely on.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

} // namespace

// Each test builds its own AppWindow, so no session, stored key or recorded request passes from
// one to the next. Results that need the cloud or a page change are awaited with the QTRY macros,
// while plain comparisons right after a key demand that the form reacts at once.
class AccountScreensTest : public QObject {
    Q_OBJECT

private slots:
    void signingInWithTheKeyboardLandsOnProfileSelection()
    {
        AppWindow app;
        // The reply is in place before the app starts, so no request can arrive unanswered.
        app.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));
        QVERIFY(app.start());
        QCOMPARE(app.location(), "/login");
        // Keys go to whatever holds the focus, so typing must wait until the page has given it to
        // the email field.
        QTRY_COMPARE(app.fixture().focusedName(), "loginEmailInput");
        app.type("viewer@example.com");
        app.key(Qt::Key_Return); // "next"
        QCOMPARE(app.fixture().focusedName(), "loginPasswordInput");
        app.type("secret1");
        QCOMPARE(textOf(app.item("loginPasswordInput")), "secret1");
        // The field holds the real text while the screen shows one bullet for each of the seven
        // characters of "secret1".
        QCOMPARE(app.item("loginPasswordInput")->property("displayText").toString(), QString(7, QChar(0x2022)));
        app.key(Qt::Key_Return); // "done"
        // Signing in and changing page can outlast the five seconds that QTRY_COMPARE waits by
        // default.
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 10000);
        const QJsonObject body = app.cloud.requestsTo("POST", "/auth/login").first().json().object();
        QCOMPARE(body.value("email"), QJsonValue("viewer@example.com"));
        QCOMPARE(body.value("password"), QJsonValue("secret1"));
    }

    // The 401 row sends "Unauthorized" but expects the app's own wording, so the raw message must
    // not reach the viewer. The other row drops the connection, so there is no status to go by.
    void aRefusedSignInShowsTheResolvedErrorAndKeepsTheForm_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("wrong password") << FakeResponse::json(errorBody("Unauthorized"), 401)
                                        << en().authErrorInvalidCredentials();
        QTest::newRow("no connection") << FakeResponse::drop() << en().authErrorNoInternet();
    }
    void aRefusedSignInShowsTheResolvedErrorAndKeepsTheForm()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, shown);
        AppWindow app;
        app.cloud.on("POST", "/auth/login", answer);
        QVERIFY(app.start());
        app.click(app.shown("loginEmailInput"));
        app.type("viewer@example.com");
        app.click(app.shown("loginPasswordInput"));
        app.type("secret1");
        app.click(app.shown("loginSubmit"));
        QTRY_COMPARE_WITH_TIMEOUT(app.notice(), shown, 10000);
        QCOMPARE(app.location(), "/login");
        // Both fields keep their text, so the viewer can correct one character without typing
        // everything again.
        QCOMPARE(textOf(app.item("loginEmailInput")), "viewer@example.com");
        QCOMPARE(textOf(app.item("loginPasswordInput")), "secret1");
    }

    void theFormIsCheckedOnSubmitWithoutARequest()
    {
        AppWindow app;
        QVERIFY(app.start());
        QTRY_COMPARE(app.fixture().focusedName(), "loginEmailInput");
        // The leading space alone makes this address invalid: the form does not trim it. The
        // five-character password below is one short of the minimum of six.
        app.type(" viewer@example.com");
        app.key(Qt::Key_Return);
        app.type("12345");
        app.key(Qt::Key_Return);
        // Both errors are expected after the one submit, so a bad address does not stop the
        // password from being checked.
        QCOMPARE(textOf(app.item("loginEmailError")), en().pleaseEnterValidEmail());
        QCOMPARE(textOf(app.item("loginPasswordError")), en().passwordMin6());
        QCOMPARE(app.cloud.count("POST", "/auth/login"), 0);
    }

    void aSecondSubmitWhileSigningInSendsNoSecondRequest()
    {
        AppWindow app;
        // The held request keeps the sign-in running for as long as the test needs, instead of
        // racing a fast answer.
        app.cloud.hold("POST", "/auth/login");
        QVERIFY(app.start());
        app.click(app.shown("loginEmailInput"));
        app.type("viewer@example.com");
        app.key(Qt::Key_Return);
        app.type("secret1");
        app.key(Qt::Key_Return);
        // Submitting again makes sense only once the first request has reached the cloud.
        QTRY_COMPARE(app.cloud.heldCount(), 1);
        QVERIFY(!app.item("loginSubmit")->isEnabled()); // the spinner shows instead of the label
        // Both ways of submitting are tried, since a disabled button by itself would not stop
        // Enter in the password field.
        app.key(Qt::Key_Return);
        app.click(app.shown("loginSubmit"));
        app.cloud.answerAllHeld(FakeResponse::json(signInReply()));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 10000);
        // Counted after the sign-in has finished, so a second request sent in the meantime would
        // show up here.
        QCOMPARE(app.cloud.count("POST", "/auth/login"), 1);
    }

    void anImpersonationCodeIsExchangedOnce()
    {
        AppWindow app;
        app.cloud.on("POST", "/auth/exchange-impersonation", FakeResponse::json(errorBody("Expired"), 400));
        QVERIFY(app.start());
        // The code arrives with an encoded space on each side, and the body checked below carries
        // "code-1" without them.
        app.router().go("/login?impersonate=%20code-1%20");
        QTRY_COMPARE_WITH_TIMEOUT(app.notice(), QString("Expired"), 10000);
        QTRY_COMPARE(app.location(), "/login");
        // A code is good for one exchange, so neither the failure nor the return to the sign-in
        // page may send it again.
        QCOMPARE(app.cloud.count("POST", "/auth/exchange-impersonation"), 1);
        QCOMPARE(app.cloud.requestsTo("POST", "/auth/exchange-impersonation").first().json().object().value("code"),
            QJsonValue("code-1"));
    }

    void registrationRefusesAShortPasswordAndSendsAValidForm()
    {
        AppWindow app;
        app.cloud.on("POST", "/auth/register", FakeResponse::json(signInReply(), 201));
        QVERIFY(app.start());
        app.click(app.shown("loginSignUp"));
        QTRY_COMPARE(app.location(), "/register");
        QTRY_COMPARE(app.fixture().focusedName(), "registerEmailInput");
        // The trailing space makes the address invalid, and seven characters are one short of the
        // eight that registration asks for. Signing in accepts six.
        app.type("new@example.com ");
        app.key(Qt::Key_Return);
        app.type("1234567");
        app.key(Qt::Key_Return);
        // The confirmation matches the password, so the length is the only thing wrong with it.
        app.type("1234567");
        app.key(Qt::Key_Return);
        QCOMPARE(textOf(app.item("registerEmailError")), en().pleaseEnterValidEmail());
        QCOMPARE(textOf(app.item("registerPasswordError")), en().passwordMin8());
        QCOMPARE(app.cloud.count("POST", "/auth/register"), 0);

        app.click(app.item("registerEmailClear"));
        QCOMPARE(textOf(app.item("registerEmailInput")), "");
        // Typed without clicking the field first: the clear button has to leave the focus in the
        // field it emptied.
        app.type("new@example.com");
        app.click(app.item("registerPasswordInput"));
        // The refused submit kept "1234567" in both password fields, so one more digit in each
        // makes the valid "12345678" that the request body is checked for.
        app.type("8");
        app.click(app.item("registerConfirmationInput"));
        app.type("8");
        app.click(app.item("registerSubmit"));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 10000);
        const QJsonObject body = app.cloud.requestsTo("POST", "/auth/register").first().json().object();
        QCOMPARE(body.value("email"), QJsonValue("new@example.com"));
        QCOMPARE(body.value("password"), QJsonValue("12345678"));
    }

    void forgottenPasswordShowsTheAddressAsTyped()
    {
        AppWindow app;
        app.cloud.on("POST", "/auth/forgot-password", FakeResponse::json(QJsonObject{}));
        QVERIFY(app.start());
        app.click(app.shown("loginForgotPassword"));
        QTRY_COMPARE(app.location(), "/forgot-password");
        QTRY_COMPARE(app.fixture().focusedName(), "forgotEmailInput");
        app.type("viewer@example.com");
        app.key(Qt::Key_Return);
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("forgotSentView"), 10000);
        // The confirmation repeats the address, which lets the viewer notice a typing mistake
        // before waiting for a mail.
        QCOMPARE(textOf(app.item("forgotSentTo")), en().passwordResetSentTo("viewer@example.com"));
        QCOMPARE(app.cloud.requestsTo("POST", "/auth/forgot-password").first().json().object().value("email"),
            QJsonValue("viewer@example.com"));
        // The field that had the focus is gone with the form, so the focus has to move to the way
        // back for Enter to work.
        QTRY_COMPARE(app.fixture().focusedName(), "forgotBackToSignIn");
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.location(), "/login");
    }

    void aResetWithoutATokenShowsTheAnswerInTheBanner()
    {
        AppWindow app;
        app.cloud.on("POST", "/auth/reset-password", FakeResponse::json(errorBody("Token expired"), 400));
        QVERIFY(app.start());
        // The route carries no token. The page still opens and submits, and leaves it to the cloud
        // to refuse.
        app.router().go("/reset-password");
        QTRY_COMPARE(app.fixture().focusedName(), "resetNewPasswordInput");
        // Eight characters with a digit pass the length check, so the missing capital letter is
        // the error that shows.
        app.type("abcdefg1");
        app.key(Qt::Key_Return);
        app.type("abcdefg1");
        app.key(Qt::Key_Return);
        QCOMPARE(textOf(app.item("resetNewPasswordError")), en().passwordUppercaseRequired());
        QCOMPARE(app.cloud.count("POST", "/auth/reset-password"), 0);

        app.click(app.item("resetNewPasswordInput"));
        // Selects the old text so that typing replaces it. Without this the field would hold both
        // passwords one after the other.
        app.key(Qt::Key_A, Qt::ControlModifier);
        app.type("Abcdefg1");
        app.click(app.item("resetConfirmationInput"));
        app.key(Qt::Key_A, Qt::ControlModifier);
        app.type("Abcdefg1");
        app.click(app.item("resetSubmit"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("resetBanner"), 10000);
        QCOMPARE(textOf(app.item("resetBannerText")), "Token expired");
        const QJsonObject body = app.cloud.requestsTo("POST", "/auth/reset-password").first().json().object();
        QCOMPARE(body.value("token"), QJsonValue(""));
        QCOMPARE(body.value("newPassword"), QJsonValue("Abcdefg1"));
        // The refusal leaves the viewer on the form, where another attempt is possible.
        QCOMPARE(app.location(), "/reset-password");
    }

    void signingOutAfterTheConfirmationClearsTheSessionAndShowsSignIn()
    {
        AppWindow app;
        // Stored before the start, because the app decides from the store which page to open
        // first.
        app.storeSignedIn(false);
        app.cloud.on("POST", "/auth/logout", FakeResponse::json(QJsonObject{}));
        QVERIFY(app.start());
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // Opened through the app's root and not through a button, so the test does not depend on
        // where a page places its sign-out entry.
        app.root().accountActions().showSignOutConfirmationDialog();
        QTRY_VERIFY(app.shown("confirmDialogTitle"));
        QCOMPARE(textOf(app.shown("confirmDialogTitle")), en().signOutQuestion());
        app.click(app.shown("dialogConfirm"));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/login", 10000);
        // Reaching the sign-in page is not enough: a token left in the store could sign the viewer
        // back in at the next start.
        QVERIFY(!app.store.contains(keys::accessToken));
        QVERIFY(!app.store.contains(keys::refreshToken));
    }

    // Goes through the whole lock in one sitting: too short a PIN, a wrong one, an attempt to
    // dismiss the dialog, then the right PIN and the switch question. Each step starts from the
    // field as the step before left it.
    void leavingALockedKidsProfileAsksTheParentalPinFirst()
    {
        AppWindow app;
        app.storeKidsProfileUnderLock(QStringLiteral("1234"));
        QVERIFY(app.start());
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // The kids-blocked overlay's "Switch Profile" goes through the same confirmation.
        app.root().profileSwitchEntry().switchProfile();
        QTRY_COMPARE(app.fixture().focusedName(), "parentalPinInput");
        app.type("12");
        app.key(Qt::Key_Return);
        // Two digits are refused on the spot, and they stay in the field, so the next two complete
        // a PIN of four.
        QCOMPARE(textOf(app.item("parentalPinError")), en().enterFourDigitPinShort());
        app.type("99"); // 1299
        app.key(Qt::Key_Return);
        // Awaited, unlike the length error above, because comparing with the stored PIN need not
        // finish within the key press.
        QTRY_COMPARE(textOf(app.item("parentalPinError")), en().incorrectPin());
        // A wrong PIN empties the field, otherwise the correct digits typed later would be added
        // to 1299.
        QCOMPARE(textOf(app.item("parentalPinInput")), "");
        // Escape and Back do not close it; the profile stays chosen.
        app.key(Qt::Key_Escape);
        QVERIFY(app.shown("parentalPin"));
        QCOMPARE(app.location(), "/home");

        app.type("1234");
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown("confirmDialogTitle"));
        // The PIN dialog has to be gone before the question is answered, or Enter could reach the
        // wrong dialog.
        QVERIFY(!app.shown("parentalPin"));
        QCOMPARE(textOf(app.shown("confirmDialogTitle")), en().confirmSwitchTitle());
        app.key(Qt::Key_Return); // the focused default: Switch
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 10000);
        // With the profile id removed from the store, the next start cannot slip back into the
        // profile that was left.
        QVERIFY(!app.store.contains(keys::profileId));
    }

    void onTvTheRemoteUnlocksAndBackLeavesNothingWhileThePinIsAsked()
    {
        AppWindow app;
        app.storeKidsProfileUnderLock(QStringLiteral("1234"));
        QVERIFY(app.start({1920, 1080}, QStringLiteral("en"), true));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // Puts a page above home, so a Back that got past the dialog would show as a change of
        // location from /settings to /home.
        app.router().push("/settings");
        QTRY_COMPARE(app.location(), "/settings");
        app.root().accountActions().confirmSwitchProfile();
        QTRY_COMPARE(app.fixture().focusedName(), "parentalPinInput");
        // Both keys are pressed because either one can mean "back", depending on the remote or
        // keyboard.
        app.key(Qt::Key_Escape);
        app.key(Qt::Key_Back);
        QVERIFY(app.shown("parentalPin"));
        QCOMPARE(app.location(), "/settings");

        app.type("1234");
        // A remote has only arrow keys, so the dialog must let the focus out of the text field and
        // back in. The digits stay meanwhile, as the later Done unlocks with them.
        app.key(Qt::Key_Down);
        QVERIFY(app.fixture().focusedName() != "parentalPinInput"); // on to the dialog's actions
        QVERIFY(app.shown("parentalPin"));
        app.key(Qt::Key_Up);
        QCOMPARE(app.fixture().focusedName(), "parentalPinInput");
        // On TV Enter opens the on-screen keyboard; its Done is the field's Enter.
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown("tvKeyDone"));
        // Focuses Done directly, so the test does not depend on how the keys of the on-screen
        // keyboard are laid out.
        app.shown("tvKeyDone")->forceActiveFocus();
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown("confirmDialogTitle"));
        // The title can appear before the focus has moved, and Enter pressed too early would miss
        // the button.
        QTRY_COMPARE(app.fixture().focusedName(), "dialogConfirm");
        app.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 10000);
        // Without a focused control the remote has nothing to move from, so every page change on
        // TV has to end with one.
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void onTvBackOnTheSignOutQuestionLeavesTheFocusOnAControl()
    {
        AppWindow app;
        app.storeSignedIn(false);
        QVERIFY(app.start({1920, 1080}, QStringLiteral("en"), true));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // Checked before the dialog opens as well, so a failure at the end can be put down to
        // closing the dialog.
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        app.root().accountActions().showSignOutConfirmationDialog();
        QTRY_VERIFY(app.shown("confirmDialogTitle"));
        app.key(Qt::Key_Back);
        QTRY_VERIFY(!app.shown("confirmDialogTitle"));
        // Back is used up by the dialog and does not also act on the page under it.
        QCOMPARE(app.location(), "/home");
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void cancellingTheParentalPinKeepsTheProfile()
    {
        AppWindow app;
        app.storeKidsProfileUnderLock(QStringLiteral("1234"));
        QVERIFY(app.start());
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // This entry asks for the PIN just as the profile switch entry does in the test of the
        // locked kids profile.
        app.root().accountActions().confirmSwitchProfile();
        QTRY_VERIFY(app.shown("pinDialogCancel"));
        app.click(app.shown("pinDialogCancel"));
        QTRY_VERIFY(!app.shown("parentalPin"));
        // Cancelling ends the whole flow: the switch question, which follows a correct PIN, must
        // not appear.
        QVERIFY(!app.shown("confirmDialogTitle"));
        QCOMPARE(app.location(), "/home");
        QVERIFY(app.store.contains(keys::profileId));
    }
};

// These tests open real windows, so they need the full application object and not the one without
// a GUI.
QTEST_MAIN(AccountScreensTest)
#include "tst_account_screens.moc"

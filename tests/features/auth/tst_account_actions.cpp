// The switch-profile and sign-out confirmations, with the parental PIN where the lock
// asks for it.

#include "account_dialog_fakes.h"
#include "core/router/auth_redirect.h"
#include "features/auth/presentation/widgets/account_actions.h"
#include "features/parental/parental_lock_service.h"
#include "pages_fixture.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// Starts each test signed in with a profile chosen and the page ready to act. Members are built in
// declaration order, so the page comes last: it is given the cubit, the lock and both prompts. It
// lives on the heap so that a test can destroy it while one of its flows is still running.
struct ActionsFixture : PagesFixture {
    ParentalLockService lock{storage};
    ScriptedPrompts dialogs;
    TypingPinPrompt pinPrompt{lock};
    AccountActions* page = new AccountActions(cubit, lock, dialogs, pinPrompt);

    // Resuming also clears the recorded requests, so a test sees just the calls its own action
    // makes.
    ActionsFixture() { resumeSession(); }
    // Runs before the members are destroyed, so the page goes before the objects it was given.
    // After closePage() the pointer is null and the delete does nothing.
    ~ActionsFixture() { delete page; }

    // Writes straight to the in-memory store, overriding the kids flag set by storeSession().
    // Without a pin the key is left untouched, and as storeSession() never sets it, no PIN is
    // stored.
    void lockKidsProfile(const QString& kids, const QString& enabled, const std::optional<QString>& pin)
    {
        store.set(keys::profileIsKids, kids);
        store.set(keys::parentalLockEnabled, enabled);
        if (pin) {
            store.set(keys::parentalLockPin, *pin);
        }
    }
    // Nulling the pointer keeps the destructor from deleting the page a second time.
    void closePage()
    {
        delete page;
        page = nullptr;
    }
    // Checks both the state in memory and the stored key, since a half-done switch could change
    // one without the other.
    bool profileStillChosen() const
    {
        return cubit.state().is<Authenticated>() && store.value(keys::profileId) == QStringLiteral("profile-1");
    }
};

} // namespace

class AccountActionsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row fails exactly one of the three conditions for asking the PIN: a kids profile, the
    // lock turned on, and a stored PIN.
    void switchingAsksOnlyTheConfirmationUnlessAKidsProfileIsLocked_data()
    {
        QTest::addColumn<QString>("kids");
        QTest::addColumn<QString>("enabled");
        QTest::addColumn<QString>("pin"); // "-" for none stored
        QTest::newRow("grown-up profile, lock on with PIN") << "false"
                                                            << "true"
                                                            << "1234";
        QTest::newRow("kids profile, lock off") << "true"
                                                << "false"
                                                << "1234";
        QTest::newRow("kids profile, lock on without PIN") << "true"
                                                           << "true"
                                                           << "-";
    }
    void switchingAsksOnlyTheConfirmationUnlessAKidsProfileIsLocked()
    {
        QFETCH(QString, kids);
        QFETCH(QString, enabled);
        QFETCH(QString, pin);
        ActionsFixture f;
        f.lockKidsProfile(kids, enabled, pin == "-" ? std::nullopt : std::optional(pin));
        await(f.page->switchProfileAfterConfirmation());
        QCOMPARE(f.pinPrompt.shown, 0);
        QCOMPARE(f.dialogs.asked.size(), 1);
        const ConfirmRequest& asked = f.dialogs.asked.first();
        QCOMPARE(asked.title, en().confirmSwitchTitle());
        QCOMPARE(asked.message, en().confirmSwitchBody());
        QCOMPARE(asked.confirmLabel, en().switchAction());
        QCOMPARE(asked.cancelLabel, en().cancel());
        QVERIFY(!asked.destructive);
        // The user stays signed in with the same id and email; just the profile is dropped.
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        QVERIFY(!f.store.contains(keys::profileId));
    }

    // An explicit no and a dialog closed without an answer are different values, false and an
    // empty optional, and both must keep the profile.
    void aRefusedOrDismissedConfirmationKeepsTheProfile_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::newRow("refused") << std::optional(false);
        QTest::newRow("dismissed") << std::optional<bool>();
    }
    void aRefusedOrDismissedConfirmationKeepsTheProfile()
    {
        QFETCH(std::optional<bool>, answer);
        ActionsFixture f;
        f.dialogs.answer = answer;
        await(f.page->switchProfileAfterConfirmation());
        QCOMPARE(f.dialogs.asked.size(), 1);
        QVERIFY(f.profileStillChosen());
    }

    void aLockedKidsProfileAsksThePinAndRefusesAWrongOne()
    {
        ActionsFixture f;
        f.lockKidsProfile("true", "true", "1234");
        // "12" is too short, so it gets the four-digit message and stays in the field. "9999" is
        // well formed but wrong, so the field is emptied. The attempts then run out and the prompt
        // answers false.
        f.pinPrompt.attempts = {"12", "9999"};
        await(f.page->switchProfileAfterConfirmation());
        // Both attempts happen within one dialog; a wrong PIN does not open another.
        QCOMPARE(f.pinPrompt.shown, 1);
        QCOMPARE(f.pinPrompt.errorsShown, QStringList({en().enterFourDigitPinShort(), en().incorrectPin()}));
        QCOMPARE(f.pinPrompt.fieldAfterAttempt, QStringList({"12", ""}));
        QVERIFY(f.dialogs.asked.isEmpty());
        QVERIFY(f.profileStillChosen());
    }

    void theRightPinLeadsToTheConfirmation()
    {
        ActionsFixture f;
        f.lockKidsProfile("true", "true", "1234");
        // The spaces around 1234 are accepted. An accepted PIN returns before its error is
        // recorded, so only "0000" leaves an entry in errorsShown.
        f.pinPrompt.attempts = {"0000", " 1234 "};
        await(f.page->switchProfileAfterConfirmation());
        QCOMPARE(f.pinPrompt.errorsShown, QStringList{en().incorrectPin()});
        QCOMPARE(f.dialogs.asked.size(), 1);
        QVERIFY(f.cubit.state().is<AuthenticatedNoProfile>());
    }

    void closingThePageDuringThePinDialogEndsTheFlow()
    {
        ActionsFixture f;
        f.lockKidsProfile("true", "true", "1234");
        // The PIN is correct, so the closed page is the one thing that can stop the flow before
        // the confirmation.
        f.pinPrompt.attempts = {"1234"};
        f.pinPrompt.whileOpen = [&] { f.closePage(); };
        // This copy dangles once the flow has run, because whileOpen deletes the page; it must not
        // be used after the await.
        AccountActions* page = f.page;
        await(page->switchProfileAfterConfirmation());
        QVERIFY(f.dialogs.asked.isEmpty());
        QVERIFY(f.profileStillChosen());
    }

    void signOutAfterConfirmationClearsTheSession()
    {
        ActionsFixture f;
        f.cloud.on("POST", "/auth/logout", FakeResponse::empty(204));
        await(f.page->signOutAfterConfirmation());
        QCOMPARE(f.dialogs.asked.size(), 1);
        const ConfirmRequest& asked = f.dialogs.asked.first();
        QCOMPARE(asked.title, en().signOutQuestion());
        QCOMPARE(asked.message, en().signOutConfirm());
        QCOMPARE(asked.confirmLabel, en().signOut());
        QVERIFY(asked.destructive);
        // Waits for the state instead of reading it at once, so the test does not rely on sign-out
        // being complete when the flow returns.
        QVERIFY(waitUntil([&] { return f.cubit.state().is<Unauthenticated>(); }));
        QVERIFY(f.storedSessionKeys().isEmpty());
        QCOMPARE(f.cloud.count("POST", "/auth/logout"), 1);
        QCOMPARE(AuthRedirect{f.cubit.state().kind()}.targetFor("/home"), std::optional<QString>("/login"));
    }

    void signOutStaysSignedInWhenRefusedOrThePageClosed_data()
    {
        QTest::addColumn<std::optional<bool>>("answer");
        QTest::addColumn<bool>("closePage");
        QTest::newRow("refused") << std::optional(false) << false;
        QTest::newRow("dismissed") << std::optional<bool>() << false;
        // The answer here is yes, so staying signed in can only come from the page having gone.
        QTest::newRow("page closed while asking") << std::optional(true) << true;
    }
    void signOutStaysSignedInWhenRefusedOrThePageClosed()
    {
        QFETCH(std::optional<bool>, answer);
        QFETCH(bool, closePage);
        ActionsFixture f;
        f.dialogs.answer = answer;
        if (closePage) {
            f.dialogs.whileOpen = [&] { f.closePage(); };
        }
        AccountActions* page = f.page;
        await(page->signOutAfterConfirmation());
        QVERIFY(f.profileStillChosen());
        // Holds because resumeSession() cleared its own refresh request; a logout call would show
        // up here.
        QVERIFY(f.cloud.requests().isEmpty());
    }
};

QTEST_GUILESS_MAIN(AccountActionsTest)
#include "tst_account_actions.moc"

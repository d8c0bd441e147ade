/*
 * Runs the TV's side of pairing against a fake cloud, a clock set by hand and a timer that fires
 * only when told to. The page fetches a code, shows it and asks the cloud on each tick whether a
 * phone has approved it; an approval signs the TV in and opens the profile choice. A code that has
 * expired or been used is replaced, and in manual mode the viewer types a code from the phone
 * instead. The network is still asynchronous, so the tests hold answers back or tick until a
 * condition is met, and do not count ticks.
 */
#include "core/router/routes.h"
#include "features/auth/auth_fixture.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "features/pairing/presentation/pair_with_phone_controller.h"
#include "support/await.h"
#include "support/manual_one_shot_timer.h"
#include "support/recording_navigator.h"

#include <QTest>
#include <QTimeZone>
#include <functional>

// Makes the type usable as a test table column. It has to stay at global scope, ahead of the tests
// that use it.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// Fixed in UTC so that the expiry times do not depend on the machine's clock or time zone.
const QDateTime start(QDate(2026, 3, 1), QTime(10, 0), QTimeZone::utc());

// By default the code expires 600 seconds after the start, at 10:10. A test that moves the clock
// past that has to pass a later expiry, or the new code would already be too old.
QJsonObject codeReply(const QString& code, const QDateTime& expiresAt = start.addSecs(600))
{
    return QJsonObject{{"code", code}, {"expiresAt", expiresAt.toString(Qt::ISODate)}};
}

QJsonObject pendingReply()
{
    return QJsonObject{{"status", "pending"}, {"expiresAt", start.addSecs(600).toString(Qt::ISODate)}};
}

// The page is declared last and so destroyed first, while the services, navigator and clock it was
// given still exist.
struct PairingFixture : AuthFixture {
    AuthCubit cubit{auth};
    TvPairingService pairing{client};
    RecordingNavigator navigator;
    TestClock clock{start};
    // A plain pointer kept so that tests can fire the timer; the page is given the ownership in
    // the constructor. It must not be used after the page is reset.
    ManualOneShotTimer* timer = new ManualOneShotTimer;
    std::unique_ptr<PairWithPhoneController> page;

    PairingFixture()
    {
        // Default answers for a code that nobody has approved yet. Tests replace them or hold them
        // back as needed.
        cloud.on("POST", "/pairing/tv-code", FakeResponse::json(codeReply("123456")));
        cloud.on("POST", "/pairing/tv-exchange", FakeResponse::json(pendingReply()));
        page = std::make_unique<PairWithPhoneController>(PairWithPhoneController::Services{pairing, auth, cubit,
            devices, navigator, clock, std::unique_ptr<OneShotTimer>(timer), cloud.baseUrl().toString()});
    }

    // The page is shown and its first code is up.
    bool showCode()
    {
        page->start();
        // The first code arrives over the network, so this waits up to ten seconds and returns
        // false if it never comes.
        return QTest::qWaitFor([this] { return page->viewCase() == ViewCase::Content; }, 10'000);
    }
    int exchanges() const { return cloud.count("POST", "/pairing/tv-exchange"); }
    // Ticks until one more exchange was sent (ticks during a running poll send nothing).
    bool tickUntilPolled()
    {
        // Compares with the count at entry, so each call waits for a fresh poll whatever was sent
        // before.
        const int before = exchanges();
        return QTest::qWaitFor(
            [&] {
                // Looks before firing, so no further tick follows once the poll has been counted.
                // Together with the page's rule of one poll at a time, each call adds exactly one
                // exchange.
                if (exchanges() > before) {
                    return true;
                }
                timer->fire();
                return false;
            },
            10'000);
    }
    // Ticks until `done` holds.
    bool tickUntil(const std::function<bool()>& done)
    {
        return QTest::qWaitFor(
            [&] {
                // The condition is tested before each tick, so nothing is fired if it already
                // holds.
                if (done()) {
                    return true;
                }
                timer->fire();
                return false;
            },
            10'000);
    }
};

} // namespace

class PairWithPhoneControllerTest : public QObject {
    Q_OBJECT

private slots:
    void showsTheCodeAndPollsEveryIntervalOneAtATime()
    {
        PairingFixture f;
        // Holding the answers keeps the first poll open for as long as the test wants.
        f.cloud.hold("POST", "/pairing/tv-exchange");
        QVERIFY(f.showCode());
        QCOMPARE(f.page->formattedCode(), "123 456");
        // The QR code carries the server's base address followed by the pair path and the bare
        // digits.
        QCOMPARE(f.page->qrPayload(), QString("https://127.0.0.1:%1/pair/123456").arg(f.cloud.port()));
        // Showing the code only arms the timer. The first poll waits a full interval, so no
        // exchange has been sent yet.
        QCOMPARE(f.timer->pendingDelay(), 2500ms);
        QCOMPARE(f.exchanges(), 0);

        f.timer->fire();
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        // Ticks that fall within a slow poll send nothing.
        f.timer->fire();
        f.timer->fire();
        // Showing that nothing is sent needs a fixed wait, since there is no event to wait for.
        QTest::qWait(50);
        QCOMPARE(f.exchanges(), 1);
        // A tick that sends nothing still arms the timer again, or one slow answer would end the
        // polling.
        QCOMPARE(f.timer->pendingDelay(), 2500ms);

        f.cloud.answerHeld(0, FakeResponse::json(pendingReply()));
        // Polling resumes only after the page has handled the answer, so the helper keeps ticking
        // until a tick is let through.
        QVERIFY(f.tickUntilPolled());
        const QJsonObject sent = f.cloud.requestsTo("POST", "/pairing/tv-exchange").value(0).json().object();
        QCOMPARE(sent.value("code"), "123456");
        QCOMPARE(sent.value("platform"), "linux");
    }

    void aPhoneApprovalSignsTheTvInAndOpensProfileChoice()
    {
        PairingFixture f;
        bool approved = false;
        // Replies with success in either case but sets the flag only for the phone's token and the
        // shown code, so the flag proves who approved what.
        f.cloud.on("POST", "/pairing/tv-approve", [&](const RecordedRequest& request) {
            approved = request.header("Authorization") == "Bearer phone-token"
                && request.json().object().value("code") == "123456";
            return FakeResponse::json(QJsonObject{{"success", true}});
        });
        // Plays the cloud's part: the exchange stays pending until the approval above has been
        // seen, then returns the tokens with the status "claimed".
        f.cloud.on("POST", "/pairing/tv-exchange", [&](const RecordedRequest&) {
            QJsonObject signIn = signInReply("access-tv", "refresh-tv");
            signIn.insert("status", "claimed");
            return FakeResponse::json(approved ? signIn : pendingReply());
        });
        QVERIFY(f.showCode());
        // One poll before the approval shows that a pending answer does not sign anyone in.
        QVERIFY(f.tickUntilPolled());
        QVERIFY(f.navigator.requests.isEmpty());

        // The phone, signed in on its own client, approves the code the TV shows.
        MemorySecureStore phoneStore;
        // The phone has a store of its own, so its token cannot end up in the TV's storage and
        // make the later check pass.
        phoneStore.set(keys::accessToken, "phone-token");
        SecureStorageService phoneStorage{phoneStore};
        ApiClient phoneClient{phoneStorage, f.cloud.baseUrl(), f.delay};
        TvPairingService phoneSide{phoneClient};
        // The code is read from the page, as a person would copy it: "123 456" becomes "123456".
        await(phoneSide.approveTvCode(f.page->formattedCode().remove(u' ')));
        QVERIFY(approved);

        // Each poll learns the result only by asking, so ticks must go on until the page
        // navigates.
        QVERIFY(f.tickUntil([&] { return !f.navigator.requests.isEmpty(); }));
        QTRY_COMPARE(f.navigator.requests, QStringList{"go " + Routes::profileSelection()});
        // Pairing signs in the account but picks no profile, which is why the next page is the
        // profile choice.
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        QCOMPARE(f.store.value(keys::accessToken), "access-tv");
        // Polling must end with the sign-in, or the used code would be asked about again.
        QVERIFY(!f.timer->isActive());
    }

    void anExpiredCodeIsReplacedWithTheNoticeShownUntilTheNewCode()
    {
        PairingFixture f;
        QVERIFY(f.showCode());
        // At the expiry instant the code is still good.
        f.clock.set(start.addSecs(600));
        QVERIFY(f.tickUntilPolled());
        // Exactly 600 seconds after the start the tick still polls, so the expiry instant itself
        // belongs to the code's life.
        QCOMPARE(f.exchanges(), 1);

        // The new code is held back so that the loading state and its notice can be seen.
        f.cloud.hold("POST", "/pairing/tv-code");
        // One millisecond past the expiry is enough: the next free tick asks for a new code
        // instead of polling.
        f.clock.advance(1ms);
        QVERIFY(f.tickUntil([&] { return f.cloud.heldCount() == 1; }));
        QCOMPARE(f.exchanges(), 1);
        QCOMPARE(f.page->viewCase(), ViewCase::Loading);
        QCOMPARE(f.page->notice(), "Pair code expired. Generating a new one…");
        // No code is on show now, so the timer rests until the new one arrives.
        QVERIFY(!f.timer->isActive());

        // The clock stands just past 600 seconds, so this code needs an expiry of 1200 to be
        // valid.
        f.cloud.answerHeld(0, FakeResponse::json(codeReply("654321", start.addSecs(1200))));
        QTRY_COMPARE(f.page->formattedCode(), "654 321");
        QCOMPARE(f.page->notice(), QString());
        QCOMPARE(f.timer->pendingDelay(), 2500ms);
    }

    // An empty notice marks the rows in which the code stays and polling goes on.
    void pollRefusalsReplaceTheCodeOnlyWhenItIsGone_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("notice");
        QTest::newRow("used") << FakeResponse::json(QJsonObject{{"errorCode", "PAIRING_CODE_CONSUMED"}}, 410)
                              << "Code was already used. Generating a new one…";
        QTest::newRow("invalid") << FakeResponse::json(QJsonObject{{"errorCode", "PAIRING_CODE_INVALID"}}, 404)
                                 << "Code expired. Generating a new one…";
        // These last two refusals do not end the code, so the page keeps showing it and asks
        // again.
        QTest::newRow("taken") << FakeResponse::json(QJsonObject{{"errorCode", "PAIRING_CODE_TAKEN"}}, 409)
                               << QString();
        QTest::newRow("server error") << FakeResponse::empty(500) << QString();
    }
    void pollRefusalsReplaceTheCodeOnlyWhenItIsGone()
    {
        QFETCH(FakeResponse, answer);
        QFETCH(QString, notice);
        PairingFixture f;
        QVERIFY(f.showCode());
        // Set once the code is up. No poll has run yet because the test has not fired the timer,
        // so the first exchange gets this answer.
        f.cloud.on("POST", "/pairing/tv-exchange", answer);
        f.cloud.hold("POST", "/pairing/tv-code");
        QVERIFY(f.tickUntilPolled());

        if (notice.isEmpty()) {
            // Leaves time for an unwanted request for a new code to show up before its absence is
            // checked.
            QTest::qWait(50);
            QCOMPARE(f.cloud.heldCount(), 0);
            QCOMPARE(f.page->formattedCode(), "123 456");
            QCOMPARE(f.timer->pendingDelay(), 2500ms);
            // A second poll proves that the refusal did not leave the page stuck.
            QVERIFY(f.tickUntilPolled());
            QCOMPARE(f.exchanges(), 2);
        } else {
            QTRY_COMPARE(f.cloud.heldCount(), 1);
            QCOMPARE(f.page->notice(), notice);
            // The clock has not moved in this test, so the default expiry is still ahead.
            f.cloud.answerHeld(0, FakeResponse::json(codeReply("111222")));
            QTRY_COMPARE(f.page->formattedCode(), "111 222");
            QCOMPARE(f.timer->pendingDelay(), 2500ms);
        }
    }

    void aFailedCodeRequestShowsTheErrorAndNeverPolls()
    {
        PairingFixture f;
        // Must be replaced before the page starts, since starting it asks for the code at once.
        f.cloud.on("POST", "/pairing/tv-code", FakeResponse::empty(503));
        f.page->start();
        QTRY_COMPARE(f.page->viewCase(), ViewCase::Error);
        QVERIFY(!f.timer->isActive());

        // The error state is not final: regenerating asks again and brings up the code as usual.
        f.cloud.on("POST", "/pairing/tv-code", FakeResponse::json(codeReply("123456")));
        f.page->regenerate();
        QTRY_COMPARE(f.page->viewCase(), ViewCase::Content);
        QCOMPARE(f.exchanges(), 0);
    }

    void manualModeStopsPollingAndKeepsTheCode()
    {
        PairingFixture f;
        QVERIFY(f.showCode());
        f.page->toggleMode();
        QVERIFY(f.page->manualMode());
        QVERIFY(!f.timer->isActive());
        // Fires the stopped timer on purpose, to show that even a stray tick does not poll in
        // manual mode.
        f.timer->fire();
        QTest::qWait(50);
        QCOMPARE(f.exchanges(), 0);

        // The checks follow without a wait, so the kept code is back and the timer armed before
        // toggleMode returns.
        f.page->toggleMode();
        QCOMPARE(f.timer->pendingDelay(), 2500ms);
        QCOMPARE(f.page->formattedCode(), "123 456");
    }

    void typedDigitsKeepToSix()
    {
        PairingFixture f;
        // Eight characters, six of them digits. Other characters go before the length is cut,
        // since cutting first would leave only 1234.
        f.page->setManualCode("12-34-56");
        QCOMPARE(f.page->manualCode(), "123456");
        f.page->setManualCode("1234567");
        QCOMPARE(f.page->manualCode(), "123456");
        // With six digits present a further one is ignored and does not push out an earlier one.
        f.page->appendDigit("7");
        QCOMPARE(f.page->manualCode(), "123456");
        f.page->setManualCode("");
        // Backspace on an empty code does nothing, and the next digit starts the code normally.
        f.page->backspace();
        f.page->appendDigit("4");
        QCOMPARE(f.page->manualCode(), "4");
    }

    void aManualClaimSignsInOnce()
    {
        PairingFixture f;
        f.cloud.hold("POST", "/pairing/claim");
        // Switches to manual mode without ever starting the page, since a claim needs no code of
        // the TV's own.
        f.page->toggleMode();
        f.page->setManualCode("654321");
        f.page->submitManual();
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        QVERIFY(f.page->submitting());
        // The second press comes while the first claim is still open and must not send another.
        f.page->submitManual();
        QTest::qWait(50);
        QCOMPARE(f.cloud.count("POST", "/pairing/claim"), 1);

        f.cloud.answerHeld(0, FakeResponse::json(signInReply()));
        QTRY_COMPARE(f.navigator.requests, QStringList{"go " + Routes::profileSelection()});
        // A claim ends in the same state and on the same page as an approval from the phone.
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        QCOMPARE(f.cloud.requestsTo("POST", "/pairing/claim").value(0).json().object().value("code"), "654321");
    }

    void manualClaimFailuresAreExplained_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FakeResponse>("answer");
        QTest::addColumn<QString>("error");
        // The default message "Nope" is never expected in the table, so a known error code must
        // lead to the page's own text.
        const auto refusal = [](const char* code, const char* message = "Nope") {
            return FakeResponse::json(QJsonObject{{"errorCode", code}, {"message", message}}, 400);
        };
        // A short code is refused before anything is sent, so the answer in this row is never
        // used.
        QTest::newRow("five digits") << "12345" << FakeResponse::empty(500) << "Enter the 6-digit code from your phone";
        QTest::newRow("invalid") << "123456" << refusal("PAIRING_CODE_INVALID")
                                 << "Code is invalid or has expired. Generate a new one on your phone.";
        QTest::newRow("device limit") << "123456" << refusal("DEVICE_LIMIT_REACHED")
                                      << "Device limit reached. Remove a device from your account and try again.";
        // With an unknown error code the server's own message is shown, without its outer blanks.
        QTest::newRow("server message") << "123456" << refusal("OTHER", "  Something odd  ") << "Something odd";
        QTest::newRow("no answer") << "123456" << FakeResponse::drop()
                                   << "Connection error. Check your network and try again.";
        // A JSON array is well formed but is not the object a sign-in needs, so the page falls
        // back to its general text.
        QTest::newRow("malformed") << "123456" << FakeResponse::json(QJsonArray{})
                                   << "Unable to pair device. Please try again.";
    }
    void manualClaimFailuresAreExplained()
    {
        QFETCH(QString, typed);
        QFETCH(FakeResponse, answer);
        QFETCH(QString, error);
        PairingFixture f;
        f.cloud.on("POST", "/pairing/claim", answer);
        f.page->toggleMode();
        f.page->setManualCode(typed);
        f.page->submitManual();
        QTRY_COMPARE(f.page->manualError(), error);
        QVERIFY(!f.page->submitting());
        // The typed digits stay after a failure, so the viewer can correct or send them again.
        QCOMPARE(f.page->manualCode(), typed);
        // A dropped connection may be sent a second time by the HTTP stack itself.
        QCOMPARE(f.cloud.count("POST", "/pairing/claim") > 0, typed.size() == 6);
        QVERIFY(f.navigator.requests.isEmpty());

        // Leaving manual mode also drops its error, so an old message does not greet the viewer on
        // the way back.
        f.page->toggleMode();
        QCOMPARE(f.page->manualError(), QString());
    }

    void lateAnswersAfterThePageClosedChangeNothing()
    {
        PairingFixture f;
        QVERIFY(f.showCode());
        // Held so that the poll is still open when the page goes away.
        f.cloud.hold("POST", "/pairing/tv-exchange");
        f.timer->fire();
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        // Destroys the page and the timer it owns, so nothing below may touch the timer.
        f.page.reset();
        // The late answer carries tokens, and neither the navigator nor the store may see any
        // effect of it.
        f.cloud.answerHeld(0, FakeResponse::json(signInReply()));
        QTest::qWait(100);
        QVERIFY(f.navigator.requests.isEmpty());
        QVERIFY(!f.store.contains(keys::accessToken));
    }
};

// The page is tested as a plain object without a window, so an event loop is enough.
QTEST_GUILESS_MAIN(PairWithPhoneControllerTest)
#include "tst_pair_with_phone_controller.moc"

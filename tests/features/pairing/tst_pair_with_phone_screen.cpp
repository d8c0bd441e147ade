// The pair-with-phone page in the running app over the fake cloud: a TV signs in
// through a phone's approval, the remote switches modes and types into the six places,
// manual entry refuses a short code, the TV's QR mode fits the screen, and pictures
// of both modes in every layout and language.

#include "core/api/api_client.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_keys.h"
#include "core/storage/secure_storage_service.h"
#include "features/pairing/data/tv_pairing_service.h"
#include "support/app_window.h"
#include "support/await.h"
#include "support/gallery_window.h"
#include "support/memory_secure_store.h"
#include "support/test_clock.h"

#include <QFileInfo>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

// The expiry is worked out at each call, ten minutes ahead in UTC, so a code is still valid when
// it is served. A reply registered once with the cloud keeps the instant of its registration.
QJsonObject codeReply()
{
    return QJsonObject{
        {"code", "042917"}, {"expiresAt", QDateTime::currentDateTimeUtc().addSecs(600).toString(Qt::ISODate)}};
}

// A cloud that issues one code and hands out a sign-in once a signed-in device approved it.
struct PairingCloud {
    // Written by the approve handler and read by the exchange handler. It starts false, and an
    // approval under a different token sets it back to false.
    bool approved = false;

    // Routes have to be in place before the app starts, because the page asks for its code as it
    // opens. The two lambdas hold this object by pointer, so an exchange sees the approval as it
    // stands at that moment.
    void serve(FakeCloud& cloud)
    {
        cloud.on("POST", "/pairing/tv-code", FakeResponse::json(codeReply()));
        cloud.on("POST", "/pairing/tv-approve", [this](const RecordedRequest& request) {
            // The reply is a success whatever the token was. An approval sent without the phone's
            // token therefore shows up as a TV that stays on pending, not as an error on the
            // phone.
            approved = request.header("Authorization") == "Bearer phone-token";
            return FakeResponse::json(QJsonObject{{"success", true}});
        });
        cloud.on("POST", "/pairing/tv-exchange", [this](const RecordedRequest&) {
            const QJsonObject signIn{{"accessToken", "access-tv"}, {"refreshToken", "refresh-tv"},
                {"user", QJsonObject{{"id", "user-1"}, {"email", "viewer@example.com"}}}};
            // A pending reply needs an expiry as well as its status, since TvPairingService
            // rejects one without it. Each pending reply gets a fresh one.
            return FakeResponse::json(
                approved ? signIn : QJsonObject{{"status", "pending"}, {"expiresAt", codeReply()["expiresAt"]}});
        });
        // The sign-in ends on /profiles, and an empty list is enough there because the test looks
        // at the location alone.
        cloud.on("GET", "/profiles", FakeResponse::json(QJsonArray{}));
    }
};

// A missing item gives empty text, so a retried comparison can keep polling until the item appears
// instead of dereferencing null.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// A signed-out TV on the pair-with-phone page, showing its code, the remote on the mode switch.
bool startOnTvCode(AppWindow& app, PairingCloud& pairing)
{
    pairing.serve(app.cloud);
    // The chain stops at the first step that fails, and the callers turn false into a test failure
    // through QVERIFY. The focus is waited for separately from the code, because a key pressed too
    // early would go to another item.
    return app.start(GalleryWindow::sizeOf(GalleryTier::Tv), "en", true)
        && QTest::qWaitFor([&] { return app.shown("pairCode") != nullptr; }, 10000)
        && QTest::qWaitFor([&] { return app.window()->activeFocusItem() == app.shown("pairModeToggle"); }, 10000);
}

// Reads the first child of each slot, so the text has to stay the slot's first child item. The
// list is six long even when slots are missing: a missing slot gives "", an unfilled one shows
// "•", and a comparison can tell them apart.
QStringList slotTexts(AppWindow& app)
{
    QStringList texts;
    for (int i = 0; i < 6; ++i) {
        QQuickItem* slot = app.shown(QStringLiteral("pairDigitSlot%1").arg(i));
        QQuickItem* text = slot && !slot->childItems().isEmpty() ? slot->childItems().first() : nullptr;
        texts.append(textOf(text));
    }
    return texts;
}

} // namespace

// Each test builds its own AppWindow with its own cloud, so stored sign-ins, routes and request
// counts do not carry over between tests or data rows.
class PairWithPhoneScreenTest : public QObject {
    Q_OBJECT

private slots:
    // Two clients share one fake cloud: the running app is the TV, and a TvPairingService built by
    // hand is the phone. The phone's approval sets the flag in PairingCloud, and the TV's next
    // exchange then brings the tokens.
    void aTvSignsInWhenAPhoneApprovesItsCode()
    {
        AppWindow app;
        PairingCloud pairing;
        pairing.serve(app.cloud);
        QVERIFY(app.start(GalleryWindow::sizeOf(GalleryTier::Tv), "en", true));
        QTRY_COMPARE(app.location(), "/tv-pair");
        // The page splits the code into threes for reading, "042917" becoming "042 917", and the
        // leading zero survives because the code is text. The phone below sends it without the
        // space.
        QTRY_COMPARE(textOf(app.shown("pairCode")), "042 917");
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        // The phone has a store of its own holding the token that the approve handler looks for.
        // The TV gets its tokens through the exchange alone.
        MemorySecureStore phoneStore;
        phoneStore.set(SecureStorageKeys::accessToken, "phone-token");
        SecureStorageService phoneStorage{phoneStore};
        ApiClient phoneClient{phoneStorage, app.cloud.baseUrl()};
        TvPairingService phone{phoneClient};
        await(phone.approveTvCode("042917"));

        // The TV hears of the approval through an exchange it sends at its own pace, hence the
        // longer timeout.
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/profiles", 20000);
        // How many exchanges were answered with pending depends on timing, so the count has a
        // lower bound and no exact value.
        QVERIFY(app.cloud.count("POST", "/pairing/tv-exchange") >= 1);
    }

    void manualEntryOnTvRefusesAShortCode()
    {
        AppWindow app;
        PairingCloud pairing;
        QVERIFY(startOnTvCode(app, pairing));
        app.click(app.shown("pairModeToggle"));
        QTRY_VERIFY(app.shown("pairKeypad"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        // Three digits of the six, so the submit below has to be refused.
        for (const char* key : {"keypadKey1", "keypadKey2", "keypadKey3"}) {
            app.click(app.shown(key));
        }
        app.click(app.shown("pairManualSubmit"));
        QTRY_COMPARE(textOf(app.shown("pairManualError")), "Enter the 6-digit code from your phone");
        // Checked after the message has appeared, when the submit has been handled: the length is
        // tested on the TV and no claim leaves it.
        QCOMPARE(app.cloud.count("POST", "/pairing/claim"), 0);
    }

    // With the remote alone: the select keys switch to manual mode and back, and the
    // keypad fills the six places one by one, the next one marked.
    void theRemoteSwitchesModesAndFillsTheSlots()
    {
        AppWindow app;
        PairingCloud pairing;
        QVERIFY(startOnTvCode(app, pairing));
        // startOnTvCode left the focus on the mode switch, so this key press reaches it without a
        // click.
        app.key(Qt::Key_Return);
        QTRY_VERIFY(app.shown("pairKeypad"));
        QTRY_VERIFY(app.shown("pairDigitSlots"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        for (const char* key : {"keypadKey4", "keypadKey2"}) {
            app.click(app.shown(key));
        }
        QTRY_COMPARE(slotTexts(app), QStringList({"4", "2", "•", "•", "•", "•"}));
        // Slots count from 0: with "4" in slot 0 and "2" in slot 1, the next digit goes to slot 2,
        // and that one is marked.
        QCOMPARE(app.shown("pairDigitSlot2")->property("active").toBool(), true);
        QCOMPARE(app.shown("pairDigitSlot1")->property("active").toBool(), false);

        // Using the keypad may have moved the focus, and the select key acts on the focused item,
        // so the switch gets the focus back first.
        app.shown("pairModeToggle")->forceActiveFocus();
        // Return, Select and Enter are each used for one switch in this test, so all three have to
        // work as the select key.
        app.key(Qt::Key_Select);
        QTRY_VERIFY(app.shown("pairCode"));
        QVERIFY(!app.shown("pairKeypad"));
        app.key(Qt::Key_Enter);
        QTRY_VERIFY(app.shown("pairDigitSlots"));
        // The digits typed stay through the switches.
        QCOMPARE(slotTexts(app), QStringList({"4", "2", "•", "•", "•", "•"}));
    }

    // The TV's QR mode shows the hero, both panels and the waiting line on one screen.
    void tvQrModeFitsTheScreen()
    {
        AppWindow app;
        PairingCloud pairing;
        QVERIFY(startOnTvCode(app, pairing));
        const QSize screen = GalleryWindow::sizeOf(GalleryTier::Tv);
        QQuickItem* waiting = app.shown("pairWaiting");
        QVERIFY(waiting);
        // Maps the lower left corner of the waiting line into window coordinates, which gives its
        // bottom edge. It is retried because the layout may still be settling after the code
        // arrives.
        QTRY_VERIFY(waiting->mapToScene(QPointF(0, waiting->height())).y() <= screen.height());
        QQuickItem* qr = app.shown("pairQrCode");
        // The range catches a code squeezed by its panel as well as one that pushes the rest off
        // the screen.
        QVERIFY(qr->width() >= 120 && qr->width() <= 300);
        QCOMPARE(qr->width(), qr->height());
    }

    // A link opened while the remote is on the TV's tab bar: the approve page's first
    // control takes the focus as the page is shown (the code field, or the approval of
    // the linked code), the remote alone approves, and "Go home" ends on a control.
    void tvApprovePageStartsOnItsFirstControl_data()
    {
        // A row gives the address to open, the control that must have the focus on arrival, and
        // the digits to type. The linked row types nothing because its code, written "042-917",
        // comes with the address.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("firstControl");
        QTest::addColumn<QString>("typed");
        QTest::newRow("typed code") << "/approve-tv"
                                    << "approveField"
                                    << "042917";
        QTest::newRow("linked code") << "/approve-tv?c=042-917"
                                     << "approveButton"
                                     << "";
    }

    void tvApprovePageStartsOnItsFirstControl()
    {
        QFETCH(QString, location);
        QFETCH(QString, firstControl);
        QFETCH(QString, typed);
        AppWindow app;
        // The sign-in has to be stored before the start, so that the app opens on /home and not on
        // the pairing page.
        app.storeSignedIn(false);
        app.cloud.on("POST", "/pairing/tv-approve", FakeResponse::json(QJsonObject{{"success", true}}));
        QVERIFY(app.start(GalleryWindow::sizeOf(GalleryTier::Tv), "en", true));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), "/home", 10000);
        // Pins down the starting point: with the focus on the tab bar, the new page has to take it
        // over for the checks below to pass.
        QTRY_VERIFY(app.shown("tvTabBar")->isAncestorOf(app.window()->activeFocusItem()));
        // A control also counts as focused when the focus is on an item inside it, as with a field
        // that wraps its text input. A missing item or no focus gives false, so the check can be
        // retried.
        const auto focusIsOn = [&app](const char* name) {
            QQuickItem* item = app.shown(name);
            QQuickItem* focused = app.window()->activeFocusItem();
            return item && focused && (item == focused || item->isAncestorOf(focused));
        };

        app.router().push(location);
        QTRY_COMPARE(app.location(), location);
        QTRY_VERIFY2(focusIsOn(qPrintable(firstControl)), qPrintable(app.fixture().focusedName()));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        app.type(typed);
        // A typed code needs two presses: Return in the field opens the keyboard, and the Return
        // below lands on Done and submits. For the linked code the Return below presses the
        // approve button directly.
        if (!typed.isEmpty()) {
            // On TV Enter in a field opens the on-screen keyboard; its Done is the field's Enter.
            app.key(Qt::Key_Return);
            QTRY_VERIFY(app.shown("tvKeyDone"));
            app.shown("tvKeyDone")->forceActiveFocus();
        }
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.cloud.count("POST", "/pairing/tv-approve"), 1);
        QTRY_VERIFY2(focusIsOn("approveGoHome"), qPrintable(app.fixture().focusedName()));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        app.key(Qt::Key_Return);
        QTRY_COMPARE(app.location(), "/home");
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void gallery_data()
    {
        // Five shots, three tiers and two languages make 30 rows, each with a name of its own, so
        // a single picture can be run by name.
        QTest::addColumn<QString>("shot");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (const char* shot : {"tv-pair", "tv-pair-manual", "approve-tv", "approve-tv-manual", "pair-tv"}) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    QTest::addRow("%s-%s-%s", shot, qPrintable(GalleryWindow::nameOf(tier)), language)
                        << QString::fromLatin1(shot) << tier << QString::fromLatin1(language);
                }
            }
        }
    }
    void gallery()
    {
        QFETCH(QString, shot);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        AppWindow app;
        PairingCloud pairing;
        pairing.serve(app.cloud);
        // The phone's page asks for its code at a different path from the TV's, one that
        // PairingCloud does not serve.
        app.cloud.on("POST", "/pairing/code", FakeResponse::json(codeReply()));
        // The prefix matches "tv-pair" and "tv-pair-manual", which show a signed-out TV. "pair-tv"
        // and the approve shots do not match and run signed in.
        const bool signedIn = !shot.startsWith("tv-pair");
        if (signedIn) {
            app.storeSignedIn(false);
        }
        QVERIFY(app.start(GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        // The app leaves "/" by itself once it has started. Going to the page before that could be
        // undone by the app's own first move.
        QTRY_VERIFY_WITH_TIMEOUT(app.location() != QLatin1String("/"), 10000);
        // Two shots can share a page: "tv-pair-manual" falls through to /tv-pair and is switched
        // below, while "approve-tv-manual" is the approve page opened without a code.
        const QString location = shot == "approve-tv" ? "/approve-tv?c=042-917"
            : shot == "approve-tv-manual"             ? "/approve-tv"
            : shot == "pair-tv"                       ? "/settings/pair-tv"
                                                      : "/tv-pair";
        app.router().go(location);
        QTRY_COMPARE(app.location(), location);
        if (shot.startsWith("tv-pair")) {
            QTRY_VERIFY(app.shown("pairCode"));
        } else if (shot == "pair-tv") {
            QTRY_VERIFY(app.shown("tvPairingCode"));
        } else {
            QTRY_VERIFY(app.shown("approveButton"));
        }
        if (shot == "tv-pair-manual") {
            app.click(app.shown("pairModeToggle"));
            // Manual entry is a keypad on the TV and a text field on the other tiers.
            QTRY_VERIFY(app.shown(tier == GalleryTier::Tv ? "pairKeypad" : "pairManualField"));
        }
        const QString path = app.capture(shot, GalleryWindow::nameOf(tier), language);
        // QFileInfo reports size 0 for a file that does not exist, so this catches a picture that
        // was not saved as well as an empty one.
        QVERIFY(QFileInfo(path).size() > 0);
    }
};

// The pages need a window, so this takes the main with a GUI application. The .moc include below
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(PairWithPhoneScreenTest)
#include "tst_pair_with_phone_screen.moc"

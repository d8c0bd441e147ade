// The onboarding pages as the viewer uses them: the whole app over the fake cloud,
// signed in with a profile chosen and no server yet, driven with real keys (the
// remote's arrows and Enter on TV) and clicks.

#include "core/l10n/app_localizations.h"
#include "core/router/app_router.h"
#include "core/storage/secure_storage_keys.h"
#include "features/playlists/playlists_cloud.h"
#include "support/app_window.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QQuickItem>
#include <QTest>

using namespace tavrin::test;
namespace keys = SecureStorageKeys;

namespace {

// A null item gives a marker text, so a missing element fails the comparison with a readable value
// instead of crashing the test.
QString textOf(QQuickItem* item)
{
    return item ? item->property("text").toString() : QStringLiteral("<missing>");
}

// Signed in, a profile chosen, no playlist yet: the router keeps the viewer onboarding.
struct Onboarding {
    // Must come before playlists, which is built on this window's cloud.
    AppWindow app;
    PlaylistsCloud playlists{app.cloud};

    // Returns true once the app shows the first onboarding page. With tv set, the size argument is
    // ignored and the window is 1920 by 1080. A failed app start returns false at once, without
    // the wait of up to ten seconds.
    bool start(bool tv = false, QSize size = {1280, 800})
    {
        // The session has to be stored before the app starts, since the start-up decides from it
        // which page to open.
        app.storeSignedIn(false, false);
        return app.start(tv ? QSize(1920, 1080) : size, QStringLiteral("en"), tv)
            && QTest::qWaitFor([this] { return app.location() == QLatin1String("/connect-server"); }, 10000);
    }
};

} // namespace

// These tests look up elements by object name and follow the focus, so renaming an element or
// changing the focus order in the pages breaks them.
class OnboardingScreensTest : public QObject {
    Q_OBJECT

private slots:
    void theManualAddressCreatesAndActivatesThePlaylist()
    {
        Onboarding o;
        QVERIFY(o.start());
        o.app.click(o.app.shown("useManualUrlCard"));
        QTRY_COMPARE(o.app.location(), "/connect-server-manual");
        // Focus can arrive after the route has changed, so it is waited for separately before keys
        // are sent.
        QTRY_COMPARE(o.app.fixture().focusedName(), "playlistNameInput");
        QCOMPARE(textOf(o.app.item("playlistNameInput")), AppLocalizations::inEnglish().firstPlaylistNameDefault());
        // Enter moves to the next field and submits only from the last one. The default name is
        // kept by leaving the first field untouched.
        o.app.key(Qt::Key_Return);
        QCOMPARE(o.app.fixture().focusedName(), "playlistUrlInput");
        // The address has a leading blank and a scheme in capitals. The blank is forgiven but the
        // capitals are not, so the form is refused.
        o.app.type(" HTTP://panel.example");
        o.app.key(Qt::Key_Return);
        o.app.type("me");
        o.app.key(Qt::Key_Return);
        o.app.type("pw");
        o.app.key(Qt::Key_Return);
        QCOMPARE(textOf(o.app.item("playlistUrlError")), AppLocalizations::inEnglish().mustStartWithHttp());
        // The refusal comes from the form's own rules, before anything is sent.
        QCOMPARE(o.app.cloud.count("POST", "/playlists"), 0);

        // M3U keeps the typed credentials but does not send them.
        o.app.click(o.app.shown("sourceM3u"));
        QVERIFY(!o.app.shown("playlistUsername"));
        o.app.click(o.app.shown("playlistUrlInput"));
        // Selects the refused address so that the typing replaces it instead of adding to it.
        o.app.key(Qt::Key_A, Qt::ControlModifier);
        o.app.type(" http://panel.example/list.m3u");
        // With the credential fields hidden the address is the last field, so Enter submits from
        // here.
        o.app.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(o.app.location(), "/home", 10000);
        const QJsonObject sent = o.app.cloud.requestsTo("POST", "/playlists").first().json().object();
        // The blank typed before the address is gone from what was sent.
        QCOMPARE(sent.value("serverUrl"), QJsonValue("http://panel.example/list.m3u"));
        QCOMPARE(sent.value("activate"), QJsonValue(true));
        QVERIFY(!sent.contains("username"));
        QVERIFY(!sent.contains("password"));
        QCOMPARE(o.app.store.value(keys::serverConnected), QStringLiteral("true"));
    }

    void aBlankServerCodeIsRefusedAndAnyOtherFinishesTheSetup()
    {
        Onboarding o;
        QVERIFY(o.start());
        o.app.click(o.app.shown("useServerCodeCard"));
        QTRY_COMPARE(o.app.location(), "/connect-server-code");
        QTRY_COMPARE(o.app.fixture().focusedName(), "serverCodeInput");
        // Blanks alone do not count as a code, so the page stays and shows its error.
        o.app.type("   ");
        o.app.key(Qt::Key_Return);
        QCOMPARE(textOf(o.app.item("serverCodeError")), AppLocalizations::inEnglish().pleaseEnterCode());
        o.app.type("code-7731");
        // The first attempt used Enter and this one clicks the button, so both ways of submitting
        // are covered.
        o.app.click(o.app.shown("serverCodeConnect"));
        QTRY_COMPARE_WITH_TIMEOUT(o.app.location(), "/home", 10000);
        // Looks through the body and query of all recorded requests, those of the start-up
        // included. Only the digits are searched for, so the hyphen's encoding cannot hide the
        // code.
        for (const RecordedRequest& request : o.app.cloud.requests()) {
            QVERIFY(!request.body.contains("7731"));
            QVERIFY(!request.query.toString().contains("7731"));
        }
    }

    // Walks the whole way with arrows and Enter alone, as a remote has no pointer. The checks on
    // focus fix the order in which Down visits the elements.
    void onTvTheRemoteChoosesTheWayAndFillsTheForm()
    {
        Onboarding o;
        QVERIFY(o.start(true));
        QTRY_COMPARE(o.app.fixture().focusedName(), "useServerCodeCard");
        o.app.key(Qt::Key_Down);
        QCOMPARE(o.app.fixture().focusedName(), "useManualUrlCard");
        o.app.key(Qt::Key_Down);
        QCOMPARE(o.app.fixture().focusedName(), "tvSkipForNow");
        // Goes back up from the skip button to the card for the manual address.
        o.app.key(Qt::Key_Up);
        o.app.key(Qt::Key_Return);
        QTRY_COMPARE(o.app.location(), "/connect-server-manual");
        QTRY_COMPARE(o.app.fixture().focusedName(), "playlistNameInput");
        // Down leaves the name for the source choice, where Enter on the desktop goes straight to
        // the address.
        o.app.key(Qt::Key_Down);
        QCOMPARE(o.app.fixture().focusedName(), "sourceXtream");
        o.app.key(Qt::Key_Down);
        QCOMPARE(o.app.fixture().focusedName(), "playlistUrlInput");
        o.app.type("http://panel.example");
        // In a text field Down moves on to the next one, so the typing that follows lands in the
        // username and then the password.
        o.app.key(Qt::Key_Down);
        o.app.type("me");
        o.app.key(Qt::Key_Down);
        o.app.type("pw");
        o.app.key(Qt::Key_Down);
        QCOMPARE(o.app.fixture().focusedName(), "playlistConnect");
        o.app.key(Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(o.app.location(), "/home", 10000);
        const QJsonObject sent = o.app.cloud.requestsTo("POST", "/playlists").first().json().object();
        QCOMPARE(sent.value("username"), QJsonValue("me"));
        QCOMPARE(sent.value("password"), QJsonValue("pw"));
    }

    // Escape plays the part of the remote's Back key and must leave the page even while the code
    // field has the focus.
    void onTvBackLeavesTheCodePage()
    {
        Onboarding o;
        QVERIFY(o.start(true));
        QTRY_COMPARE(o.app.fixture().focusedName(), "useServerCodeCard");
        o.app.key(Qt::Key_Return);
        QTRY_COMPARE(o.app.location(), "/connect-server-code");
        QTRY_COMPARE(o.app.fixture().focusedName(), "serverCodeInput");
        o.app.key(Qt::Key_Escape);
        QTRY_COMPARE(o.app.location(), "/connect-server");
    }
};

// Real windows and key events need a full GUI application here.
QTEST_MAIN(OnboardingScreensTest)
#include "tst_onboarding_screens.moc"

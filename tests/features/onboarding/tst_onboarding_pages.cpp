// The onboarding pages' logic: skipping, the server code and the manual first
// playlist, against the fake cloud.

#include "core/widgets/forms/form_field.h"
#include "features/auth/pages_fixture.h"
#include "features/onboarding/domain/onboarding_form_rules.h"
#include "features/onboarding/presentation/onboarding_controller.h"
#include "features/onboarding/presentation/server_code_entry_controller.h"
#include "features/onboarding/presentation/server_url_entry_controller.h"
#include "features/playlists/memory_cloud_setting.h"
#include "features/playlists/playlists_cloud.h"
#include "features/playlists/presentation/cubits/playlists_cubit.h"

#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

// Signed in with a profile chosen and no server yet, as a start-up finds an account
// without playlists.
struct OnboardingFixture : PagesFixture {
    // Answers playlist requests on the same fake cloud the sign-in uses, and keeps the created
    // playlists so that a test can look at them.
    PlaylistsCloud playlistsCloud{cloud};
    MemoryCloudSetting cloudSetting;
    // Declared after cloudSetting because members are built in declaration order and this one is
    // handed it.
    PlaylistsCubit playlistsCubit{playlists, storage, cloudSetting, [] {}};

    // Brings the account to its starting state by a real status check instead of setting the state
    // by hand. The stored session and the refresh answer must both be in place before that check
    // runs.
    OnboardingFixture()
    {
        storeSession(true, false);
        cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));
        await(cubit.checkAuthStatusAsync());
        // Forgets the start-up traffic, so an empty request list later proves that the page itself
        // sent nothing.
        cloud.clearRequests();
    }

    // Finishing the setup has two halves, the state in memory and the stored flag. Both must hold,
    // and a missing flag or text other than "true" counts as not connected.
    bool connected() const
    {
        return cubit.state().is<Authenticated>() && store.value(keys::serverConnected) == QStringLiteral("true");
    }
};

} // namespace

// Each test builds its own fixture, so no session, playlist or request carries over. A slot ending
// in _data fills the table for the slot of the same name, which then runs once per row.
class OnboardingPagesTest : public QObject {
    Q_OBJECT

private slots:
    void startsWithoutAServer()
    {
        OnboardingFixture f;
        QVERIFY(f.cubit.state().is<AuthenticatedNoServer>());
    }

    // Skipping is a purely local step: it changes the state, stores the flag and navigates, with
    // no request to the cloud.
    void skippingMarksTheAccountConnectedAndGoesHome()
    {
        OnboardingFixture f;
        OnboardingController page(f.cubit, f.navigator);
        await(page.skipSetup());
        QVERIFY(f.connected());
        QCOMPARE(f.navigator.requests, QStringList{"go /home"});
        QVERIFY(f.cloud.requests().isEmpty());
    }

    void aServerCodeIsRequiredButSentNowhere()
    {
        OnboardingFixture f;
        ServerCodeEntryController page(f.cubit, f.navigator);
        // Three blanks are not an empty string, so the error shows that the code is judged without
        // its surrounding blanks.
        page.code()->setText("   ");
        await(page.submitCode());
        QCOMPARE(page.code()->error(), en().pleaseEnterCode());
        QVERIFY(f.cubit.state().is<AuthenticatedNoServer>());
        QVERIFY(f.navigator.requests.isEmpty());

        // The same page is used again, which also shows that an accepted code clears the earlier
        // error.
        page.code()->setText("AB-123");
        await(page.submitCode());
        QCOMPARE(page.code()->error(), QString());
        QVERIFY(f.connected());
        QCOMPARE(f.navigator.requests, QStringList{"go /home"});
        QVERIFY(f.cloud.requests().isEmpty());
        QVERIFY(!f.store.keys().join(' ').contains("AB-123"));
    }

    // The last two columns hold the expected messages, and an empty one means that the value is
    // accepted. Each row checks both rules, so a bad address must not raise a problem for the
    // name.
    void playlistFormRules_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("nameProblem");
        QTest::addColumn<QString>("urlProblem");
        QTest::newRow("both empty") << ""
                                    << "" << en().fieldRequired() << en().fieldRequired();
        QTest::newRow("blanks only") << "  "
                                     << "  " << en().fieldRequired() << en().fieldRequired();
        // Blanks around the address are ignored before its start is checked, so this row passes.
        QTest::newRow("leading blank before http") << "Home"
                                                   << " http://panel.example:8080"
                                                   << ""
                                                   << "";
        QTest::newRow("https") << "Home"
                               << "https://panel.example"
                               << ""
                               << "";
        QTest::newRow("scheme in capitals") << "Home"
                                            << "HTTP://panel.example"
                                            << "" << en().mustStartWithHttp();
        QTest::newRow("no scheme") << "Home"
                                   << "panel.example"
                                   << "" << en().mustStartWithHttp();
        QTest::newRow("header smuggled into the address") << "Home"
                                                          << "http://a\r\nX-Injected: 1"
                                                          << "" << en().textHasControlCharacters();
        // Nothing stands between the second and third slash, so the scheme is right but the host
        // is empty.
        QTest::newRow("no host") << "Home"
                                 << "http:///etc/passwd"
                                 << "" << en().addressNeedsHost();
        // QStringLiteral takes its length from the literal and so keeps the trailing NUL, where a
        // conversion from a plain C string would stop at it.
        QTest::newRow("name with escape and NUL")
            << QStringLiteral("Ho\u001bme\u0000") << "https://panel.example" << en().textHasControlCharacters() << "";
        QTest::newRow("name of 101") << QString(101, 'n') << "https://panel.example" << en().nameTooLong() << "";
    }
    void playlistFormRules()
    {
        QFETCH(QString, name);
        QFETCH(QString, url);
        QFETCH(QString, nameProblem);
        QFETCH(QString, urlProblem);
        // The rules return an optional message. No message becomes an empty string here, to match
        // the empty cells of the table.
        QCOMPARE(OnboardingFormRules::playlistName(name, en()).value_or(QString()), nameProblem);
        QCOMPARE(OnboardingFormRules::playlistUrl(url, en()).value_or(QString()), urlProblem);
    }

    // No QML engine runs here, so the test calls componentComplete itself. The second call must
    // leave a name the viewer has typed alone.
    void theNameStartsAsTheDefaultOnce()
    {
        OnboardingFixture f;
        ServerUrlEntryController page(f.cubit, f.playlistsCubit, f.navigator);
        page.componentComplete();
        QCOMPARE(page.name()->text(), en().firstPlaylistNameDefault());
        page.name()->setText("Mine");
        page.componentComplete();
        QCOMPARE(page.name()->text(), "Mine");
    }

    void aManualUrlCreatesAndActivatesThePlaylist_data()
    {
        QTest::addColumn<bool>("m3u");
        QTest::addColumn<QJsonObject>("sent");
        // Name and address are sent without their outer blanks, but the credentials go out exactly
        // as typed: " Home " becomes "Home" while the username stays two blanks.
        QTest::newRow("Xtream with credentials")
            << false
            << QJsonObject{{"name", "Home"}, {"sourceType", "xtream"}, {"serverUrl", "http://panel.example:8080"},
                   {"username", "  "}, {"password", "pw"}, {"activate", true}};
        // The whole JSON object is compared, so a username or password key would fail this row
        // even with an empty value.
        QTest::newRow("M3U drops the typed credentials")
            << true
            << QJsonObject{{"name", "Home"}, {"sourceType", "m3u"}, {"serverUrl", "http://panel.example:8080"},
                   {"activate", true}};
    }
    void aManualUrlCreatesAndActivatesThePlaylist()
    {
        QFETCH(bool, m3u);
        QFETCH(QJsonObject, sent);
        OnboardingFixture f;
        ServerUrlEntryController page(f.cubit, f.playlistsCubit, f.navigator);
        page.name()->setText(" Home ");
        page.url()->setText(" http://panel.example:8080 ");
        page.username()->setText("  ");
        page.password()->setText("pw");
        // Chosen after the credentials are typed, so the M3U row starts from a form that really
        // holds some.
        page.setM3uSelected(m3u);
        page.submit();
        // The flag is set before submit returns, while the answer can arrive only once the event
        // loop runs.
        QVERIFY(page.submitting());
        // Going home comes last in the flow, so once it is seen the checks below need no waiting.
        QTRY_COMPARE(f.navigator.requests, QStringList{"go /home"});
        QCOMPARE(f.cloud.requestsTo("POST", "/playlists").first().json().object(), sent);
        QVERIFY(f.connected());
        QCOMPARE(f.playlistsCloud.playlists.size(), 1);
        QVERIFY(f.playlistsCloud.playlists.first().toObject().value("isActive").toBool());
    }

    void aRefusedPlaylistKeepsTheFormAndShowsTheResolvedMessage()
    {
        OnboardingFixture f;
        // Set after the fixture is built, so that this refusal answers in place of the playlist
        // cloud's normal reply.
        f.cloud.on("POST", "/playlists", FakeResponse::json(QJsonObject{{"message", "Request failed"}}, 400));
        ServerUrlEntryController page(f.cubit, f.playlistsCubit, f.navigator);
        QSignalSpy failures(&page, &ServerUrlEntryController::failed);
        page.name()->setText("Home");
        page.url()->setText("http://panel.example");
        // Awaits the creation itself instead of calling submit, so the failure has been fully
        // handled when the checks begin.
        await(page.createPlaylist());
        QCOMPARE(failures.count(), 1);
        QCOMPARE(failures.first().first().toString(), en().resolveAnyUserMessage("Request failed"));
        QVERIFY(!page.submitting());
        QCOMPARE(page.url()->text(), "http://panel.example");
        QVERIFY(f.navigator.requests.isEmpty());
        QVERIFY(f.cubit.state().is<AuthenticatedNoServer>());
    }

    // The page finishes the setup after the playlist is created. If it is gone by then, the cubit
    // still completes its own work but the account must not be marked connected.
    void aPageClosedWhileCreatingLeavesTheSetupUnfinished()
    {
        OnboardingFixture f;
        f.cloud.hold("POST", "/playlists");
        // Held by a plain pointer because the test deletes it in the middle of the request.
        auto* page = new ServerUrlEntryController(f.cubit, f.playlistsCubit, f.navigator);
        page->name()->setText("Home");
        page->url()->setText("http://panel.example");
        page->submit();
        // The request must have reached the cloud before the page goes, or the test would not
        // cover a creation under way.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        delete page;
        f.cloud.answerAllHeld(FakeResponse::json(PlaylistsCloud::record("p1", "m3u", true), 201));
        // Waits until the cubit has handled the answer. Without this the last check could pass
        // simply because nothing had happened yet.
        QVERIFY(waitUntil([&] { return !f.playlistsCubit.state().mutating; }));
        QVERIFY(f.cubit.state().is<AuthenticatedNoServer>());
    }
};

// The controllers need an event loop but no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(OnboardingPagesTest)
#include "tst_onboarding_pages.moc"

/*
 * Drives the AuthCubit over a fake cloud and a fake store, and checks both the states it publishes
 * and the order in which it announces things. Each test builds a fixture, sets the cloud's
 * replies, awaits an operation, and then compares the recorded timeline with the expected one.
 * Because the recorder reads the store at the moment of an announcement, the timeline also proves
 * what had been written or cleared by then. Tests that need a later starting point get there
 * through sign-in and profile choice, then clear the recording. The last ones cover closing the
 * holder, using it from QML and destroying it while a request is running.
 */
#include "auth_fixture.h"
#include "auth_state_printing.h"
#include "core/content/cloud_content_sync_service.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "support/await.h"
#include "support/qml_text.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// The account code with the state holder on top, recording every delivered state and
// every announcement in one timeline.
struct CubitFixture : AuthFixture {
    // Built after the AuthFixture base, whose auth it uses, and destroyed before it.
    AuthCubit cubit{auth};
    QList<AuthState> states;
    QStringList events;

    // With the default bound of an hour no ordinary test runs into the keychain timeout. The
    // keychain tests pass 50 ms to reach it quickly.
    explicit CubitFixture(std::chrono::milliseconds keychainBound = std::chrono::hours(1))
        : AuthFixture(keychainBound)
    {
        // The lambdas run directly inside the signal, so state and store are read exactly as they
        // are when the holder speaks.
        QObject::connect(&cubit, &AuthCubit::stateChanged, [this] {
            states.append(cubit.state());
            events.append(authStateKindName(cubit.state().kind()));
        });
        QObject::connect(&cubit, &AuthCubit::profileSelectionChanged, [this] {
            events.append(
                QStringLiteral("profileSelectionChanged(%1)").arg(store.value(keys::profileId).value_or("-")));
        });
        QObject::connect(&cubit, &AuthCubit::signedOut, [this] {
            events.append(
                QStringLiteral("signedOut(%1)").arg(store.contains(keys::accessToken) ? "stored" : "cleared"));
        });
        QObject::connect(&cubit, &AuthCubit::signedIn, [this](bool otherAccount) {
            events.append(QStringLiteral("signedIn(%1)").arg(otherAccount ? "other" : "same"));
        });
    }

    // Reaches a state through the holder's own operations.
    void signIn(const QString& userId = QStringLiteral("user-1"))
    {
        cloud.on("POST", "/auth/login", FakeResponse::json(signInReply("a", "r", userId)));
        await(cubit.loginAsync(QStringLiteral("viewer@example.com"), QStringLiteral("pw")));
    }
    // The playlists decide where this leads: an empty array ends in AuthenticatedNoServer, one
    // playlist in Authenticated.
    void choose(const QJsonArray& playlists)
    {
        cloud.on("GET", "/playlists", FakeResponse::json(playlists));
        await(cubit.selectProfileAsync(QStringLiteral("profile-1"), QStringLiteral("Dana"), false));
    }
    // Forgets only what was recorded. The holder's state, the store and the cloud's request log
    // stay as they are.
    void reset()
    {
        states.clear();
        events.clear();
    }
};

} // namespace

class AuthCubitTest : public QObject {
    Q_OBJECT

private slots:
    void startsInTheInitialState()
    {
        CubitFixture f;
        QCOMPARE(f.cubit.state(), AuthState(AuthInitial{}));
    }

    // The keychain's unlock prompt is open at start-up: the viewer is told within the
    // bound, and once the keychain answers the stored session is read and resumed.
    void anUnreadableSessionIsReadAgainWhenTheKeychainAnswers()
    {
        CubitFixture f(std::chrono::milliseconds(50));
        f.storeSession();
        f.cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));
        // The store stays silent past the 50 ms bound. The check then ends with SessionUnreadable
        // and not with Unauthenticated, since nobody knows yet whether a session exists.
        f.store.holdAnswers();

        await(f.cubit.checkAuthStatusAsync(), std::chrono::seconds(10));
        QCOMPARE(f.events, (QStringList{"AuthLoading", "SessionUnreadable"}));

        // The test calls nothing on the holder here: the late answer by itself starts the second
        // reading, seen as the second AuthLoading.
        f.store.releaseAnswers();
        QTRY_COMPARE(f.cubit.state().kind(), AuthStateKind::Authenticated);
        QCOMPARE(f.events, (QStringList{"AuthLoading", "SessionUnreadable", "AuthLoading", "Authenticated"}));
    }

    // Without a keychain at all nothing would ever answer: the viewer's "Try again" is
    // the only new reading.
    void aFailingKeychainIsReadAgainOnlyWhenAsked()
    {
        CubitFixture f(std::chrono::milliseconds(50));
        f.storeSession();
        f.cloud.on("POST", "/auth/refresh", FakeResponse::json(signInReply("access-2", "refresh-2")));
        f.store.failWith(QStringLiteral("Cannot autolaunch D-Bus without X11 $DISPLAY"));

        await(f.cubit.checkAuthStatusAsync(), std::chrono::seconds(10));
        // Gives a retry that started by itself time to show up in the timeline before it is
        // compared.
        QTest::qWait(20);
        QCOMPARE(f.events, (QStringList{"AuthLoading", "SessionUnreadable"}));

        // Lets the store answer again. The session was never discarded, so the next check resumes
        // it.
        f.store.failWith(std::nullopt);
        await(f.cubit.checkAuthStatusAsync(), std::chrono::seconds(10));
        QCOMPARE(f.cubit.state().kind(), AuthStateKind::Authenticated);
    }

    // All four ways in have to give the same timeline, so the rows differ only in the operation
    // they call.
    void everySignInEndsWithoutAProfile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("sign-in") << "login";
        QTest::newRow("registration") << "register";
        QTest::newRow("impersonation") << "impersonation";
        QTest::newRow("pairing hand-over") << "pairing";
    }
    void everySignInEndsWithoutAProfile()
    {
        QFETCH(QString, kind);
        CubitFixture f;
        f.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));
        f.cloud.on("POST", "/auth/register", FakeResponse::json(signInReply(), 201));
        f.cloud.on("POST", "/auth/exchange-impersonation", FakeResponse::json(signInReply()));
        f.store.set(keys::profileId, "stale-profile"); // a profile id left over never skips the picker

        if (kind == "login") {
            await(f.cubit.loginAsync("viewer@example.com", "pw"));
        } else if (kind == "register") {
            await(f.cubit.registerAccountAsync("viewer@example.com", "pw", "pw"));
        } else if (kind == "impersonation") {
            await(f.cubit.exchangeImpersonationAsync("code"));
        } else {
            // Pairing hands over a finished session, so no reply needs to be registered for it.
            await(f.cubit.applyPairedSessionAsync(signInReply()));
        }

        // The account is announced before the state, so listeners can drop the previous account's
        // data before a page reacts. It counts as "other" because this holder has served nobody
        // yet.
        QCOMPARE(f.events, QStringList({"AuthLoading", "signedIn(other)", "AuthenticatedNoProfile"}));
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
    }

    void publishesTheRepositoryAnswerAfterLoading_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<AuthState>("state");
        QTest::newRow("refused sign-in") << "login" << AuthState(AuthError{"Invalid email or password"});
        QTest::newRow("forgot password") << "forgot" << AuthState(PasswordResetEmailSent{});
        QTest::newRow("reset password") << "reset" << AuthState(PasswordResetSuccess{});
        QTest::newRow("start-up, nothing stored") << "check" << AuthState(Unauthenticated{});
    }
    void publishesTheRepositoryAnswerAfterLoading()
    {
        QFETCH(QString, operation);
        QFETCH(AuthState, state);
        CubitFixture f;
        // The body is empty JSON, so the text expected for the refused sign-in cannot come from
        // the cloud. It is chosen by the 401.
        f.cloud.on("POST", "/auth/login", FakeResponse::json(QByteArray("{}"), 401));
        f.cloud.on("POST", "/auth/forgot-password", FakeResponse::empty(200));
        f.cloud.on("POST", "/auth/reset-password", FakeResponse::empty(200));

        if (operation == "login") {
            await(f.cubit.loginAsync("a@b.c", "wrong"));
        } else if (operation == "forgot") {
            await(f.cubit.forgotPasswordAsync("a@b.c"));
        } else if (operation == "reset") {
            await(f.cubit.resetPasswordAsync("newpass1", "tok"));
        } else {
            await(f.cubit.checkAuthStatusAsync());
        }

        // Compares the whole list, which also rules out extra states between the loading and the
        // answer.
        QCOMPARE(f.states, QList<AuthState>({AuthLoading{}, state}));
    }

    // Two sign-ins overlap, and each would publish AuthLoading and then the same result. Equal
    // states in a row are delivered once, so four become two.
    void aSecondLoadingIsNotDelivered()
    {
        CubitFixture f;
        f.cloud.hold("POST", "/auth/login");
        auto first = f.cubit.loginAsync("viewer@example.com", "pw");
        auto second = f.cubit.loginAsync("viewer@example.com", "pw");
        // Both requests are sent: the holder does not refuse a second call. Blocking a double
        // submit is left to the form.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 2; }));
        f.cloud.answerAllHeld(FakeResponse::json(signInReply()));
        await(std::move(first));
        await(std::move(second));

        QCOMPARE(f.states, QList<AuthState>({AuthLoading{}, AuthenticatedNoProfile{"user-1", "viewer@example.com"}}));
    }

    void choosingAProfileAsksTheCloudForPlaylists()
    {
        CubitFixture f;
        f.signIn();
        f.reset();

        f.choose(QJsonArray());

        // The profile is stored and announced before the playlists settle the state, so listeners
        // already address profile-1 by then.
        QCOMPARE(f.events, QStringList({"profileSelectionChanged(profile-1)", "AuthenticatedNoServer"}));
        QCOMPARE(
            f.cubit.state(), AuthState(AuthenticatedNoServer{"user-1", "viewer@example.com", "profile-1", "Dana"}));
        QCOMPARE(f.store.value(keys::profileName), "Dana");
        // The store holds text, so the kids flag is compared as a word and not as a bool.
        QCOMPARE(f.store.value(keys::profileIsKids), "false");

        // Onboarding done: the flag is written and the viewer is fully signed in, without tokens in the state.
        await(f.cubit.setServerConnectedAsync());
        QCOMPARE(f.cubit.state(), AuthState(Authenticated{"user-1", "viewer@example.com", {}, {}}));
        QCOMPARE(f.store.value(keys::serverConnected), "true");
    }

    void choosingAProfileOfAnAccountWithPlaylistsSignsFullyIn()
    {
        CubitFixture f;
        f.store.set(keys::serverConnected, "true"); // not consulted: the cloud is asked on every choice
        f.signIn();

        f.choose(QJsonArray{playlistJson("pl-1", true)});

        QCOMPARE(f.cubit.state(), AuthState(Authenticated{"user-1", "viewer@example.com", {}, {}}));
        // One request per choice, made although the stored flag already says that a server is
        // connected.
        QCOMPARE(f.cloud.count("GET", "/playlists"), 1);
        // The active playlist comes out of the same answer, without a further request.
        QCOMPARE(f.store.value(keys::activePlaylistId), "pl-1");
    }

    // Each row runs an operation in a state it is not meant for. The store must still change and a
    // profile change must still be announced, but the state has to stay as it was.
    void profileOperationsOutsideTheirStatesOnlyStore_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("choose while signed out") << "select"
                                                 << "signed out" << QStringList{"profileSelectionChanged(p-2)"};
        QTest::newRow("choose while signed in") << "select"
                                                << "signed in" << QStringList{"profileSelectionChanged(p-2)"};
        QTest::newRow("server flag while signed in") << "server"
                                                     << "signed in" << QStringList{};
        QTest::newRow("server flag while signed out") << "server"
                                                      << "signed out" << QStringList{};
        QTest::newRow("switch without a profile") << "switch"
                                                  << "no profile" << QStringList{"profileSelectionChanged(-)"};
        QTest::newRow("switch while signed out") << "switch"
                                                 << "signed out" << QStringList{"profileSelectionChanged(-)"};
    }
    void profileOperationsOutsideTheirStatesOnlyStore()
    {
        QFETCH(QString, operation);
        QFETCH(QString, from);
        CubitFixture f;
        // An account with a playlist would become Authenticated if the cloud were asked, so a
        // wrong request could not go unnoticed.
        f.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{playlistJson("pl-1", true)}));
        f.cloud.on("POST", "/auth/logout", FakeResponse::empty(204));
        f.signIn();
        // "no profile" needs no branch, because signing in already ends there.
        if (from == "signed in") {
            f.choose(QJsonArray{playlistJson("pl-1", true)});
        } else if (from == "signed out") {
            await(f.cubit.logoutAsync());
        }
        const AuthState before = f.cubit.state();
        f.reset();
        // The setup may have asked for playlists itself, and that request must not count in the
        // check at the end.
        f.cloud.clearRequests();

        if (operation == "select") {
            await(f.cubit.selectProfileAsync("p-2", "Other", true));
            QCOMPARE(f.store.value(keys::profileId), "p-2");
        } else if (operation == "server") {
            await(f.cubit.setServerConnectedAsync());
            QCOMPARE(f.store.value(keys::serverConnected), "true");
        } else {
            // Written by hand, since these starting points have no profile id and its removal
            // could not be seen otherwise.
            f.store.set(keys::profileId, "p-1");
            await(f.cubit.switchProfileAsync());
            QVERIFY(!f.store.contains(keys::profileId));
        }

        QTEST(f.events, "events");
        QCOMPARE(f.cubit.state(), before);
        QCOMPARE(f.cloud.count("GET", "/playlists"), 0);
    }

    void switchingProfileReturnsToThePicker_data()
    {
        QTest::addColumn<bool>("connected");
        QTest::newRow("fully signed in") << true;
        QTest::newRow("without a server") << false;
    }
    // Switching must lead to the same picker from both states that have a profile, with or without
    // a server.
    void switchingProfileReturnsToThePicker()
    {
        QFETCH(bool, connected);
        CubitFixture f;
        f.signIn();
        f.choose(connected ? QJsonArray{playlistJson("pl-1", true)} : QJsonArray());
        f.reset();

        await(f.cubit.switchProfileAsync());

        // The choice is gone from the store before anyone hears of it.
        QCOMPARE(f.events, QStringList({"profileSelectionChanged(-)", "AuthenticatedNoProfile"}));
        // The user id and email survive the switch, so the viewer picks a profile without signing
        // in again.
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));
        // The kids flag is kept as "false" and not removed like the profile id.
        QCOMPARE(f.store.value(keys::profileIsKids), "false");

        // The next choice addresses the new profile.
        f.choose(QJsonArray());
        // Skips the two events of the switch itself, which were compared above.
        QCOMPARE(f.events.mid(2), QStringList({"profileSelectionChanged(profile-1)", "AuthenticatedNoServer"}));
    }

    // Wired as the service graph wires it: the sync service follows every profile change.
    void theSyncServiceAddressesTheProfileChosenLast()
    {
        CubitFixture f;
        CloudContentSyncService sync(f.client, f.storage);
        // Without this connection nothing would tell the service that the profile it remembers is
        // out of date.
        QObject::connect(
            &f.cubit, &AuthCubit::profileSelectionChanged, &sync, &CloudContentSyncService::invalidateProfileCache);
        f.cloud.on("GET", "/profiles/*/favorites", FakeResponse::json(QJsonArray()));
        f.signIn();
        f.choose(QJsonArray{playlistJson("pl-1", true)});
        await(sync.getWatchlist());

        await(f.cubit.switchProfileAsync());
        // The space in the id shows that it is encoded as %20 when it becomes part of a path.
        await(f.cubit.selectProfileAsync("profile 2", "Sam", true));
        await(sync.getWatchlist());

        QStringList favoritesPaths;
        for (const RecordedRequest& request : f.cloud.requests()) {
            // Other requests, such as those for signing in and for playlists, share the log, so
            // only the favorites are picked out.
            if (request.path.endsWith("/favorites")) {
                favoritesPaths.append(request.path);
            }
        }
        QCOMPARE(favoritesPaths,
            QStringList({"/api/v1/profiles/profile-1/favorites", "/api/v1/profiles/profile%202/favorites"}));
    }

    void signingOutWorksEvenWhenTheCloudIsUnreachable()
    {
        CubitFixture f;
        f.signIn();
        f.choose(QJsonArray{playlistJson("pl-1", true)});
        f.cloud.on("POST", "/auth/logout", FakeResponse::drop());
        f.reset();

        await(f.cubit.logoutAsync());

        // The dropped connection adds nothing to the timeline: clearing the store does not depend
        // on the cloud's answer.
        QCOMPARE(f.events, QStringList({"AuthLoading", "signedOut(cleared)", "Unauthenticated"}));
        QCOMPARE(f.storedSessionKeys(), QStringList());
    }

    // Another account signing in must not find the previous one's data.
    void signInTellsWhetherItIsAnotherAccount()
    {
        CubitFixture f;
        f.cloud.on("POST", "/auth/reset-password", FakeResponse::empty(200));
        f.cloud.on("POST", "/auth/logout", FakeResponse::empty(204));

        f.signIn("user-1");
        f.signIn("user-1"); // the same account again, without signing out
        await(f.cubit.resetPasswordAsync("newpass1", "tok")); // clears the stored sign-in without a sign-out
        f.signIn("user-2");
        await(f.cubit.logoutAsync());
        f.signIn("user-2");

        // Keeps only signedIn and signedOut. The match is case-sensitive and no state name
        // contains the word.
        QStringList announcements = f.events.filter("signed");
        QCOMPARE(announcements,
            QStringList(
                {"signedIn(other)", "signedIn(same)", "signedIn(other)", "signedOut(cleared)", "signedIn(other)"}));
    }

    void aResumedSessionCountsAsTheServedAccount()
    {
        CubitFixture f;
        f.storeSession(false);
        // The cloud is down and does not refuse the session, so the viewer goes on with the stored
        // one.
        f.cloud.on("POST", "/auth/refresh", FakeResponse::empty(503));
        await(f.cubit.checkAuthStatusAsync());
        QCOMPARE(f.cubit.state(), AuthState(AuthenticatedNoProfile{"user-1", "viewer@example.com"}));

        f.signIn("user-1");
        // Resuming announces no sign-in, yet it sets the served account, so the later sign-in of
        // user-1 must not make listeners discard that user's data.
        QCOMPARE(f.events.filter("signedIn"), QStringList({"signedIn(same)"}));
    }

    // The REST client signs the viewer out when the cloud refuses a token refresh.
    void aRefusedRefreshSignsOutThroughTheHolder()
    {
        CubitFixture f;
        f.signIn();
        f.choose(QJsonArray{playlistJson("pl-1", true)});
        // These two hooks close the circle: a 401 makes the client ask for a refresh, the refusal
        // of that refresh makes it call the sign-out, and the holder clears the store and
        // publishes the result.
        f.client.setOnRefreshToken([&f] { return f.auth.refreshTokenOutcome(); });
        f.client.setOnLogout([&f] { f.cubit.logout(); });
        f.cloud.on("GET", "/profiles", FakeResponse::json(QByteArray(R"({"message": "expired"})"), 401));
        f.cloud.on(
            "POST", "/auth/refresh", FakeResponse::json(QByteArray(R"({"errorCode": "REFRESH_TOKEN_INVALID"})"), 401));
        f.reset();

        try {
            await(f.client.get("/profiles"));
            QFAIL("the request should fail with its 401");
        } catch (const ApiError& error) {
            // The caller still gets the error of its own request and not the one of the failed
            // refresh.
            QCOMPARE(error.statusCode(), 401);
        }

        // The hook starts the sign-out without awaiting it, so it may still be running when the
        // request has already failed.
        QVERIFY(waitUntil([&] { return f.cubit.state() == AuthState(Unauthenticated{}); }));
        QCOMPARE(f.events, QStringList({"AuthLoading", "signedOut(cleared)", "Unauthenticated"}));
        // The installation id belongs to the device and not to the account, so signing out leaves
        // it in place.
        QCOMPARE(f.store.value(keys::installationId).has_value(), true);
    }

    void nothingIsPublishedAfterClose()
    {
        CubitFixture f;
        f.cloud.hold("POST", "/auth/login");
        auto pending = f.cubit.loginAsync("viewer@example.com", "pw");
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        // Closed while the sign-in waits for its answer, so the result arrives at a holder that
        // must stay silent.
        f.cubit.close();
        f.cloud.answerAllHeld(FakeResponse::json(signInReply()));
        await(std::move(pending));

        await(f.cubit.logoutAsync()); // a late sign-out from the REST client does nothing
        // AuthLoading was delivered before the close. Neither the sign-in's result nor the later
        // sign-out adds a state.
        QCOMPARE(f.states, QList<AuthState>({AuthLoading{}}));
        QCOMPARE(f.events.filter("signed"), QStringList());
    }

    // A view starts operations on the singleton and compares state kinds by name.
    void viewsDriveTheHolderThroughTheSingleton()
    {
        CubitFixture f;
        f.cloud.on("POST", "/auth/login", FakeResponse::json(signInReply("a", "r", "user-1")));
        // Registered before the engine exists, so the QML below finds this holder and not another
        // instance.
        QmlSingletonInstance<AuthCubit>::set(&f.cubit);
        AppQmlEngine engine;
        const std::unique_ptr<QObject> view = createFromQml(engine,
            "import QtQml\nimport Tavrin\nQtObject {\n"
            "    property bool choosing: AuthCubit.state.kind === AuthStateKind.AuthenticatedNoProfile\n"
            "    property bool noServer: AuthCubit.state.kind === AuthStateKind.AuthenticatedNoServer\n"
            "    property string userId: AuthCubit.state.userId\n"
            "    function signIn() { AuthCubit.login(\"viewer@example.com\", \"pw\") }\n"
            "    function choose() { AuthCubit.selectProfile(\"profile-1\", \"Dana\", false) }\n}");
        QVERIFY(view);
        // Checked before signing in, so the later true proves that the binding followed the state
        // change.
        QVERIFY(!view->property("choosing").toBool());

        QMetaObject::invokeMethod(view.get(), "signIn");
        QTRY_VERIFY(view->property("choosing").toBool());
        QCOMPARE(view->property("userId").toString(), "user-1");

        f.cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray()));
        QMetaObject::invokeMethod(view.get(), "choose");
        // The QML functions return at once and hand back no task, so the bound properties are the
        // only sign that the operation is done.
        QTRY_VERIFY(view->property("noServer").toBool());
        QVERIFY(f.cloud.requests().last().path.endsWith("/playlists"));
        // Taken back before the fixture goes, or the singleton would point to a destroyed holder
        // in whatever runs next.
        QmlSingletonInstance<AuthCubit>::set(nullptr);
    }

    void anOperationOutlivingItsHolderEndsQuietly()
    {
        AuthFixture f;
        auto cubit = std::make_unique<AuthCubit>(f.auth);
        f.cloud.hold("POST", "/auth/login");
        auto pending = cubit->loginAsync("viewer@example.com", "pw");
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        // Destroys the holder and does not merely close it. The waiting operation must then finish
        // without touching it.
        cubit.reset();
        f.cloud.answerAllHeld(FakeResponse::json(signInReply()));
        await(std::move(pending));
        // The sign-in itself still completes: the account code below the holder stores the
        // session, only nobody is told.
        QCOMPARE(f.store.value(keys::userId), "user-1");
    }
};

// Nothing here opens a window. Even the QML view is a plain QtObject, so the core application is
// enough.
QTEST_GUILESS_MAIN(AuthCubitTest)
#include "tst_auth_cubit.moc"

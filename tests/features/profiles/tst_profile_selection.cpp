/*
 * Drives the profile selection page's C++ objects against a fake cloud, from loading the list
 * through PIN checks to choosing and deleting profiles. A test scripts the cloud's replies by
 * method and path, acts on the selection cubit or the card controller, then lets events run until
 * the expected state appears. Results are read from the published statuses, the prompt, the stored
 * keys, the account state and the router's location. Replies have to be scripted before the action
 * that requests them, and the list has to be loaded before a card is chosen or deleted.
 */
#include "app/shell/app_routes.h"
#include "core/l10n/app_localizations.h"
#include "core/router/app_router.h"
#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "features/auth/auth_fixture.h"
#include "features/auth/presentation/cubit/auth_cubit.h"
#include "features/profiles/data/profiles_repository.h"
#include "features/profiles/presentation/cubit/profile_selection_cubit.h"
#include "features/profiles/presentation/profile_card_controller.h"
#include "features/profiles/presentation/profile_list_model.h"
#include "profile_json.h"
#include "support/await.h"
#include "support/qml_text.h"

#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;

namespace {

using Status = ProfileSelectionStatus::Value;

// Error messages are resolved through this and compared with its own getters, so the tests need
// not spell out translated text.
const AppLocalizations arabic{QLocale(QLocale::Arabic)};

// The selection page's C++ over the fake cloud, with the viewer signed in and no
// profile chosen yet, as after every sign-in.
struct SelectionFixture : AuthFixture {
    ProfilesRepository repository{client};
    AuthCubit auth{AuthFixture::auth};
    ProfileSelectionCubit selection{repository};
    ProfileCardController cards{repository, auth};
    // Wired to the account state as the app wires it: choosing a profile moves on from here.
    AppRouter router{AppRoutes::table(), [this] { return auth.state().kind(); }, [] { return false; }};
    QList<Status> statuses;

    SelectionFixture()
    {
        cloud.on("POST", "/auth/login", FakeResponse::json(signInReply()));
        await(auth.loginAsync(QStringLiteral("viewer@example.com"), QStringLiteral("pw")));
        // Answers the playlist request for tests that go on to a chosen profile. The refused PIN
        // test counts these requests and expects none.
        cloud.on("GET", "/playlists", FakeResponse::json(QJsonArray{playlistJson("pl-1", true)}));
        cards.setSelection(&selection);
        // The router starts after sign-in, so its first location reflects the signed-in account.
        // Later account changes reach it through this connection, which is how choosing a profile
        // leads to /home.
        QObject::connect(&auth, &AuthCubit::stateChanged, &router, &AppRouter::refresh);
        router.start();
        // Each publication adds one entry, repeats included, so tests can check the exact sequence
        // and count of states.
        QObject::connect(
            &selection, &ProfileSelectionCubit::stateChanged, [this] { statuses.append(selection.state().status); });
    }

    void list(const QJsonArray& profiles) { cloud.on("GET", "/profiles", FakeResponse::json(profiles)); }
    // Waiting on the number of publications matters when the list is already Loaded: a check of
    // the status alone would pass before the new load had begun. A normal load publishes twice,
    // Loading and then Loaded. The result is false on a timeout or when the last state is
    // something else, such as Error.
    bool loadedAfter(int publications)
    {
        return waitUntil([&] { return statuses.size() >= publications; }) && selection.state().status == Status::Loaded;
    }
    void loadList(const QJsonArray& profiles)
    {
        list(profiles);
        selection.loadProfiles();
        QVERIFY(loadedAfter(2));
        // Forgets the two publications of this load, so a test sees only what its own action
        // causes.
        statuses.clear();
    }
    QList<QByteArray> verifiedPins(const QString& profileId) const
    {
        QList<QByteArray> pins;
        for (const RecordedRequest& request : cloud.requestsTo("POST", "/profiles/" + profileId + "/verify-pin")) {
            pins.append(request.body);
        }
        return pins;
    }
    // A profile counts as selected once its id has been written to the store.
    bool selected() const { return store.contains(keys::profileId); }
};

QString modelText(const ProfileListModel& model, int row, const QByteArray& role)
{
    // Looks the role up by name, as QML delegates do. An unknown name gives role 0, which is
    // Qt::DisplayRole.
    return model.index(row).data(model.roleNames().key(role)).toString();
}

} // namespace

class ProfileSelectionTest : public QObject {
    Q_OBJECT

private slots:
    void loadsEveryProfileOfTheCloudInOrder()
    {
        SelectionFixture f;
        // The third argument gives the profile a PIN and the fourth marks it as a kids profile.
        // Neither the ids nor the names are in sorted order, so a model that sorted by either
        // would fail.
        f.list({profileJson("p2", "Zed"), profileJson("p1", "Amy", true), profileJson("p3", "Kid", false, true)});

        f.selection.loadProfiles();

        QVERIFY(f.loadedAfter(2));
        QCOMPARE(f.statuses, QList<Status>({Status::Loading, Status::Loaded}));
        QCOMPARE(f.selection.state().profiles.size(), 3);
        const ProfileListModel& model = *f.selection.profiles();
        QCOMPARE(model.rowCount(), 3);
        QCOMPARE(modelText(model, 0, "name"), "Zed");
        QCOMPARE(modelText(model, 1, "profileId"), "p1");
        QCOMPARE(modelText(model, 2, "name"), "Kid");
    }

    void aFailedLoadShowsTheResolvedErrorAndTryAgainRecovers()
    {
        SelectionFixture f;
        f.cloud.on("GET", "/profiles", FakeResponse::json(QByteArray("{}"), 429));

        f.selection.loadProfiles();
        QVERIFY(waitUntil([&] { return f.selection.state().status == Status::Error; }));
        // The state keeps an English message; turning it into the viewer's language is a separate
        // step, checked on the next line.
        QCOMPARE(f.selection.state().message, "Too many requests. Please try again later.");
        QCOMPARE(arabic.resolveProfileError(f.selection.state().message), arabic.authErrorTooManyAttempts());

        f.list({profileJson("p1", "Amy")});
        // Drops the entries of the failed load so that loadedAfter(2) counts only the retry.
        f.statuses.clear();
        f.selection.refreshProfiles();
        QVERIFY(f.loadedAfter(2));
        QCOMPARE(f.statuses, QList<Status>({Status::Loading, Status::Loaded}));
    }

    void aLoadOvertakenByANewerOneIsDropped()
    {
        SelectionFixture f;
        // Held requests stay unanswered until the test releases them, which lets two loads overlap
        // in a known order.
        f.cloud.hold("GET", "/profiles");
        f.selection.loadProfiles();
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        f.selection.refreshProfiles();
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 2; }));

        // The older answer arrives first and is dropped; the page keeps loading.
        f.cloud.answerHeld(0, FakeResponse::json(QJsonArray{profileJson("old", "Older")}));
        // Nothing should happen here, and there is no event to wait for, so a fixed pause gives a
        // wrong update time to show itself.
        QTest::qWait(200);
        QCOMPARE(f.selection.state().status, Status::Loading);

        // Index 0 again: answering the older request took it off the held list, so the newer one
        // is now first.
        f.cloud.answerHeld(0, FakeResponse::json(QJsonArray{profileJson("new", "Newer")}));
        QVERIFY(waitUntil([&] { return f.selection.state().status == Status::Loaded; }));
        QCOMPARE(f.selection.state().profiles.size(), 1);
        QCOMPARE(f.selection.state().profiles.first().id, "new");
    }

    void aLoadOutlivingItsPageEndsQuietly()
    {
        AuthFixture f;
        ProfilesRepository repository{f.client};
        // Kept on the heap so that it can be destroyed in mid-request, while the repository and
        // the cloud live on.
        auto selection = std::make_unique<ProfileSelectionCubit>(repository);
        f.cloud.hold("GET", "/profiles");
        selection->loadProfiles();
        // The request must have reached the cloud before the cubit goes, otherwise there would be
        // no answer left to arrive late.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));
        selection.reset();
        f.cloud.answerAllHeld(FakeResponse::json(QJsonArray{profileJson("p1", "Amy")}));
        QTest::qWait(200); // the answer reaches a holder that is gone
    }

    void aProfileWithoutPinIsSelectedAtOnce()
    {
        SelectionFixture f;
        f.loadList({profileJson("kid", "Kid", false, true), profileJson("p1", "Amy", true)});

        f.cards.choose("kid");

        // Checked straight after choose(), before events run again: a profile without a PIN opens
        // no prompt.
        QVERIFY(!f.cards.prompt().open);
        QVERIFY(waitUntil([&] { return f.auth.state().is<Authenticated>(); }));
        QCOMPARE(f.store.value(keys::profileId), "kid");
        QCOMPARE(f.store.value(keys::profileIsKids), "true");
        QVERIFY(f.verifiedPins("kid").isEmpty());
    }

    // A wrong PIN, a 401, a 404 and a dropped connection all have to end the same way: the prompt
    // stays open with the incorrect-PIN text, nothing is stored and the page does not change.
    void aRefusedPinKeepsThePromptAndSelectsNothing_data()
    {
        QTest::addColumn<FakeResponse>("answer");
        QTest::newRow("wrong PIN") << FakeResponse::json(QJsonObject{{"valid", false}});
        QTest::newRow("wrong PIN, refused with 401") << FakeResponse::json(QByteArray("{}"), 401);
        QTest::newRow("profile gone") << FakeResponse::json(QByteArray("{}"), 404);
        QTest::newRow("cloud out of reach") << FakeResponse::drop();
    }
    void aRefusedPinKeepsThePromptAndSelectsNothing()
    {
        QFETCH(FakeResponse, answer);
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy", true)});
        f.cloud.on("POST", "/profiles/p1/verify-pin", answer);

        f.cards.choose("p1");
        QVERIFY(f.cards.prompt().open);
        QCOMPARE(f.cards.prompt().profileName, "Amy");
        QVERIFY(f.verifiedPins("p1").isEmpty()); // opening the prompt asks nothing

        f.cards.submitPin("1111");
        QVERIFY(waitUntil([&] { return f.cards.prompt().hasError(); }));

        QVERIFY(f.cards.prompt().open);
        QCOMPARE(arabic.resolveProfileError(f.cards.prompt().errorMessage), arabic.incorrectPin());
        QVERIFY(!f.selected());
        // The account must not start moving towards a chosen profile, so not even the playlists
        // may be requested.
        QCOMPARE(f.cloud.count("GET", "/playlists"), 0);
        QVERIFY(f.auth.state().is<AuthenticatedNoProfile>());
        QCOMPARE(f.router.location(), "/profiles");
    }

    void theRightPinSelectsTheProfile()
    {
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy", true)});
        // The reply is worked out from each request's body, so one script refuses "9999" and
        // accepts "0123". The comparison is with a JSON string, so a PIN sent as a number would
        // lose its leading zero and fail.
        f.cloud.on("POST", "/profiles/p1/verify-pin", [](const RecordedRequest& request) {
            const bool right = request.json().object().value("pin") == QJsonValue("0123");
            return FakeResponse::json(QJsonObject{{"valid", right}});
        });
        f.cards.choose("p1");

        f.cards.submitPin("9999");
        // The first check has to finish before the second PIN goes in, so that the error seen
        // belongs to "9999".
        QVERIFY(waitUntil([&] { return f.cards.prompt().hasError(); }));
        f.cards.submitPin("0123");

        // The location is the last link in the chain from accepted PIN through account state to
        // router, so the checks below need no waiting of their own.
        QVERIFY(waitUntil([&] { return f.router.location() == "/home"; }));
        QVERIFY(f.auth.state().is<Authenticated>());
        QVERIFY(!f.cards.prompt().open);
        QCOMPARE(f.store.value(keys::profileId), "p1");
        QCOMPARE(f.store.value(keys::profileName), "Amy");
        QCOMPARE(f.store.value(keys::profileIsKids), "false");
    }

    void aCheckAnsweredAfterCancelSelectsNothing()
    {
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy", true)});
        f.cloud.hold("POST", "/profiles/p1/verify-pin");
        f.cards.choose("p1");
        f.cards.submitPin("0123");
        // Cancelling only after the request has arrived makes sure there is an acceptance on its
        // way that must be ignored.
        QVERIFY(waitUntil([&] { return f.cloud.heldCount() == 1; }));

        f.cards.cancelPin();
        QVERIFY(!f.cards.prompt().open);
        f.cloud.answerAllHeld(FakeResponse::json(QJsonObject{{"valid", true}}));
        QTest::qWait(200); // the late acceptance arrives

        QVERIFY(!f.selected());
        QVERIFY(f.auth.state().is<AuthenticatedNoProfile>());
    }

    void deletingReloadsSilentlyAndReportsTheName()
    {
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy"), profileJson("p2", "Bo")});
        f.cloud.on("DELETE", "/profiles/p2", FakeResponse::empty(204));
        // Replaces the list reply before the deletion, because the reload follows by itself once
        // the cloud has agreed.
        f.list({profileJson("p1", "Amy")});
        QSignalSpy deleted(&f.cards, &ProfileCardController::profileDeleted);

        f.cards.deleteProfile("p2");

        QVERIFY(waitUntil([&] { return deleted.count() == 1; }));
        // The 204 reply has no body and the new list no longer holds p2, so the name must come
        // from the list loaded earlier.
        QCOMPARE(deleted.first().first().toString(), "Bo");
        QCOMPARE(f.statuses, QList<Status>({Status::Loaded})); // the old list stays until the new one is in
        QCOMPARE(f.selection.profiles()->rowCount(), 1);
    }

    void deletingAPinProtectedProfileAsksItsPinFirst()
    {
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy", true), profileJson("p2", "Bo")});
        f.cloud.on("POST", "/profiles/p1/verify-pin", [](const RecordedRequest& request) {
            return FakeResponse::json(QJsonObject{{"valid", request.json().object().value("pin") == "4321"}});
        });
        // An empty 200 has to count as success just as the 204 in the previous test does.
        f.cloud.on("DELETE", "/profiles/p1", FakeResponse::empty(200));
        QSignalSpy deleted(&f.cards, &ProfileCardController::profileDeleted);

        f.cards.deleteProfile("p1");
        QVERIFY(f.cards.prompt().open);
        f.cards.submitPin("1111");
        QVERIFY(waitUntil([&] { return f.cards.prompt().hasError(); }));
        // The refused PIN must stop the deletion before any DELETE request leaves.
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p1"), 0);

        // Set before the right PIN is submitted, since acceptance runs the deletion and the reload
        // without another call.
        f.list({profileJson("p2", "Bo")});
        f.cards.submitPin("4321");
        QVERIFY(waitUntil([&] { return deleted.count() == 1; }));
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p1"), 1);
        QVERIFY(!f.cards.prompt().open);
        QVERIFY(!f.selected()); // a PIN given to delete never selects
    }

    void deletingTheLastProfileShowsTheCloudsRefusal()
    {
        SelectionFixture f;
        f.loadList({profileJson("p1", "Amy")});
        f.cloud.on("DELETE", "/profiles/p1",
            FakeResponse::json(QJsonObject{{"message", "Cannot delete the last profile"}}, 400));
        QSignalSpy failed(&f.cards, &ProfileCardController::deleteFailed);

        f.cards.deleteProfile("p1");

        QVERIFY(waitUntil([&] { return failed.count() == 1; }));
        QCOMPARE(arabic.resolveProfileError(failed.first().first().toString()), arabic.profileErrorCannotDeleteLast());
        // The one request counted is the load made by loadList.
        QCOMPARE(f.cloud.count("GET", "/profiles"), 1); // no reload after a refusal
        QCOMPARE(f.selection.profiles()->rowCount(), 1);
        QVERIFY(f.statuses.isEmpty());
    }

    // Builds the objects from QML, where no constructor arguments can be passed, so they find
    // their services through ServiceOffer. The offers must be in place before the page is created.
    // The same account object is offered under two types, AuthCubit and SessionSteps.
    void pagesCreateTheObjectsOverTheOfferedServices()
    {
        SelectionFixture f;
        f.list({profileJson("p1", "Amy")});
        ServiceOffer<ProfilesRepository>::set(&f.repository);
        ServiceOffer<AuthCubit>::set(&f.auth);
        ServiceOffer<SessionSteps>::set(&f.auth);
        AppQmlEngine engine;
        // The page's own properties carry what QML sees back to C++: the status enums compared by
        // name, the model's count, and the creation form's initial state.
        std::unique_ptr<QObject> page = createFromQml(engine,
            "import QtQml\nimport Tavrin\nQtObject {\n"
            "    id: root\n"
            "    property ProfileSelectionCubit selection: ProfileSelectionCubit {}\n"
            "    property ProfileCardController cards: ProfileCardController { selection: root.selection }\n"
            "    property CreateProfileForm form: CreateProfileForm {}\n"
            "    property bool loaded: selection.state.status === ProfileSelectionStatus.Loaded\n"
            "    property int count: selection.profiles.count\n"
            "    property bool creationIdle: form.cubit.state.status === CreateProfileStatus.Initial\n"
            "    Component.onCompleted: selection.loadProfiles()\n}");
        QVERIFY(page);

        QVERIFY(waitUntil([&] { return page->property("loaded").toBool(); }));
        QCOMPARE(page->property("count").toInt(), 1);
        QVERIFY(page->property("creationIdle").toBool());
        // The page goes first, while the services it was built over are still offered. The offers
        // are then withdrawn because they hold plain pointers into the fixture, which ends with
        // this function.
        page.reset();
        ServiceOffer<ProfilesRepository>::set(nullptr);
        ServiceOffer<AuthCubit>::set(nullptr);
        ServiceOffer<SessionSteps>::set(nullptr);
    }
};

// The QML page above holds only non-visual objects, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(ProfileSelectionTest)
#include "tst_profile_selection.moc"

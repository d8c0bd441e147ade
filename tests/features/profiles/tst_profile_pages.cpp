// The profile selection and creation pages in a window, driven with real pointer and
// key events against the fake cloud: what the viewer sees and what the cloud receives.

#include "core/l10n/app_localizations.h"
#include "features/profiles/presentation/cubit/profile_selection_cubit.h"
#include "profile_pages_fixture.h"

#include <QJsonDocument>
#include <QTest>

using namespace tavrin::test;

namespace {

// Expected texts come from the app's own English strings, so rewording a message does not break a
// test. This fits pages shown in "en", the default language of show().
const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

// Three profiles that differ in what the tests need: Dana is open, Leo has a PIN, Mia is a kids
// profile. The order matters as well, since tests pick menu buttons by position (1 is Leo, 2 is
// Mia) and walk the TV row from left to right.
QJsonArray family()
{
    return QJsonArray{
        profileJson("p1", "Dana Smith", false, false, "avatar_4"),
        profileJson("p2", "Leo", true, false),
        profileJson("p3", "Mia", false, true),
    };
}

// The card (phone and wide, or TV) of the profile with that name.
QQuickItem* card(const ProfilePagesFixture& f, const QString& name)
{
    // Both kinds are tried so that a test need not know its layout. Hidden items are passed over,
    // and the match is on the profile's name because cards of one kind share their item name.
    for (const QString& kind : {QStringLiteral("profileCard"), QStringLiteral("tvProfileCard")}) {
        for (QQuickItem* item : f.shown(kind)) {
            if (item->property("name").toString() == name) {
                return item;
            }
        }
    }
    // Null while the list is still loading, which is why tests poll for a card before they use it.
    return nullptr;
}

// A missing item reads as an empty text, so a comparison can be retried until the item appears.
QString text(QQuickItem* item)
{
    return item ? item->property("text").toString() : QString();
}

// Gives the body if exactly one such request was sent. With none, or with a repeated one, it gives
// an empty object, so comparing with the expected body also checks that the request went out once.
QJsonObject onlyBody(const ProfilePagesFixture& f, const QByteArray& method, const QString& path)
{
    const QList<RecordedRequest> sent = f.cloud.requestsTo(method, path);
    return sent.size() == 1 ? sent.first().json().object() : QJsonObject();
}

} // namespace

// Each test has its own fixture, with its own cloud, keychain and window. The fixture clears the
// recorded requests after signing in, so the counts below start with the page's own traffic. Pages
// load and react asynchronously, hence the QTRY checks before each step that relies on a result.
class ProfilePagesTest : public QObject {
    Q_OBJECT

private slots:
    // Phone and wide layouts share their card items; the TV layout has its own kinds.
    void selectionShowsEveryProfileOfTheCloud_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("cardKind");
        QTest::addColumn<QString>("addCard");
        QTest::newRow("phone") << GalleryTier::Phone << "profileCard"
                               << "addProfileCard";
        QTest::newRow("wide") << GalleryTier::Wide << "profileCard"
                              << "addProfileCard";
        QTest::newRow("tv") << GalleryTier::Tv << "tvProfileCard"
                            << "tvAddProfileCard";
    }
    void selectionShowsEveryProfileOfTheCloud()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(QString, cardKind);
        QFETCH(QString, addCard);
        ProfilePagesFixture f(family());
        QVERIFY(f.show(tier));
        // The list arrives after the window is shown, so the count is polled before the names are
        // read.
        QTRY_COMPARE(f.shown(cardKind).size(), 3);
        QStringList names;
        for (QQuickItem* item : f.shown(cardKind)) {
            names.append(item->property("name").toString());
        }
        // The cards keep the order in which the cloud listed the profiles.
        QCOMPARE(names, QStringList({"Dana Smith", "Leo", "Mia"}));
        QVERIFY(f.visible(addCard));
        // Mia is the one kids profile and Leo the one with a PIN, so one pill and one lock are
        // expected among three cards.
        QCOMPARE(f.shown("kidsPill").size(), 1);
        QCOMPARE(f.shown("profileLockBadge").size(), 1);
        QCOMPARE(f.cloud.count("GET", "/profiles"), 1);
    }

    void aProfileWithoutPinIsSelectedAtOnceAndTheRouterMovesHome()
    {
        ProfilePagesFixture f(family());
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(card(f, "Mia"));
        f.click(card(f, "Mia"));
        QTRY_COMPARE(f.location(), QString("/home"));
        // The choice is also kept in the keychain, by profile id and not by name.
        QCOMPARE(f.store.value("profile_id"), std::optional<QString>("p3"));
        // Without a PIN there is nothing to verify, so no such request may go out.
        QCOMPARE(f.cloud.count("POST", "/profiles/p3/verify-pin"), 0);
    }

    void theKeyboardReachesACardAndEnterChoosesIt()
    {
        ProfilePagesFixture f(family());
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(card(f, "Dana Smith"));
        // How many controls come before the cards is left open; the limit of six ends the loop if
        // the focus never gets there, and the comparison below then reports it.
        for (int presses = 0; presses < 6 && f.focusedName() != QString("profileCard"); ++presses) {
            f.key(Qt::Key_Tab);
        }
        QCOMPARE(f.focusedName(), QString("profileCard"));
        // The cards share one item name, so the name alone does not tell which of them has the
        // focus.
        QVERIFY(card(f, "Dana Smith")->hasActiveFocus());
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.location(), QString("/home"));
        QCOMPARE(f.store.value("profile_id"), std::optional<QString>("p1"));
    }

    void pullingTheGridDownReloadsThroughTheSpinner()
    {
        ProfilePagesFixture f(family());
        QVERIFY(f.show(GalleryTier::Phone));
        QTRY_VERIFY(card(f, "Mia"));
        // Held only after the first load has finished. The reload then stays unanswered, which
        // keeps the spinner up long enough to be seen.
        f.cloud.hold("GET", "/profiles");
        f.settle();
        QQuickItem* grid = f.visible("profileGrid");
        QVERIFY(grid);
        // The drag starts in the middle of the grid, 40 pixels below its top edge.
        QPoint point = grid->mapToScene(QPointF(grid->width() / 2, 40)).toPoint();
        QTest::mousePress(f.window(), Qt::LeftButton, {}, point);
        // Twenty steps of 15 pixels pull the grid down by 300, with 16 ms between them, so the
        // view sees a drag and not one jump.
        for (int step = 0; step < 20; ++step) {
            point.ry() += 15;
            QTest::mouseMove(f.window(), point, 16);
        }
        QTest::mouseRelease(f.window(), Qt::LeftButton, {}, point, 16);
        QTRY_VERIFY(f.visible("pageLoading"));
        // The spinner alone does not prove a reload; the held request does. It also has to be
        // there before it can be answered.
        QTRY_COMPARE(f.cloud.heldCount(), 1);
        f.cloud.answerAllHeld(FakeResponse::json(family()));
        QTRY_VERIFY(card(f, "Mia"));
        QVERIFY(!f.visible("pageLoading"));
    }

    void aWrongPinKeepsThePromptOpenWithItsErrorAndSelectsNothing()
    {
        ProfilePagesFixture f(family());
        // The cloud answers a wrong PIN with an ordinary reply whose "valid" is false, not with an
        // error status.
        f.cloud.on("POST", "/profiles/p2/verify-pin", FakeResponse::json(QJsonObject{{"valid", false}}));
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(card(f, "Leo"));
        f.click(card(f, "Leo"));
        QTRY_VERIFY(f.visible("pinField"));
        QCOMPARE(text(f.visible("pinDialogText")), en().enterPinFor("Leo"));
        // Keys go to whatever has the focus, so typing waits until the prompt's field has taken
        // it.
        QTRY_COMPARE(f.focusedName(), QString("pinFieldInput"));
        f.type("1234");
        f.key(Qt::Key_Return);
        QTRY_COMPARE(text(f.visible("pinFieldError")), en().incorrectPin());
        QCOMPARE(onlyBody(f, "POST", "/profiles/p2/verify-pin"), QJsonObject({{"pin", "1234"}}));
        // The rejected PIN stays in the field, so the viewer can correct it.
        QCOMPARE(text(f.item("pinFieldInput")), QString("1234"));
        QCOMPARE(f.location(), QString("/profiles"));
        // Neither the route nor the keychain may show a choice after a failed check.
        QVERIFY(!f.store.contains("profile_id"));

        // Cancel closes the prompt and still selects nothing.
        f.click(f.visible("pinDialogCancel"));
        QTRY_VERIFY(!f.visible("pinField"));
        QCOMPARE(f.location(), QString("/profiles"));
    }

    void theRightPinSelectsTheProfile()
    {
        ProfilePagesFixture f(family());
        f.cloud.on("POST", "/profiles/p2/verify-pin", FakeResponse::json(QJsonObject{{"valid", true}}));
        QVERIFY(f.show(GalleryTier::Phone));
        QTRY_VERIFY(card(f, "Leo"));
        f.click(card(f, "Leo"));
        QTRY_COMPARE(f.focusedName(), QString("pinFieldInput"));
        f.type("4321");
        // Confirms with the button, where the wrong-PIN test uses Return, so both ways of
        // submitting are covered.
        f.click(f.visible("pinDialogVerify"));
        QTRY_COMPARE(f.location(), QString("/home"));
        // The profile is stored once the PIN has been accepted, under the id that was verified.
        QCOMPARE(f.store.value("profile_id"), std::optional<QString>("p2"));
        QCOMPARE(onlyBody(f, "POST", "/profiles/p2/verify-pin"), QJsonObject({{"pin", "4321"}}));
    }

    void tvArrowsMoveAlongTheRowAndTheKeypadTypesThePin()
    {
        ProfilePagesFixture f(family());
        f.cloud.on("POST", "/profiles/p2/verify-pin", FakeResponse::json(QJsonObject{{"valid", false}}));
        QVERIFY(f.show(GalleryTier::Tv));
        QTRY_VERIFY(card(f, "Dana Smith"));
        // On TV the first card takes the focus by itself; the remote has no pointer to start with.
        QTRY_VERIFY(card(f, "Dana Smith")->hasActiveFocus());
        f.key(Qt::Key_Right);
        QTRY_VERIFY(card(f, "Leo")->hasActiveFocus());
        // Two steps from Leo: first to Mia, then to the add card at the end of the row.
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(f.focusedName(), QString("tvAddProfileCard"));
        f.key(Qt::Key_Down);
        QTRY_COMPARE(f.focusedName(), QString("tvSignOutButton"));
        f.key(Qt::Key_Up);
        // Up leads back into the row, but to which card is left open, so the loop below walks to
        // Leo from wherever the focus lands.
        QTRY_VERIFY(f.focusedName() != QString("tvSignOutButton"));
        // Back to Leo, whose PIN the remote's keypad types.
        while (!card(f, "Leo")->hasActiveFocus()) {
            const QString before = f.focusedName();
            f.key(Qt::Key_Left);
            // An unchanged name can also mean a step from one card to the next, so reaching Leo is
            // checked as well. This works because Mia alone stands between Leo and the add card;
            // with more cards there, a real step between two of them would look like a standstill.
            if (f.focusedName() == before && !card(f, "Leo")->hasActiveFocus()) {
                QFAIL("the focus does not move left along the row");
            }
        }
        f.key(Qt::Key_Return);
        // The keypad opens with the focus on 1, the starting point for the moves below.
        QTRY_COMPARE(f.focusedName(), QString("keypadKey1"));
        // The moves follow a telephone layout: 1, right to 2, down to 5, left to 4, which makes
        // the PIN 1254.
        f.key(Qt::Key_Return); // 1
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Return); // 2
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Return); // 5
        f.key(Qt::Key_Left);
        f.key(Qt::Key_Return); // 4
        // The digits are shown as dots, so this checks how many were typed; which ones they were
        // is checked in the request below.
        QTRY_COMPARE(text(f.visible("keypadText")), QString("••••"));
        // From 4, two rows down and two columns right lead to the submit key in the bottom row.
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Down);
        f.key(Qt::Key_Right);
        f.key(Qt::Key_Right);
        QTRY_COMPARE(f.focusedName(), QString("keypadSubmit"));
        f.key(Qt::Key_Return);
        QTRY_COMPARE(text(f.visible("pinDialogError")), en().incorrectPin());
        QCOMPARE(onlyBody(f, "POST", "/profiles/p2/verify-pin"), QJsonObject({{"pin", "1254"}}));
        QCOMPARE(f.location(), QString("/profiles"));
    }

    void aRenamedProfileKeepsTheFocusedCard()
    {
        ProfilePagesFixture f(family());
        QVERIFY(f.show(GalleryTier::Tv));
        QTRY_VERIFY(card(f, "Dana Smith") && card(f, "Dana Smith")->hasActiveFocus());
        f.key(Qt::Key_Right);
        // The item itself is kept, to be compared after the reload.
        QQuickItem* focused = card(f, "Leo");
        QTRY_VERIFY(focused->hasActiveFocus());

        QJsonArray renamed = family();
        // The id stays "p2" and only the name changes, so the list has to recognise the profile by
        // its id.
        renamed[1] = profileJson("p2", "Leon", true, false);
        f.cloud.on("GET", "/profiles", FakeResponse::json(renamed));
        QQuickItem* page = f.visible("profileSelectionScreen");
        QVERIFY(page);
        // The cubit is fetched from the page so that the reload can be started without a pointer
        // or key event, which could move the focus.
        auto* selection = page->findChild<ProfileSelectionCubit*>();
        QVERIFY(selection);
        selection->loadProfiles(true);
        QTRY_VERIFY(card(f, "Leon"));
        // It must be the same item, not a new card in the same place: a rebuilt card would drop
        // the focus, and a viewer with a remote would lose their position.
        QCOMPARE(card(f, "Leon"), focused);
        QVERIFY(focused->hasActiveFocus());
    }

    void deletingAfterTheConfirmationReloadsWithoutTheSpinner()
    {
        ProfilePagesFixture f(family());
        f.cloud.on("DELETE", "/profiles/p3", FakeResponse::empty(204));
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(card(f, "Mia"));
        // Replaced only after the first load has shown Mia, so the shorter list answers the reload
        // that follows the deletion.
        f.cloud.on("GET", "/profiles", FakeResponse::json(QJsonArray{family()[0], family()[1]}));
        // The third menu button belongs to Mia. If there are fewer buttons, value() gives null,
        // which click() reports as a failure.
        f.click(itemsNamed(f.window(), "profileMenuButton").value(2));
        QTRY_VERIFY(f.visible("profileMenuDelete"));
        QCOMPARE(text(f.visible("profileMenuDelete")), en().deleteProfile());
        f.click(f.visible("profileMenuDelete"));
        // The dialog names the profile, which also shows that the right card's menu was opened.
        QTRY_COMPARE(text(f.visible("confirmDialogTitle")), en().deleteProfileTitle("Mia"));
        f.click(f.visible("dialogConfirm"));
        QTRY_COMPARE(text(f.item("noticeText")), en().profileRemoved("Mia"));
        // The notice can come before the reloaded list, so the card count is polled separately.
        QTRY_COMPARE(f.shown("profileCard").size(), 2);
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p3"), 1);
        QVERIFY(!f.visible("pageLoading"));
    }

    void deletingAProfileWithAPinAsksForItFirstAndNeverSelectsIt()
    {
        ProfilePagesFixture f(family());
        f.cloud.on("POST", "/profiles/p2/verify-pin", FakeResponse::json(QJsonObject{{"valid", true}}));
        f.cloud.on("DELETE", "/profiles/p2", FakeResponse::empty(204));
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(card(f, "Leo"));
        f.click(itemsNamed(f.window(), "profileMenuButton").value(1));
        QTRY_VERIFY(f.visible("profileMenuDelete"));
        f.click(f.visible("profileMenuDelete"));
        QTRY_VERIFY(f.visible("dialogConfirm"));
        f.click(f.visible("dialogConfirm"));
        QTRY_COMPARE(f.focusedName(), QString("pinFieldInput"));
        // With the PIN prompt open, the confirmation alone must not have sent the deletion.
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p2"), 0);
        f.type("2468");
        f.key(Qt::Key_Return);
        // The cloud still lists Leo here, so the deletion is judged by the notice and the requests
        // and not by the cards.
        QTRY_COMPARE(text(f.item("noticeText")), en().profileRemoved("Leo"));
        QCOMPARE(onlyBody(f, "POST", "/profiles/p2/verify-pin"), QJsonObject({{"pin", "2468"}}));
        QCOMPARE(f.cloud.count("DELETE", "/profiles/p2"), 1);
        QCOMPARE(f.location(), QString("/profiles"));
        // The same PIN check also serves for choosing a profile, so the test makes sure that a PIN
        // given for a deletion does not enter the profile.
        QVERIFY(!f.store.contains("profile_id"));
    }

    void aRefusedDeleteShowsTheCloudsMessageAndKeepsTheList()
    {
        // Two profiles are the fewest that still offer deletion, so the refusal comes from the
        // cloud and not from the menu.
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana"), profileJson("p3", "Mia")});
        f.cloud.on("DELETE", "/profiles/p3",
            FakeResponse::json(QJsonObject{{"message", "You must keep at least one profile"}}, 400));
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_COMPARE(f.shown("profileCard").size(), 2);
        f.click(itemsNamed(f.window(), "profileMenuButton").value(1));
        QTRY_VERIFY(f.visible("profileMenuDelete"));
        f.click(f.visible("profileMenuDelete"));
        QTRY_VERIFY(f.visible("dialogConfirm"));
        f.click(f.visible("dialogConfirm"));
        QTRY_COMPARE(text(f.item("noticeText")), QString("You must keep at least one profile"));
        QCOMPARE(f.shown("profileCard").size(), 2);
        // Only the first load is counted: a failed deletion changes nothing, so the list is not
        // fetched again.
        QCOMPARE(f.cloud.count("GET", "/profiles"), 1);
    }

    void theLastProfileCannotBeDeleted()
    {
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana")});
        QVERIFY(f.show(GalleryTier::Phone));
        QTRY_COMPARE(f.shown("profileCard").size(), 1);
        // With a single card there is one menu button, so visible() can find it without an index.
        f.click(f.visible("profileMenuButton"));
        QTRY_VERIFY(f.visible("profileMenuDelete"));
        // The entry stays in the menu but is disabled, and its text gives the reason.
        QCOMPARE(text(f.visible("profileMenuDelete")), en().cannotDeleteLastProfile());
        QVERIFY(!f.visible("profileMenuDelete")->isEnabled());
    }

    void aFailedLoadOffersTryAgain_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::newRow("wide") << GalleryTier::Wide;
        QTest::newRow("tv") << GalleryTier::Tv;
    }
    void aFailedLoadOffersTryAgain()
    {
        QFETCH(GalleryTier, tier);
        ProfilePagesFixture f(family());
        // Replaces the fixture's answer before the page is shown, so the very first load fails.
        f.cloud.on("GET", "/profiles", FakeResponse::json(QJsonObject{{"message", "Service down"}}, 503));
        QVERIFY(f.show(tier));
        QTRY_VERIFY(f.visible("pageError"));
        QCOMPARE(text(f.visible("statusTitle")), en().failedToLoadProfiles());
        QCOMPARE(text(f.visible("statusText")), QString("Service down"));
        // The cloud recovers before the button is used, because the retry asks for the list at
        // once.
        f.cloud.on("GET", "/profiles", FakeResponse::json(family()));
        if (tier == GalleryTier::Tv) {
            // On TV the button has to take the focus by itself, as Return goes to the focused
            // item; in the wide layout it is clicked.
            QTRY_COMPARE(f.focusedName(), QString("statusAction"));
            f.key(Qt::Key_Return);
        } else {
            f.click(f.visible("statusAction"));
        }
        QTRY_VERIFY(card(f, "Leo"));
        QVERIFY(!f.visible("pageError"));
    }

    // The wide layout shows no message for an empty list, just its add card. All three rows must
    // end on the creation page.
    void anEmptyAccountOffersTheFirstProfile_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<bool>("message");
        QTest::newRow("phone") << GalleryTier::Phone << true;
        QTest::newRow("wide: the add card alone") << GalleryTier::Wide << false;
        QTest::newRow("tv") << GalleryTier::Tv << true;
    }
    void anEmptyAccountOffersTheFirstProfile()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(bool, message);
        ProfilePagesFixture f(QJsonArray{});
        QVERIFY(f.show(tier));
        if (message) {
            QTRY_VERIFY(f.visible("pageEmpty"));
            QCOMPARE(text(f.visible("statusTitle")), en().createFirstProfile());
            f.click(f.visible("statusAction"));
        } else {
            QTRY_VERIFY(f.visible("addProfileCard"));
            QVERIFY(!f.visible("pageEmpty"));
            f.click(f.visible("addProfileCard"));
        }
        QTRY_VERIFY(f.visible("createProfileScreen"));
    }

    void creationSendsTheFormAndReloadsTheList()
    {
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana")});
        // The record as the cloud lists it afterwards: it says that there is a PIN, not which one.
        QJsonObject created = profileJson("p9", "Sam", true, true, "avatar_12");
        f.cloud.on("POST", "/profiles", FakeResponse::json(created, 201));
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(f.visible("addProfileCard"));
        f.click(f.visible("addProfileCard"));
        // The name field has the focus as soon as the page opens.
        QTRY_COMPARE(f.focusedName(), QString("profileNameFieldInput"));

        // Saving an empty form shows the first broken rule and sends nothing.
        f.click(f.visible("saveProfileButton"));
        QTRY_COMPARE(text(f.visible("profileNameFieldError")), en().profileNameRequired());
        // The PIN field appears only with protection on. The name is still empty, so the next save
        // has two broken rules to report.
        f.click(f.visible("pinProtectionToggle"));
        QTRY_VERIFY(f.visible("profilePinField"));
        f.click(f.visible("saveProfileButton"));
        QTRY_COMPARE(text(f.visible("profilePinFieldError")), en().pinRequired());
        // Two saves have been tried by now, and neither got past the checks.
        QCOMPARE(f.cloud.count("POST", "/profiles"), 0);

        // The click moves the focus back to the name field, so that the typed keys land there.
        f.click(f.item("profileNameFieldInput"));
        f.type("  Sam ");
        f.click(f.item("profilePinFieldInput"));
        f.type("0042");
        // The choices are numbered from one, so this is the avatar sent as "avatar_12".
        f.click(f.visible("avatarChoice12"));
        f.click(f.visible("kidsToggle"));
        // Must be in place before saving, because the selection page fetches the list again when
        // the creation page closes.
        f.cloud.on("GET", "/profiles", FakeResponse::json(QJsonArray{profileJson("p1", "Dana"), created}));
        f.click(f.visible("saveProfileButton"));
        QTRY_VERIFY(!f.visible("createProfileScreen"));
        // The spaces typed around the name are gone, while the PIN keeps both leading zeros.
        QCOMPARE(onlyBody(f, "POST", "/profiles"),
            QJsonObject({{"name", "Sam"}, {"avatarUrl", "avatar_12"}, {"pin", "0042"}, {"isKids", true}}));
        QTRY_VERIFY(card(f, "Sam"));
        // One load when the page opened and one after the profile was created.
        QCOMPARE(f.cloud.count("GET", "/profiles"), 2);
    }

    void aRefusedCreationShowsTheCloudsMessageAndKeepsTheForm()
    {
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana")});
        f.cloud.on("POST", "/profiles", FakeResponse::json(QJsonObject{{"message", "Name already taken"}}, 422));
        QVERIFY(f.show(GalleryTier::Phone));
        QTRY_VERIFY(f.visible("addProfileCard"));
        f.click(f.visible("addProfileCard"));
        QTRY_COMPARE(f.focusedName(), QString("profileNameFieldInput"));
        f.type("Dana");
        f.key(Qt::Key_Tab);
        f.click(f.visible("saveProfileButton"));
        // A refused creation is shown in a dialog that the viewer has to close, unlike a refused
        // deletion, which shows a notice.
        QTRY_COMPARE(text(f.visible("confirmDialogMessage")), QString("Name already taken"));
        QCOMPARE(text(f.visible("confirmDialogTitle")), en().errorTitle());
        f.click(f.visible("dialogConfirm"));
        QTRY_VERIFY(!f.visible("confirmDialogMessage"));
        QVERIFY(f.visible("createProfileScreen"));
        QCOMPARE(text(f.item("profileNameFieldInput")), QString("Dana"));
        // Save has to be usable again after the refusal; while a request is running the form
        // counts as submitting.
        QVERIFY(f.visible("saveProfileButton")->isEnabled());
    }

    void leavingCreationByEscapeDoesNotReload()
    {
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana")});
        QVERIFY(f.show(GalleryTier::Wide));
        QTRY_VERIFY(f.visible("addProfileCard"));
        f.click(f.visible("addProfileCard"));
        QTRY_VERIFY(f.visible("createProfileScreen"));
        f.key(Qt::Key_Escape);
        QTRY_VERIFY(!f.visible("createProfileScreen"));
        QVERIFY(card(f, "Dana"));
        // Nothing was created, so the list already on screen is still right and no second request
        // is made.
        QCOMPARE(f.cloud.count("GET", "/profiles"), 1);
    }

    void tvCreationIsReachedAndLeftWithTheRemote()
    {
        ProfilePagesFixture f(QJsonArray{profileJson("p1", "Dana")});
        QVERIFY(f.show(GalleryTier::Tv));
        QTRY_VERIFY(card(f, "Dana") && card(f, "Dana")->hasActiveFocus());
        f.key(Qt::Key_Right);
        QTRY_COMPARE(f.focusedName(), QString("tvAddProfileCard"));
        f.key(Qt::Key_Return);
        // The page opens on its back button here and not on the name field as in the other
        // layouts, so the on-screen keyboard does not come up unasked.
        QTRY_COMPARE(f.focusedName(), QString("tvCreateProfileBack"));
        f.key(Qt::Key_Down);
        QTRY_COMPARE(f.focusedName(), QString("profileNameFieldInput"));
        // The name is typed on the on-screen keyboard; its Done leaves the field focused.
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.focusedName(), QString("tvKey_q"));
        f.key(Qt::Key_Return);
        // The focus is put on Done directly, so the test does not depend on where the key lies in
        // the keyboard.
        f.item("tvKeyDone")->forceActiveFocus();
        f.key(Qt::Key_Return);
        QTRY_COMPARE(f.focusedName(), QString("profileNameFieldInput"));
        QCOMPARE(text(f.item("profileNameFieldInput")), QString("q"));
        // Once the keyboard is gone the focus must rest on a real control, or the remote would
        // have nothing to act on.
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(f.window());
        f.key(Qt::Key_Back);
        QTRY_VERIFY(!f.visible("createProfileScreen"));
        // Leaving with the remote's Back key does not reload, just as with Escape.
        QCOMPARE(f.cloud.count("GET", "/profiles"), 1);
    }

    // The pages in the three layouts and both languages, written as PNGs for people to
    // look at: the list, the PIN prompt over it, and the creation form.
    void gallery_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        // Three tiers in two languages make six rows, each named after its tier and language.
        for (const GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
            for (const QString& language : {QStringLiteral("en"), QStringLiteral("ar")}) {
                QTest::newRow(qPrintable(GalleryWindow::nameOf(tier) + '-' + language)) << tier << language;
            }
        }
    }
    void gallery()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        QJsonArray profiles = family();
        // An Arabic name beside the Latin ones shows both scripts in each picture, whichever
        // language the page is in.
        profiles.append(profileJson("p4", "سارة علي", false, false, "avatar_7"));
        ProfilePagesFixture f(profiles);
        QVERIFY(f.show(tier, language));
        QTRY_VERIFY(card(f, "Mia"));
        // An empty result means that no picture was made, which fails the row.
        QVERIFY(!f.gallery->capture("profile-selection").isEmpty());

        f.click(card(f, "Leo"));
        // Leo's PIN prompt has a keypad on TV and a text field in the other layouts, so a
        // different item shows that it is open.
        QTRY_VERIFY(f.visible(tier == GalleryTier::Tv ? "keypadText" : "pinField"));
        QVERIFY(!f.gallery->capture("profile-pin").isEmpty());
        f.key(Qt::Key_Escape);
        // The prompt lies over the page, so the next click waits until it has closed.
        QTRY_VERIFY(!f.visible("pinDialogText"));

        f.click(f.visible(tier == GalleryTier::Tv ? "tvAddProfileCard" : "addProfileCard"));
        QTRY_VERIFY(f.visible("createProfileScreen"));
        // Both switches are turned on and the name is left empty, so the picture shows the PIN
        // field and an error text; the failed check also keeps the page open.
        f.click(f.visible("pinProtectionToggle"));
        f.click(f.visible("kidsToggle"));
        f.click(f.visible("saveProfileButton"));
        QTRY_VERIFY(f.visible("profileNameFieldError"));
        QVERIFY(!f.gallery->capture("create-profile").isEmpty());
    }
};

// These tests draw real windows and send them events, so they need a GUI application, unlike the
// form and card tests.
QTEST_MAIN(ProfilePagesTest)
#include "tst_profile_pages.moc"

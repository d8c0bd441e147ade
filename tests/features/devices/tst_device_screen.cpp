// The devices page as the viewer uses it: the whole app over the fake cloud, driven by
// clicks and remote keys, checked by what the window shows and what the cloud received.

#include "core/l10n/app_localizations.h"
#include "devices_app.h"
#include "support/qml_window_fixture.h"

#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

// Expected texts come from the same translations as the page, so rewording one does not break
// these tests.
const AppLocalizations& en()
{
    return AppLocalizations::inEnglish();
}

// Climbs the visual parents starting with the item itself, so an item counts as inside itself. A
// null item or a null scope gives false, which turns a control that is not shown into a failed
// check and not a crash.
bool inside(QQuickItem* item, QQuickItem* scope)
{
    for (QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == scope) {
            return true;
        }
    }
    return false;
}

// The named item is the focused control or holds it.
bool holdsFocus(const DevicesApp& app, const char* name)
{
    // Focus may rest on a child of the named control, such as the text input within a field, so
    // the climb starts from the focused item. With no focus at all the result is false.
    QQuickItem* focused = app.window()->activeFocusItem();
    return focused && inside(focused, app.shown(QString::fromLatin1(name)));
}

} // namespace

class DeviceScreenTest : public QObject {
    Q_OBJECT

private slots:
    void listsTheAccountsDevicesWithThisOneFirst()
    {
        DevicesApp app;
        QVERIFY(app.open());
        QVERIFY(inside(app.shown("deviceCard_desk"), app.shown("thisDeviceSection")));
        QVERIFY(inside(app.shown("deviceCard_tv/1"), app.shown("otherDevicesSection")));
        QVERIFY(inside(app.shown("deviceCard_phone"), app.shown("otherDevicesSection")));
        QVERIFY(app.shown("currentBadge"));
        // Only the phone, added 10 days ago, carries the lock badge.
        QCOMPARE(itemsNamed(app.window(), "lockBadge").size(), 3);
        // Three items bear the badge's name, one for each card, so the count alone does not tell
        // which device is locked. The phone's own property does. Its display name is the
        // translated fallback for a device without a name.
        QQuickItem* phone = app.shown("deviceCard_phone");
        QCOMPARE(phone->property("lockBadge").toString(), QStringLiteral("20d"));
        QCOMPARE(phone->property("displayName").toString(), en().unknownDeviceName());
        QCOMPARE(app.shown("deviceCard_tv/1")->property("lastActive").toString(), en().hoursAgo(3));
        QCOMPARE(app.shown("deviceCard_desk")->property("lastActive").toString(), en().justNow());
    }

    void renameSendsTheEncodedIdAndAFailureShowsTheGeneralError()
    {
        DevicesApp app;
        // Answers have to be set before the step that triggers the request, here before the page
        // is even opened.
        app.cloud.on("PATCH", "/devices/*", FakeResponse::drop());
        QVERIFY(app.open());
        app.click(app.shown("deviceCard_tv/1"));
        QTRY_VERIFY(app.shown("renameOption"));
        app.click(app.shown("renameOption"));
        QTRY_VERIFY(app.shown("deviceRenameDialog") || app.shown("deviceNameField"));
        // Waits until the old name has been filled in. Clearing the field earlier could let the
        // prefill arrive afterwards and mix with the typed text.
        QTRY_COMPARE(app.shown("deviceNameField")->property("text").toString(), QStringLiteral("Living room"));
        app.shown("deviceNameField")->setProperty("text", QString());
        // The blanks around the name are deliberate: the request must carry Den TV without them.
        app.type("  Den TV ");
        app.click(app.shown("renameConfirm"));
        // A dropped connection is sent again once by Qt itself.
        QTRY_VERIFY_WITH_TIMEOUT(app.cloud.count("PATCH", "/devices/tv%2F1") >= 1, 10000);
        // Because the request may be repeated, the check above accepts one or more and this one
        // looks at the first.
        QCOMPARE(app.cloud.requestsTo("PATCH", "/devices/tv%2F1").first().json().object(),
            QJsonObject({{"name", "Den TV"}}));
        QTRY_COMPARE_WITH_TIMEOUT(app.textOf("deviceMessageTitle"), en().errorTitle(), 10000);
        QCOMPARE(app.textOf("deviceMessageBody"), en().deviceErrorNetwork());
        app.click(app.shown("deviceMessageOk"));
        QTRY_VERIFY(!app.shown("deviceMessageTitle"));
        // The card must still show the old name, since the cloud never accepted the new one.
        QCOMPARE(app.shown("deviceCard_tv/1")->property("displayName").toString(), QStringLiteral("Living room"));
    }

    void anUnchangedNameSendsNothing()
    {
        DevicesApp app;
        QVERIFY(app.open());
        app.click(app.shown("deviceCard_phone"));
        QTRY_VERIFY(app.shown("renameOption"));
        app.click(app.shown("renameOption"));
        // The phone has no name, so the field starts with the fallback label. Saving it unchanged
        // must not turn that label into a real name.
        QTRY_COMPARE(app.textOf("deviceNameField"), en().unknownDeviceName());
        // Adds one blank, which makes the raw text differ while the trimmed text stays the same.
        app.type(" ");
        app.click(app.shown("renameConfirm"));
        // The dialog has to be gone before requests are counted; a count taken earlier could be 0
        // merely because nothing had been sent yet.
        QTRY_VERIFY(!app.shown("deviceNameField"));
        QCOMPARE(app.cloud.count("PATCH", "/devices/phone"), 0);
    }

    void aLockedDeviceExplainsAndTheCloudsLockIsShown()
    {
        DevicesApp app;
        // The TV is not locked by the page's own reckoning, so its removal gets as far as the
        // cloud, which refuses with 4 days. This covers the case where the two disagree.
        app.cloud.on("DELETE", "/devices/tv%2F1",
            FakeResponse::json(QJsonObject{{"errorCode", "DEVICE_LOCK_PERIOD"}, {"daysRemaining", 4}}, 403));
        QVERIFY(app.open());

        // Locked here: the options say when, and Remove explains instead of asking.
        app.click(app.shown("deviceCard_phone"));
        QTRY_VERIFY(app.shown("removeOption"));
        QCOMPARE(app.textOf("removableInDays"), en().removableInDays(20));
        app.click(app.shown("removeOption"));
        QTRY_COMPARE(app.textOf("deviceMessageTitle"), en().deviceLockedTitle());
        // The 20 days are worked out from the device's creation time, without asking the cloud.
        QCOMPARE(app.textOf("deviceMessageBody"), en().deviceLockedBody(20));
        app.click(app.shown("deviceMessageOk"));
        QTRY_VERIFY(!app.shown("deviceMessageTitle"));

        // Locked by the cloud: asked first, then refused with the cloud's days.
        app.click(app.shown("deviceCard_tv/1"));
        QTRY_VERIFY(app.shown("removeOption"));
        app.click(app.shown("removeOption"));
        QTRY_VERIFY(app.shown("dialogConfirm"));
        app.click(app.shown("dialogConfirm"));
        QTRY_COMPARE_WITH_TIMEOUT(app.textOf("deviceMessageTitle"), en().cannotRemoveDeviceTitle(), 10000);
        // The number shown is the cloud's 4, under a different title from the local explanation.
        QCOMPARE(app.textOf("deviceMessageBody"), en().deviceLockRemaining(4));
        // Checked last, after both paths have ended: explaining the phone's lock must not have
        // sent a removal.
        QCOMPARE(app.cloud.count("DELETE", "/devices/phone"), 0);
    }

    void removingAskedAndConfirmedDropsTheCard()
    {
        DevicesApp app;
        app.cloud.on("DELETE", "/devices/tv%2F1", FakeResponse::empty(204));
        QVERIFY(app.open());
        app.click(app.shown("deviceCard_tv/1"));
        QTRY_VERIFY(app.shown("removeOption"));
        app.click(app.shown("removeOption"));
        QTRY_VERIFY(app.shown("dialogConfirm"));
        app.click(app.shown("dialogConfirm"));
        // Success is reported by a passing notice, not by a message that needs an OK, so nothing
        // has to be closed before looking at the cards.
        QTRY_COMPARE_WITH_TIMEOUT(app.notice(), en().deviceRemovedSuccess(), 10000);
        QTRY_VERIFY(!app.shown("deviceCard_tv/1"));
        // Exactly one removal is expected; a second would mean the confirmation fired twice.
        QCOMPARE(app.cloud.count("DELETE", "/devices/tv%2F1"), 1);
    }

    void aFailedLoadOffersARetry()
    {
        DevicesApp app;
        app.cloud.on("GET", "/devices", FakeResponse::empty(404));
        // Starts the app and goes to the page by its route, because here the list is meant to fail
        // and the wait is for the error instead.
        QVERIFY(app.start());
        app.router().push(QStringLiteral("/settings/devices"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("pageError"), 10000);
        // The answer is replaced before the click, so the retry gets the full list while the first
        // load got the 404.
        app.cloud.on("GET", "/devices", FakeResponse::json(app.devices));
        app.click(app.shown("statusAction"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("deviceCard_desk"), 10000);
    }

    void theRemoteReachesEveryOtherDevice()
    {
        DevicesApp app;
        // The last argument selects the TV mode, in which the page is driven by remote keys and
        // focus matters.
        QVERIFY(app.open({1920, 1080}, QStringLiteral("en"), true));
        // The list arrives after the page is shown: its refresh chip takes the focus then.
        QTRY_VERIFY2(holdsFocus(app, "refreshChip"), qPrintable(app.fixture().focusedName()));
        // A key goes to whatever holds the focus at that moment, so each press waits for the focus
        // to settle first. A missed wait would send the key to the wrong control. On failure the
        // message names the item that had the focus.
        app.key(Qt::Key_Down);
        QTRY_VERIFY2(holdsFocus(app, "deviceCard_tv/1"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Return);
        QTRY_VERIFY2(holdsFocus(app, "renameOption"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Escape);
        QTRY_VERIFY(!app.shown("renameOption"));
        // Closing the options must return the focus to the card that opened them; otherwise the
        // next Down would start from somewhere else.
        QTRY_VERIFY2(holdsFocus(app, "deviceCard_tv/1"), qPrintable(app.fixture().focusedName()));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        app.key(Qt::Key_Down);
        QTRY_VERIFY2(holdsFocus(app, "deviceCard_phone"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Return);
        QTRY_VERIFY2(holdsFocus(app, "renameOption"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Down);
        QTRY_VERIFY2(holdsFocus(app, "removeOption"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Return);
        // The phone is locked, so Remove leads straight to the explanation, and its OK button must
        // take the focus or the remote could not close it.
        QTRY_VERIFY2(holdsFocus(app, "deviceMessageOk"), qPrintable(app.fixture().focusedName()));
        app.key(Qt::Key_Return);
        QTRY_VERIFY(!app.shown("deviceMessageOk"));
        // After the message closes, the focus must again rest on a real control, or the remote
        // would be stuck.
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }
};

// Uses the main function with a GUI application, which the Quick window needs.
QTEST_MAIN(DeviceScreenTest)
#include "tst_device_screen.moc"

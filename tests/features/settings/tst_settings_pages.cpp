// The settings pages as the viewer uses them: the whole app over the fake cloud and an
// in-memory keychain, driven by clicks, checked by what is shown and what is stored.

#include "../playlists/playlists_cloud.h"
#include "app/app_shell_metrics.h"
#include "core/l10n/app_localizations.h"
#include "core/tv/tv_focus_keeper.h"
#include "settings_app.h"

#include <QQuickWindow>
#include <QSet>
#include <QTest>
#include <algorithm>

using namespace tavrin::test;

namespace {

// An item counts as inside itself. A null item or a null scope gives false, because the walk stops
// at null before comparing, so callers may pass the result of shown() without checking it first.
bool inside(const QQuickItem* item, const QQuickItem* scope)
{
    for (const QQuickItem* up = item; up; up = up->parentItem()) {
        if (up == scope) {
            return true;
        }
    }
    return false;
}

// The first control inside `item` (or `item` itself), in tree order.
QQuickItem* controlIn(QQuickItem* item)
{
    // A null item comes back as null, and an item that is itself a control ends the search before
    // its children are looked at.
    if (!item || TvFocusKeeper::controlOf(item) == item) {
        return item;
    }
    // Goes depth first: one child's whole subtree is searched before the next child. A hidden
    // child is skipped with everything below it.
    for (QQuickItem* child : item->childItems()) {
        if (QQuickItem* control = child->isVisible() ? controlIn(child) : nullptr) {
            return control;
        }
    }
    return nullptr;
}

// The control that holds the window's focus.
QQuickItem* focusedControl(AppWindow& app)
{
    // Focus may rest on an item within a control, so it is mapped to the control before comparing.
    // The result can be null, which callers test for or hand to inside().
    return TvFocusKeeper::controlOf(app.fixture().focusedItem());
}

} // namespace

// Each test starts its own app with its own store, so nothing carries over unless a test copies it
// by hand. Pages load and react after the click or key press returns, which is why most checks
// that follow one wait with a QTRY macro instead of comparing at once.
class SettingsPagesTest : public QObject {
    Q_OBJECT

private slots:

    void aNotificationSwitchIsStoredAndSurvivesARestart()
    {
        // Declared outside the block so that the value outlives the first app, which is destroyed
        // at the closing brace before the second one starts.
        std::optional<QString> stored;
        {
            SettingsApp app;
            QVERIFY(app.open("/settings/notifications", "notifPlaylistReload"));
            // With nothing stored for them, all four switches start on, so switching one off is a
            // visible change from the default.
            for (const char* row :
                {"notifPlaybackAlerts", "notifSyncAlerts", "notifPlaylistReload", "notifNewEpisodes"}) {
                QVERIFY2(app.switchValue(row), row);
            }
            app.click(app.shown("notifPlaylistReload"));
            QTRY_VERIFY(!app.switchValue("notifPlaylistReload"));
            // Read without a further wait, so this relies on the store being written by the time
            // the switch shows off.
            stored = app.store.value("notif_playlist_reload");
        }
        QCOMPARE(stored, std::optional<QString>(QStringLiteral("false")));
        SettingsApp again;
        // The new app has an empty setting until this copy is made, and it must be made before
        // open(), which starts the app. The dereference is covered by the QCOMPARE above, which
        // leaves the test when no value was stored.
        again.store.set(QStringLiteral("notif_playlist_reload"), *stored);
        QVERIFY(again.open("/settings/notifications", "notifPlaylistReload"));
        QTRY_VERIFY(!again.switchValue("notifPlaylistReload"));
        // A neighbouring switch is still on, so the restored value reached its own row only.
        QVERIFY(again.switchValue("notifPlaybackAlerts"));
    }

    void anUnreadableKeychainShowsTheDefaults()
    {
        SettingsApp app;
        // The stored value is the opposite of the default. If the switch below shows on, it shows
        // the default and not a value read earlier.
        app.store.set(QStringLiteral("notif_sync_alerts"), QStringLiteral("false"));
        QVERIFY(app.start());
        // The store starts failing only after the app is up, so startup can still read the
        // signed-in state; just the settings pages meet the failure.
        app.store.failWith(QStringLiteral("locked"));
        app.router().go(QStringLiteral("/settings/notifications"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("notifSyncAlerts"), 10000);
        QVERIFY(app.switchValue("notifSyncAlerts"));
        app.router().go(QStringLiteral("/settings/playback"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("quality_auto"), 10000);
        QVERIFY(app.shown("quality_auto")->property("selected").toBool());
        // Lifts the failure before the app is torn down at the end of the test.
        app.store.failWith(std::nullopt);
    }

    void playbackChoicesAreStoredAndSurviveARestart()
    {
        // Collects the values while the first app lives, since its store goes away with it.
        QMap<QString, std::optional<QString>> stored;
        const QStringList keys{"playback_preferred_quality", "playback_autoplay_next", "playback_subtitles_enabled",
            "playback_seek_seconds"};
        {
            SettingsApp app;
            QVERIFY(app.open("/settings/playback", "quality_auto"));
            // These four checks fix the defaults: automatic quality, autoplay on, subtitles off, a
            // 10-second seek. Each choice made below differs from its default, so an app that
            // forgot one would be caught after the restart.
            QVERIFY(app.shown("quality_auto")->property("selected").toBool());
            QVERIFY(app.switchValue("autoplayNext"));
            QVERIFY(!app.switchValue("subtitlesDefault"));
            QCOMPARE(app.shown("seek_10")->property("primary").toBool(), true);
            app.click(app.shown("quality_hd"));
            QTRY_VERIFY(app.shown("quality_hd")->property("selected").toBool());
            app.click(app.shown("autoplayNext"));
            QTRY_VERIFY(!app.switchValue("autoplayNext"));
            app.click(app.shown("subtitlesDefault"));
            QTRY_VERIFY(app.switchValue("subtitlesDefault"));
            app.click(app.shown("seek_30"));
            QTRY_VERIFY(app.shown("seek_30")->property("primary").toBool());
            for (const QString& key : keys) {
                stored.insert(key, app.store.value(key));
            }
        }
        // Settings are stored as text whatever their kind, so a switch becomes "true" or "false"
        // and the seek step "30". These checks also make sure each optional holds a value before
        // it is dereferenced below.
        QCOMPARE(stored.value("playback_preferred_quality"), std::optional<QString>("hd"));
        QCOMPARE(stored.value("playback_autoplay_next"), std::optional<QString>("false"));
        QCOMPARE(stored.value("playback_subtitles_enabled"), std::optional<QString>("true"));
        QCOMPARE(stored.value("playback_seek_seconds"), std::optional<QString>("30"));
        SettingsApp again;
        for (const QString& key : keys) {
            again.store.set(key, *stored.value(key));
        }
        QVERIFY(again.open("/settings/playback", "quality_hd"));
        // Once the restored quality shows, the other three are checked without waiting, so the
        // page has to apply its settings together.
        QTRY_VERIFY(again.shown("quality_hd")->property("selected").toBool());
        QVERIFY(!again.switchValue("autoplayNext"));
        QVERIFY(again.switchValue("subtitlesDefault"));
        QVERIFY(again.shown("seek_30")->property("primary").toBool());
    }

    void theLanguageToggleSwitchesTextsAndDirection()
    {
        SettingsApp app;
        QVERIFY(app.open("/settings", "language_ar"));
        const AppLocalizations& en = AppLocalizations::inEnglish();
        QCOMPARE(app.shown("devicesRow")->property("title").toString(), en.deviceManagement());
        QVERIFY(!app.capture("settings-language-before", "wide", "en").isEmpty());
        // The button may lie below the visible part of the list, so it is scrolled into view and
        // left to settle before the click.
        app.click(app.revealed(app.shown("language_ar")));
        QTRY_COMPARE_WITH_TIMEOUT(app.store.value("locale_code"), std::optional<QString>("ar"), 10000);
        // First waits for the text to stop being the English one, then compares it with the Arabic
        // one. A plain comparison straight after the store changed could still see the old text.
        QTRY_VERIFY(app.shown("devicesRow")->property("title").toString() != en.deviceManagement());
        QCOMPARE(app.shown("devicesRow")->property("title").toString(),
            AppLocalizations(QLocale(QLocale::Arabic)).deviceManagement());
        // The direction has to follow the language in the running app, without a restart.
        QVERIFY(app.root().shellMetrics().rightToLeft());
        QVERIFY(!app.capture("settings-language-after", "wide", "ar").isEmpty());
        QVERIFY(app.shown("language_ar")->property("primary").toBool());
    }

    void theSourcesSectionSwitchesThroughTheHolderAndGoesHome()
    {
        SettingsApp app;
        // Set up on the app's cloud before open(), so the playlists are there when the app first
        // asks for them. The third argument marks the active one, here "Home".
        PlaylistsCloud playlists(app.cloud);
        playlists.playlists = QJsonArray{
            PlaylistsCloud::record("p1", "m3u", true, "Home"), PlaylistsCloud::record("p2", "m3u", false, "Travel")};
        QVERIFY(app.open("/settings", "settingsPlaylistRow"));
        QTRY_COMPARE(itemsNamed(app.window(), "settingsPlaylistRow").size(), 2);
        QVERIFY(app.shown("settingsPlaylistActiveLabel"));
        // Only the inactive source offers the switch.
        QTRY_COMPARE(itemsNamed(app.window(), "switchToRowChip").size(), 1);
        // With one chip on the page, the click can only mean "Travel", the inactive source p2.
        app.click(app.revealed(app.shown("switchToRowChip")));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), QStringLiteral("/home"), 10000);
        // Exactly one activation request may go out; a second one would mean the click was handled
        // twice.
        QCOMPARE(app.cloud.count("POST", "/playlists/p2/activate"), 1);
        QTRY_COMPARE(app.notice(), QStringLiteral("Switched to \"Travel\""));
    }

    void theAutoRefreshChipOpensTheSharedDialog()
    {
        SettingsApp app;
        QVERIFY(app.open("/settings", "settingsAutoRefreshChip"));
        app.click(app.revealed(app.shown("settingsAutoRefreshChip")));
        QTRY_VERIFY(app.shown("autoRefreshTitle"));
        app.click(app.shown("autoRefreshCancel"));
        QTRY_VERIFY(!app.shown("autoRefreshTitle"));
    }

    void aboutShowsTheVersion()
    {
        SettingsApp app;
        QVERIFY(app.open("/settings", "aboutRow"));
        app.click(app.revealed(app.shown("aboutRow")));
        QTRY_VERIFY(app.shown("aboutVersion"));
        // The dialog is compared with the row's own subtitle, so the test holds no version number
        // that would need updating.
        QCOMPARE(app.shown("aboutVersion")->property("text").toString(),
            app.shown("aboutRow")->property("subtitle").toString());
        app.click(app.shown("aboutOk"));
        QTRY_VERIFY(!app.shown("aboutVersion"));
    }

    // From the tab bar the remote's arrows reach every control of the sources section,
    // and from the section the controls above and below it: each step is a real key
    // press from a control reached before.
    void theRemoteReachesEveryControlOfTheSourcesSectionAndLeavesIt()
    {
        SettingsApp app;
        PlaylistsCloud playlists(app.cloud);
        playlists.playlists = QJsonArray{
            PlaylistsCloud::record("p1", "m3u", true, "Home"), PlaylistsCloud::record("p2", "xtream", false, "Travel")};
        QVERIFY(app.open("/settings", "settingsPlaylistRow", {1920, 1080}, QStringLiteral("en"), true));
        QTRY_COMPARE(itemsNamed(app.window(), "settingsPlaylistRow").size(), 2);
        QTRY_COMPARE(itemsNamed(app.window(), "switchToRowChip").size(), 1);
        QQuickItem* page = app.shown("settingsScreen");
        QQuickItem* section = app.shown("settingsPlaylistsSection");
        // The walk starts from wherever the app itself put the focus, which must be a tab, so the
        // test does not choose a convenient start.
        QQuickItem* tab = focusedControl(app);
        QVERIFY(tab && inside(tab, app.shown("tvTabBar")));

        // A breadth-first walk: reached holds every control seen, next those whose arrows are
        // still to be tried, and leftTo the controls outside the section that one press from
        // inside it led to. A control is queued only when first seen, so the walk ends.
        QSet<QQuickItem*> reached{tab};
        QSet<QQuickItem*> leftTo;
        QList<QQuickItem*> next{tab};
        while (!next.isEmpty()) {
            QQuickItem* from = next.takeFirst();
            for (Qt::Key arrow : {Qt::Key_Down, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up}) {
                // The previous arrow may have moved the focus, so it is put back before each
                // press. Otherwise the second arrow would be tried from the first one's target.
                from->forceActiveFocus(Qt::TabFocusReason);
                app.key(arrow);
                QQuickItem* to = focusedControl(app);
                if (!to) {
                    continue;
                }
                // Noted before the check for known controls: a row first reached from elsewhere
                // must still count as a way out of the section.
                if (inside(from, section) && !inside(to, section)) {
                    leftTo.insert(to);
                }
                if (!reached.contains(to)) {
                    reached.insert(to);
                    // The walk stays on this page; the tab bar's other tabs lead elsewhere.
                    if (inside(to, page)) {
                        next.append(to);
                    }
                }
            }
        }

        const QStringList controls{"settingsRefreshListChip", "settingsAddPlaylistChip", "settingsAutoRefreshChip",
            "switchToRowChip", "testRowChip", "reloadCatalogRowChip", "settingsPlaylistEditChip"};
        int sectionControls = 0;
        for (const QString& name : controls) {
            const QList<QQuickItem*> named = itemsNamed(app.window(), name);
            QVERIFY2(!named.isEmpty(), qPrintable(name));
            for (QQuickItem* item : named) {
                QQuickItem* control = nullptr;
                // The named item may wrap the control or be the control, so any reached control
                // inside it counts.
                for (QQuickItem* candidate : std::as_const(reached)) {
                    if (inside(candidate, item)) {
                        control = candidate;
                    }
                }
                // Checked per item and not per name: with two sources there are two test chips,
                // and reaching just one of them fails.
                QVERIFY2(control, qPrintable(name + QStringLiteral(" is out of the remote's reach")));
                ++sectionControls;
            }
        }
        // Two sources: the header's three chips, two edit chips, one switch, two tests, two reloads.
        QCOMPARE(sectionControls, 10);
        // A row that is not shown gives a null scope, which inside() answers with false, so a
        // missing row fails the check and does not crash it.
        const auto leavesTo = [&](const QString& name) {
            return std::any_of(
                leftTo.cbegin(), leftTo.cend(), [&](QQuickItem* item) { return inside(item, app.shown(name)); });
        };
        QVERIFY(leavesTo("switchProfileRow"));
        QVERIFY(leavesTo("tvDevicesRow"));
    }

    // The app went on to settings while its tab bar held the focus: the focus sits on
    // the settings tab, the one highlighted.
    void onTvTheTabBarFocusSitsOnTheSettingsTab()
    {
        SettingsApp app;
        QVERIFY(app.open("/settings", "settingsPlaylistsSection", {1920, 1080}, QStringLiteral("en"), true));
        // The null check comes first because no control may hold the focus while the page is still
        // opening.
        QTRY_VERIFY(focusedControl(app) && inside(focusedControl(app), app.shown("tvTabBar")));
        QTRY_COMPARE(focusedControl(app)->objectName(), QStringLiteral("tvTab7"));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    // Down alone takes the remote from the section's first chip through its header and
    // the auto-reload chip to the first source, in both reading directions.
    void onTvDownWalksTheSourcesHeaderInOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ar") << QStringLiteral("ar");
    }

    void onTvDownWalksTheSourcesHeaderInOrder()
    {
        QFETCH(QString, language);
        SettingsApp app;
        PlaylistsCloud playlists(app.cloud);
        playlists.playlists = QJsonArray{PlaylistsCloud::record("p1", "m3u", true, "Home")};
        QVERIFY(app.open("/settings", "settingsPlaylistRow", {1920, 1080}, language, true));
        // The walk ends on this chip, so it has to exist before the first key press.
        QTRY_COMPARE(itemsNamed(app.window(), "testRowChip").size(), 1);
        app.revealed(app.shown("settingsRefreshListChip"))->forceActiveFocus(Qt::TabFocusReason);
        for (const QString& next : {"settingsAddPlaylistChip", "settingsAutoRefreshChip", "testRowChip"}) {
            app.key(Qt::Key_Down);
            // Each press starts from where the last one ended, so a single wrong stop fails here
            // and names the chip that was expected.
            QTRY_VERIFY2(inside(focusedControl(app), app.shown(next)), qPrintable(next));
            TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
        }
    }

    // What the settings page opens on TV, pages and dialogs alike: opened by the remote
    // from its row, its first control takes the focus once its content is there, and
    // Back (or the dialog's own closing control) hands the focus to the row again.
    void tvRowsHandTheFocusOnAndGetItBack_data()
    {
        // An empty closer means the Back key closes what was opened; otherwise it names the
        // control to press. In the "about" row that is the first control itself, while the
        // parental lock opens on its PIN field and closes by another control.
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("firstControl");
        QTest::addColumn<QString>("closer");
        QTest::newRow("devices") << "tvDevicesRow"
                                 << "refreshChip" << QString();
        QTest::newRow("notifications") << "notificationsRow"
                                       << "notifPlaybackAlerts" << QString();
        QTest::newRow("playback") << "playbackRow"
                                  << "quality_auto" << QString();
        QTest::newRow("about") << "aboutRow"
                               << "aboutOk"
                               << "aboutOk";
        QTest::newRow("parental lock") << "parentalLockRow"
                                       << "newParentalPin"
                                       << "pinDialogCancel";
    }

    void tvRowsHandTheFocusOnAndGetItBack()
    {
        QFETCH(QString, row);
        QFETCH(QString, firstControl);
        QFETCH(QString, closer);
        SettingsApp app;
        app.cloud.on("GET", "/devices",
            FakeResponse::json(QJsonArray{
                QJsonObject{{"id", "tv"}, {"installationId", "other"}, {"name", "Den"}, {"platform", "firetv"},
                    {"createdAt", "2020-01-01T00:00:00.000Z"}, {"lastActiveAt", "2020-01-02T00:00:00.000Z"}}}));
        QVERIFY(app.open("/settings", row, {1920, 1080}, QStringLiteral("en"), true));
        QQuickItem* opener = app.revealed(app.shown(row));
        QVERIFY(opener);
        opener->forceActiveFocus(Qt::TabFocusReason);
        // Keeps the very control that had the focus. The last comparison is by pointer, so focus
        // on another control, even one in the same row, would not pass.
        QQuickItem* openerControl = focusedControl(app);
        QVERIFY(openerControl && inside(openerControl, opener));

        app.key(Qt::Key_Return);
        // Waits for the control to show and only then for the focus to reach it, so a timeout
        // tells content that never came from focus that went elsewhere; the second check prints
        // the name of the item that had it.
        QTRY_VERIFY_WITH_TIMEOUT(app.shown(firstControl), 10000);
        QTRY_VERIFY2(inside(app.fixture().focusedItem(), app.shown(firstControl)),
            qPrintable(app.fixture().focusedItem() ? app.fixture().focusedItem()->objectName() : QString()));
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());

        if (closer.isEmpty()) {
            app.key(Qt::Key_Escape);
        } else {
            // Return acts on the focused control, so the focus is moved to the closer unless it is
            // already there, as it is for "about".
            if (!inside(app.fixture().focusedItem(), app.shown(closer))) {
                controlIn(app.shown(closer))->forceActiveFocus(Qt::TabFocusReason);
            }
            app.key(Qt::Key_Return);
        }
        QTRY_VERIFY(!app.shown(firstControl));
        // Holds for both kinds: Back has left the opened page, and a dialog must not have changed
        // the location.
        QCOMPARE(app.location(), QStringLiteral("/settings"));
        QTRY_COMPARE(focusedControl(app), openerControl);
        TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
    }

    void settingsRowsOpenTheirPages_data()
    {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("location");
        QTest::newRow("devices") << "devicesRow"
                                 << "/settings/devices";
        QTest::newRow("playback") << "playbackRow"
                                  << "/settings/playback";
        QTest::newRow("notifications") << "notificationsRow"
                                       << "/settings/notifications";
        // This row leads out of the settings paths, unlike the other three.
        QTest::newRow("password") << "changePasswordRow"
                                  << "/forgot-password";
    }

    void settingsRowsOpenTheirPages()
    {
        QFETCH(QString, row);
        QFETCH(QString, location);
        SettingsApp app;
        // An empty list is answer enough, as only the location is checked here.
        app.cloud.on("GET", "/devices", FakeResponse::json(QJsonArray{}));
        QVERIFY(app.open("/settings", row));
        app.click(app.revealed(app.shown(row)));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), location, 10000);
    }
};

// Clicks, key presses and focus need real windows, so this main function creates a GUI
// application.
QTEST_MAIN(SettingsPagesTest)
#include "tst_settings_pages.moc"

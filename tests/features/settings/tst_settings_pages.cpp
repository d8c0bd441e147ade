// The settings pages as the viewer uses them: the whole app over the fake cloud and an
// in-memory keychain, driven by clicks, checked by what is shown and what is stored.

#include "../playlists/playlists_cloud.h"
#include "app/app_shell_metrics.h"
#include "core/l10n/app_localizations.h"
#include "settings_app.h"

#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

class SettingsPagesTest : public QObject {
    Q_OBJECT

private slots:
    void aNotificationSwitchIsStoredAndSurvivesARestart()
    {
        std::optional<QString> stored;
        {
            SettingsApp app;
            QVERIFY(app.open("/settings/notifications", "notifPlaylistReload"));
            for (const char* row :
                {"notifPlaybackAlerts", "notifSyncAlerts", "notifPlaylistReload", "notifNewEpisodes"}) {
                QVERIFY2(app.switchValue(row), row);
            }
            app.click(app.shown("notifPlaylistReload"));
            QTRY_VERIFY(!app.switchValue("notifPlaylistReload"));
            stored = app.store.value("notif_playlist_reload");
        }
        QCOMPARE(stored, std::optional<QString>(QStringLiteral("false")));
        SettingsApp again;
        again.store.set(QStringLiteral("notif_playlist_reload"), *stored);
        QVERIFY(again.open("/settings/notifications", "notifPlaylistReload"));
        QTRY_VERIFY(!again.switchValue("notifPlaylistReload"));
        QVERIFY(again.switchValue("notifPlaybackAlerts"));
    }

    void anUnreadableKeychainShowsTheDefaults()
    {
        SettingsApp app;
        app.store.set(QStringLiteral("notif_sync_alerts"), QStringLiteral("false"));
        QVERIFY(app.start());
        app.store.failWith(QStringLiteral("locked"));
        app.router().go(QStringLiteral("/settings/notifications"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("notifSyncAlerts"), 10000);
        QVERIFY(app.switchValue("notifSyncAlerts"));
        app.router().go(QStringLiteral("/settings/playback"));
        QTRY_VERIFY_WITH_TIMEOUT(app.shown("quality_auto"), 10000);
        QVERIFY(app.shown("quality_auto")->property("selected").toBool());
        app.store.failWith(std::nullopt);
    }

    void playbackChoicesAreStoredAndSurviveARestart()
    {
        QMap<QString, std::optional<QString>> stored;
        const QStringList keys{"playback_preferred_quality", "playback_autoplay_next", "playback_subtitles_enabled",
            "playback_seek_seconds"};
        {
            SettingsApp app;
            QVERIFY(app.open("/settings/playback", "quality_auto"));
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
        QCOMPARE(stored.value("playback_preferred_quality"), std::optional<QString>("hd"));
        QCOMPARE(stored.value("playback_autoplay_next"), std::optional<QString>("false"));
        QCOMPARE(stored.value("playback_subtitles_enabled"), std::optional<QString>("true"));
        QCOMPARE(stored.value("playback_seek_seconds"), std::optional<QString>("30"));
        SettingsApp again;
        for (const QString& key : keys) {
            again.store.set(key, *stored.value(key));
        }
        QVERIFY(again.open("/settings/playback", "quality_hd"));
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
        app.click(app.revealed(app.shown("language_ar")));
        QTRY_COMPARE_WITH_TIMEOUT(app.store.value("locale_code"), std::optional<QString>("ar"), 10000);
        QTRY_VERIFY(app.shown("devicesRow")->property("title").toString() != en.deviceManagement());
        QCOMPARE(app.shown("devicesRow")->property("title").toString(),
            AppLocalizations(QLocale(QLocale::Arabic)).deviceManagement());
        QVERIFY(app.root().shellMetrics().rightToLeft());
        QVERIFY(!app.capture("settings-language-after", "wide", "ar").isEmpty());
        QVERIFY(app.shown("language_ar")->property("primary").toBool());
    }

    void theSourcesSectionSwitchesThroughTheHolderAndGoesHome()
    {
        SettingsApp app;
        PlaylistsCloud playlists(app.cloud);
        playlists.playlists = QJsonArray{
            PlaylistsCloud::record("p1", "m3u", true, "Home"), PlaylistsCloud::record("p2", "m3u", false, "Travel")};
        QVERIFY(app.open("/settings", "settingsPlaylistRow"));
        QTRY_COMPARE(itemsNamed(app.window(), "settingsPlaylistRow").size(), 2);
        QVERIFY(app.shown("settingsPlaylistActiveLabel"));
        // Only the inactive source offers the switch.
        QTRY_COMPARE(itemsNamed(app.window(), "switchToRowChip").size(), 1);
        app.click(app.revealed(app.shown("switchToRowChip")));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), QStringLiteral("/home"), 10000);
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
        QCOMPARE(app.shown("aboutVersion")->property("text").toString(),
            app.shown("aboutRow")->property("subtitle").toString());
        app.click(app.shown("aboutOk"));
        QTRY_VERIFY(!app.shown("aboutVersion"));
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
        QTest::newRow("password") << "changePasswordRow"
                                  << "/forgot-password";
    }

    void settingsRowsOpenTheirPages()
    {
        QFETCH(QString, row);
        QFETCH(QString, location);
        SettingsApp app;
        app.cloud.on("GET", "/devices", FakeResponse::json(QJsonArray{}));
        QVERIFY(app.open("/settings", row));
        app.click(app.revealed(app.shown(row)));
        QTRY_COMPARE_WITH_TIMEOUT(app.location(), location, 10000);
    }
};

QTEST_MAIN(SettingsPagesTest)
#include "tst_settings_pages.moc"

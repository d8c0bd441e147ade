// Pictures of the settings page (its top, its sources section and its app section), the
// notification settings and playback settings pages in the phone, wide and TV layouts,
// in English and Arabic, written under <build>/screenshots.

#include "../playlists/playlists_cloud.h"
#include "settings_app.h"
#include "support/gallery_window.h"

#include <QTest>

using namespace tavrin::test;

class SettingsPagesGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("marker");
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        // The sources section sits below the first screenful: its picture scrolls to it.
        const QList<std::array<const char*, 3>> pages{{"settings", "/settings", "signOutRow"},
            {"settings-sources", "/settings", "settingsPlaylistsSection"}, {"settings-app", "/settings", "aboutRow"},
            {"notifications-settings", "/settings/notifications", "notifNewEpisodes"},
            {"playback-settings", "/settings/playback", "seek_60"}};
        for (const auto& page : pages) {
            for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
                for (const char* language : {"en", "ar"}) {
                    const QString name = QStringLiteral("%1-%2-%3").arg(page[0], GalleryWindow::nameOf(tier), language);
                    QTest::newRow(qPrintable(name))
                        << QString(page[0]) << QString(page[1]) << QString(page[2]) << tier << QString(language);
                }
            }
        }
    }

    void pages()
    {
        QFETCH(QString, page);
        QFETCH(QString, location);
        QFETCH(QString, marker);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        SettingsApp app;
        PlaylistsCloud playlists(app.cloud);
        playlists.playlists = QJsonArray{
            PlaylistsCloud::record("p1", "xtream", true, "Home"), PlaylistsCloud::record("p2", "m3u", false, "Travel")};
        QVERIFY(app.open(location, marker, GalleryWindow::sizeOf(tier), language, tier == GalleryTier::Tv));
        if (page.startsWith(QStringLiteral("settings-"))) {
            app.revealed(app.shown(marker));
        }
        QVERIFY(!app.capture(page, GalleryWindow::nameOf(tier), language).isEmpty());
    }
};

QTEST_MAIN(SettingsPagesGalleryTest)
#include "tst_settings_pages_gallery.moc"

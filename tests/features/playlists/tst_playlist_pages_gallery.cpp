// The playlist pages in the three layouts and both languages, written as PNGs under
// <build>/screenshots for people to look at: the list with every kind of catalogue
// summary, the empty page, the edit form, the add form refusing what was typed and the
// auto-refresh dialog.

#include "core/state/qml_singleton_instance.h"
#include "core/state/service_offer.h"
#include "core/widgets/dialog_service.h"
#include "core/widgets/forms/form_field.h"
#include "core/widgets/notice_service.h"
#include "core/widgets/window_prompts.h"
#include "features/playlists/presentation/playlist_form_controller.h"
#include "features/playlists/presentation/widgets/catalog_auto_refresh_picker.h"
#include "playlist_pages_fixture.h"
#include "support/gallery_window.h"

#include <QQuickItem>
#include <QTest>

using namespace tavrin::test;

namespace {

const QByteArray kRouterBody = "    RouterView { anchors.fill: parent; focus: true }\n"
                               "    ConfirmDialogHost {}\n"
                               "    NoticeHost {}\n";

// An account with an active Xtream source whose last check counted its catalogue, an
// M3U source being checked for the first time and an XMLTV source whose check failed.
void arrangeAccount(PlaylistPagesFixture& f)
{
    QJsonObject home = PlaylistsCloud::record("p1", "xtream", true, "Home");
    home.insert("serverUrl", "http://panel.example:8080");
    QJsonObject travel = PlaylistsCloud::record("p2", "m3u", false, "Travel");
    travel.insert("serverUrl", "https://lists.example/travel.m3u");
    QJsonObject guide = PlaylistsCloud::record("p3", "xmltv", false, "Guide");
    guide.insert("serverUrl", "https://guide.example/epg.xml");
    f.load({home, travel, guide});
    f.playlists.probeAnswer = QJsonObject{{"ok", true}, {"liveItemCount", 1200}, {"liveCategoryCount", 14},
        {"vodItemCount", 5400}, {"vodCategoryCount", 38}, {"seriesCategoryCount", 12}};
    await(f.cubit.probeCatalogAsync("p1"));
    f.playlists.probeAnswer = QJsonObject{{"ok", false}, {"message", "Guide did not answer (HTTP 502)"}};
    await(f.cubit.probeCatalogAsync("p3"));
    f.cloud.hold("POST", "/playlists/*/probe-catalog");
}

} // namespace

class TestPlaylistPagesGallery : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        GalleryWindow::addPageRows(
            {"playlists", "playlists-empty", "playlist-form", "playlist-form-refused", "playlists-auto-refresh"});
    }

    void pages()
    {
        QFETCH(QString, page);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);

        PlaylistPagesFixture f;
        DialogService dialogs{nullptr};
        NoticeService notices{nullptr};
        WindowPrompts prompts{dialogs, notices};
        ShellHolders shellHolders{f};
        QmlSingletonInstance<DialogService>::set(&dialogs);
        QmlSingletonInstance<NoticeService>::set(&notices);
        ServiceOffer<PlaylistsCubit>::set(&f.cubit);
        ServiceOffer<SecureStorageService>::set(&f.storage);
        ServiceOffer<ViewerPrompts>::set(&prompts);

        if (page != QLatin1String("playlists-empty")) {
            arrangeAccount(f);
        }
        if (page == QLatin1String("playlist-form")) {
            f.router.push("/settings/playlists/p1");
        }
        if (page == QLatin1String("playlist-form-refused")) {
            f.router.push("/settings/playlists/new");
        }

        GalleryWindow gallery;
        QVERIFY(gallery.load(tier, language, kRouterBody));
        if (page == QLatin1String("playlists")) {
            // The first check of the M3U source runs while the picture is taken.
            f.cubit.probeCatalog("p2");
            QTRY_COMPARE(f.cloud.heldCount(), 1);
        }
        if (page == QLatin1String("playlists-auto-refresh")) {
            QQuickItem* screen = gallery.fixture().item("playlistsScreen");
            QVERIFY(screen);
            auto* picker = screen->findChild<CatalogAutoRefreshPicker*>();
            QVERIFY(picker);
            picker->show();
            QTRY_VERIFY(gallery.fixture().item("autoRefreshTitle"));
        }
        if (page == QLatin1String("playlist-form-refused")) {
            // An Arabic name beside Latin ones, and the address messages under their fields.
            QQuickItem* screen = gallery.fixture().item("playlistFormScreen");
            QVERIFY(screen);
            auto* form = screen->findChild<PlaylistFormController*>();
            QVERIFY(form);
            form->name()->setText(QStringLiteral("قائمة المنزل"));
            form->serverUrl()->setText(QStringLiteral("http://"));
            form->epgUrl()->setText(QStringLiteral("ftp://guide.example/epg.xml"));
            form->submit();
            QTRY_VERIFY(gallery.fixture().item("urlEntryError"));
        }
        QVERIFY(!gallery.capture(page).isEmpty());

        ServiceOffer<PlaylistsCubit>::set(nullptr);
        ServiceOffer<SecureStorageService>::set(nullptr);
        ServiceOffer<ViewerPrompts>::set(nullptr);
    }
};

QTEST_MAIN(TestPlaylistPagesGallery)
#include "tst_playlist_pages_gallery.moc"

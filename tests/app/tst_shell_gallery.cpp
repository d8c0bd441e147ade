// The main shell in the three layouts and both languages, with the playlist switcher
// and the update dialog open, written as PNGs under <build>/screenshots for people to
// look at.

#include "core/widgets/app_update_prompt.h"
#include "signed_in_shell.h"
#include "support/gallery_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;

namespace {

const QByteArray body = "TvShell { anchors.fill: parent; focus: true; router: AppRouter\n"
                        " MainShell { anchors.fill: parent; focus: true } }\n"
                        "AppUpdateDialogHost {}\nNoticeHost {}\n";

// The switcher row holding the focus, or null.
QQuickItem* focusedSwitchRow(QQuickWindow* window)
{
    for (QQuickItem* item = window->activeFocusItem(); item; item = item->parentItem()) {
        if (item->objectName() == QLatin1String("playlistSwitchRow")) {
            return item;
        }
    }
    return nullptr;
}

} // namespace

class ShellGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void shell_data()
    {
        QTest::addColumn<GalleryTier>("tier");
        QTest::addColumn<QString>("language");
        for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
            for (const char* language : {"en", "ar"}) {
                QTest::addRow("%s-%s", qPrintable(GalleryWindow::nameOf(tier)), language) << tier << QString(language);
            }
        }
    }

    void shell()
    {
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        SignedInShell shell(tier == GalleryTier::Tv);
        GalleryWindow gallery;
        QVERIFY(gallery.load(tier, language, body));
        QVERIFY(!gallery.capture("main-shell").isEmpty());

        QQuickWindow* window = gallery.fixture().window();
        QQuickItem* pill = nullptr;
        for (QQuickItem* item : itemsNamed(window, "activePlaylistPill")) {
            if (item->isVisible()) {
                pill = item;
            }
        }
        if (pill) {
            pill->forceActiveFocus(Qt::TabFocusReason);
            QTest::keyClick(window, Qt::Key_Return);
            QTRY_VERIFY(!itemsNamed(window, "playlistSwitchRow").isEmpty());
            QVERIFY(!gallery.capture("playlist-switcher").isEmpty());
            if (tier == GalleryTier::Tv) {
                // Down from the sheet's chips: the focused row, grown inside the list
                // with its whole ring.
                QTest::keyClick(window, Qt::Key_Down);
                QTRY_VERIFY(focusedSwitchRow(window));
                QVERIFY(!gallery.capture("playlist-switcher-focus").isEmpty());
            }
            QTest::keyClick(window, Qt::Key_Escape);
        }

        AppUpdateInfo update;
        update.currentVersion = "1.4.0";
        update.latestVersion = "1.6.0";
        update.updateAvailable = true;
        auto shown = shell.root().appUpdatePrompt().show(update);
        QTRY_VERIFY(!itemsNamed(window, "appUpdateDownload").isEmpty());
        QVERIFY(!gallery.capture("update-dialog").isEmpty());
        shell.root().appUpdatePrompt().later();
    }
};

QTEST_MAIN(ShellGalleryTest)
#include "tst_shell_gallery.moc"

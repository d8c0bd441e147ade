// The catalogue pages in the three layouts and both languages, written as PNGs under
// <build>/screenshots for people to look at: the movies and live catalogues, the TV
// sort dialog, the two hubs, the search page with results and, on TV, with the
// on-screen keyboard open over it.

#include "catalog_pages_fixture.h"
#include "features/catalog/presentation/categorized_catalog_controller.h"
#include "support/gallery_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtTest/qtestkeyboard.h>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// Renders each catalogue page to a picture, one data row at a time. The page name picks the QML
// body here, then pages() loads it over the canned backend, drives it into the state to be shown
// and captures it under the same name. Each step waits for its result on screen, since a capture
// taken too early would show an unfinished page.
QByteArray bodyOf(const QString& page)
{
    if (page == u"live-tv") {
        return "    CategorizedCatalogScreen { anchors.fill: parent; focus: true; title: Messages.tr.text(\"liveTv\");"
               " kind: CatalogContentKind.LiveTv }\n";
    }
    if (page == u"library-hub") {
        return "    LibraryHubScreen { anchors.fill: parent; focus: true }\n";
    }
    if (page == u"saved-hub") {
        return "    SavedHubScreen { anchors.fill: parent; focus: true }\n";
    }
    if (page == u"search" || page == u"search-keyboard") {
        return "    SearchScreen { anchors.fill: parent; focus: true }\n";
    }
    // Also serves "catalog-sort", whose dialog pages() opens later. Any name without a branch
    // above lands here too, so a new page needs its own branch or it is pictured as the movies
    // page.
    return "    CategorizedCatalogScreen { anchors.fill: parent; focus: true; title: Messages.tr.text(\"movies\");"
           " kind: CatalogContentKind.Movies }\n";
}

} // namespace

class TestCatalogPagesGallery : public QObject {
    Q_OBJECT

private slots:
    void pages_data()
    {
        GalleryWindow::addPageRows(
            {"movies", "live-tv", "catalog-sort", "library-hub", "saved-hub", "search", "search-keyboard"});
    }

    void pages()
    {
        QFETCH(QString, page);
        QFETCH(GalleryTier, tier);
        QFETCH(QString, language);
        // QSKIP returns from the function, so a skipped row builds neither the fixture nor the
        // window.
        if (page == u"catalog-sort" && tier != GalleryTier::Tv) {
            QSKIP("the sort dialog is the TV layout's");
        }
        if (page == u"search-keyboard" && tier != GalleryTier::Tv) {
            QSKIP("the on-screen keyboard is the TV layout's");
        }

        CatalogPagesFixture f;
        // Registered for every row, before any letter is typed.
        f.answerSearches();
        GalleryWindow gallery;
        QVERIFY(gallery.load(tier, language, bodyOf(page)));
        if (page == u"movies" || page == u"live-tv" || page == u"catalog-sort") {
            QTRY_VERIFY(gallery.fixture().item(u"catalogGrid"_s));
            // The grid item can exist before its titles arrive; waiting for a count above zero
            // keeps an empty grid out of the picture.
            QTRY_VERIFY(gallery.fixture().item(u"catalogGrid"_s)->property("count").toInt() > 0);
        }
        if (page == u"catalog-sort") {
            auto* controller = gallery.fixture().window()->findChild<CategorizedCatalogController*>();
            QVERIFY(controller);
            // Opened through the controller, so this does not depend on where the focus is.
            controller->openSortDialog();
            QTRY_VERIFY(gallery.fixture().item(u"sortChoice_latest"_s));
        }
        // Matches both "search" and "search-keyboard", so the keyboard picture has results behind
        // it.
        if (page.startsWith(u"search")) {
            QTRY_VERIFY(gallery.fixture().item(u"searchField"_s));
            for (const char letter : {'d', 'r', 'a', 'm', 'a'}) {
                // The keys go to the window, which passes them to the item with the focus, so the
                // search field must hold it.
                QTest::keyClick(gallery.fixture().window(), letter);
            }
            QTRY_VERIFY(gallery.fixture().item(u"searchResults"_s)->isVisible());
        }
        if (page == u"search-keyboard") {
            // Return on the focused field opens the keyboard, so this has to follow the typing,
            // while the field still has the focus.
            QTest::keyClick(gallery.fixture().window(), Qt::Key_Return);
            QTRY_VERIFY(
                gallery.fixture().item(u"tvKeyboard"_s) && gallery.fixture().item(u"tvKeyboard"_s)->isVisible());
        }
        QVERIFY(!gallery.capture(page).isEmpty());
    }
};

QTEST_MAIN(TestCatalogPagesGallery)
#include "tst_catalog_pages_gallery.moc"

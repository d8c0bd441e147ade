// The catalogue pages driven by real keys in the TV layout: the sidebar takes the focus
// as the page opens, ArrowRight reaches the first card, the sort dialog changes the
// order and hands the focus back to its button, and a search is typed with the remote
// on the on-screen keyboard.

#include "catalog_pages_fixture.h"
#include "features/catalog/presentation/categorized_catalog_controller.h"
#include "support/gallery_window.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <QtQuickTest/quicktest.h>
#include <QtTest/qtestkeyboard.h>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

const QByteArray kMovies = "    CategorizedCatalogScreen { anchors.fill: parent; focus: true; title: \"Movies\";"
                           " kind: CatalogContentKind.Movies }\n";

void press(QQuickWindow* window, Qt::Key key)
{
    QVERIFY(QQuickTest::qWaitForPolish(window));
    QTest::keyClick(window, key);
}

} // namespace

class TestCatalogPages : public QObject {
    Q_OBJECT

private slots:
    void tvArrowRightReachesTheFirstCard();
    void tvSortDialogChangesTheOrder();
    void tvSearchIsTypedOnTheOnScreenKeyboard();
    void phoneChipFiltersTheList();
    void cardsFillTheirColumns_data();
    void cardsFillTheirColumns();
};

void TestCatalogPages::tvArrowRightReachesTheFirstCard()
{
    CatalogPagesFixture f;
    GalleryWindow gallery;
    QVERIFY(gallery.load(GalleryTier::Tv, u"en"_s, kMovies));
    QQuickWindow* window = gallery.fixture().window();
    QTRY_VERIFY(gallery.fixture().item(u"categoryAll"_s));
    QTRY_COMPARE(gallery.fixture().focusedName(), u"categoryAll"_s);

    press(window, Qt::Key_Down);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"category_vod_1"_s);
    press(window, Qt::Key_Up);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"categoryAll"_s);
    press(window, Qt::Key_Right);
    // The sort button spans the right pane: nothing lies to its right but the grid's first card.
    QTRY_COMPARE(gallery.fixture().focusedName(), u"catalogSortButton"_s);
    press(window, Qt::Key_Right);
    QTRY_VERIFY(gallery.fixture().focusedItem());
    QQuickItem* grid = gallery.fixture().item(u"gridView"_s);
    QVERIFY(grid);
    QTRY_VERIFY(grid->hasActiveFocus());
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
}

void TestCatalogPages::tvSortDialogChangesTheOrder()
{
    CatalogPagesFixture f;
    GalleryWindow gallery;
    QVERIFY(gallery.load(GalleryTier::Tv, u"en"_s, kMovies));
    QQuickWindow* window = gallery.fixture().window();
    QTRY_COMPARE(gallery.fixture().focusedName(), u"categoryAll"_s);
    press(window, Qt::Key_Right);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"catalogSortButton"_s);
    press(window, Qt::Key_Return);
    auto* controller = window->findChild<CategorizedCatalogController*>();
    QVERIFY(controller);
    QTRY_VERIFY(controller->sortDialogOpen());
    // The order in force holds the focus as the dialog opens.
    QTRY_VERIFY(gallery.fixture().item(u"sortChoice_latest"_s)->hasActiveFocus());
    press(window, Qt::Key_Down);
    QTRY_VERIFY(gallery.fixture().item(u"sortChoice_release_date"_s)->hasActiveFocus());
    press(window, Qt::Key_Down);
    QTRY_VERIFY(gallery.fixture().item(u"sortChoice_rating"_s)->hasActiveFocus());
    press(window, Qt::Key_Return);

    QTRY_VERIFY(!controller->sortDialogOpen());
    QTRY_COMPARE(f.content.cloud.count("GET", u"/movies"_s), 2);
    QCOMPARE(f.content.cloud.requestsTo("GET", u"/movies"_s).last().query.queryItemValue(u"sort"_s), u"rating"_s);
    QTRY_COMPARE(gallery.fixture().item(u"catalogSortLabel"_s)->property("text").toString(), u"Rating"_s);
    // The controls come back with the new list; the focus returns to the sort button.
    QTRY_COMPARE(gallery.fixture().focusedName(), u"catalogSortButton"_s);
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
}

void TestCatalogPages::tvSearchIsTypedOnTheOnScreenKeyboard()
{
    CatalogPagesFixture f;
    f.answerSearches();
    GalleryWindow gallery;
    QVERIFY(gallery.load(GalleryTier::Tv, u"en"_s, "    SearchScreen { anchors.fill: parent; focus: true }\n"));
    QQuickWindow* window = gallery.fixture().window();
    QTRY_COMPARE(gallery.fixture().focusedName(), u"searchFieldInput"_s);

    press(window, Qt::Key_Return);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"tvKey_q"_s);
    press(window, Qt::Key_Down);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"tvKey_a"_s);
    press(window, Qt::Key_Return);
    press(window, Qt::Key_Right);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"tvKey_s"_s);
    press(window, Qt::Key_Return);
    QTRY_COMPARE(gallery.fixture().item(u"searchFieldInput"_s)->property("text").toString(), u"as"_s);

    // One search for the two letters, once typing paused; none for the first letter alone.
    QTRY_VERIFY(gallery.fixture().item(u"searchResults"_s)->isVisible());
    QCOMPARE(f.content.cloud.count("GET", u"/search"_s), 1);
    QCOMPARE(f.content.cloud.requestsTo("GET", u"/search"_s).first().query.queryItemValue(u"q"_s), u"as"_s);

    // Back closes the keyboard with the text kept, and the field has the focus again.
    press(window, Qt::Key_Escape);
    QTRY_COMPARE(gallery.fixture().focusedName(), u"searchFieldInput"_s);
    QVERIFY(!gallery.fixture().item(u"tvKeyboard"_s) || !gallery.fixture().item(u"tvKeyboard"_s)->isVisible());
    QCOMPARE(gallery.fixture().item(u"searchFieldInput"_s)->property("text").toString(), u"as"_s);
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);

    // Down passes the Clear chip and reaches the first result.
    press(window, Qt::Key_Down);
    QQuickItem* clear = gallery.fixture().item(u"clearSearch"_s);
    QTRY_VERIFY(gallery.fixture().focusedItem() && clear->isAncestorOf(gallery.fixture().focusedItem()));
    press(window, Qt::Key_Down);
    QQuickItem* results = gallery.fixture().item(u"searchResults"_s);
    QTRY_VERIFY(gallery.fixture().focusedItem() && results->isAncestorOf(gallery.fixture().focusedItem()));
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(window);
    QCOMPARE(f.content.cloud.count("GET", u"/search"_s), 1);
}

void TestCatalogPages::phoneChipFiltersTheList()
{
    CatalogPagesFixture f;
    GalleryWindow gallery;
    QVERIFY(gallery.load(GalleryTier::Phone, u"en"_s, kMovies));
    // The chips show once the first page is in: before, the loading view covers the page.
    QTRY_VERIFY(gallery.fixture().item(u"chip_vod_2"_s) && gallery.fixture().item(u"chip_vod_2"_s)->isVisible());
    // Phones choose the order in a drop-down above the list.
    QVERIFY(
        gallery.fixture().item(u"catalogSortButton"_s) && gallery.fixture().item(u"catalogSortButton"_s)->isVisible());
    clickCentre(gallery.fixture().window(), gallery.fixture().item(u"chip_vod_2"_s));
    QTRY_COMPARE(f.content.cloud.count("GET", u"/movies"_s), 2);
    QCOMPARE(f.content.cloud.requestsTo("GET", u"/movies"_s).last().query.queryItemValue(u"category_id"_s), u"vod_2"_s);
    QTRY_VERIFY(gallery.fixture().item(u"chip_vod_2"_s));
}

void TestCatalogPages::cardsFillTheirColumns_data()
{
    QTest::addColumn<GalleryTier>("tier");
    QTest::addColumn<QString>("language");
    for (GalleryTier tier : {GalleryTier::Phone, GalleryTier::Wide, GalleryTier::Tv}) {
        for (const char* language : {"en", "ar"}) {
            QTest::addRow("%s-%s", qPrintable(GalleryWindow::nameOf(tier)), language) << tier << QString(language);
        }
    }
}

// As many columns as the grid makes room for, each card as wide as its column less the
// gap, all of them inside the grid, left to right and right to left.
void TestCatalogPages::cardsFillTheirColumns()
{
    QFETCH(GalleryTier, tier);
    QFETCH(QString, language);
    CatalogPagesFixture f;
    GalleryWindow gallery;
    QVERIFY(gallery.load(tier, language, kMovies));
    QQuickWindow* window = gallery.fixture().window();
    QTRY_VERIFY(gallery.fixture().item(u"catalogGrid"_s));
    QQuickItem* grid = gallery.fixture().item(u"catalogGrid"_s);
    QTRY_VERIFY(grid->property("count").toInt() > 0);
    QVERIFY(QQuickTest::qWaitForPolish(window));
    auto* view = gallery.fixture().item(u"gridView"_s);
    const int columns = grid->property("columns").toInt();
    const qreal gap = grid->property("gap").toReal();
    QList<QQuickItem*> cards;
    for (QQuickItem* item : view->property("contentItem").value<QQuickItem*>()->childItems()) {
        if (item->property("movieId").isValid() && item->isVisible()) {
            cards.append(item);
        }
    }
    QVERIFY(!cards.isEmpty());
    const qreal top = (*std::min_element(cards.begin(), cards.end(), [](QQuickItem* a, QQuickItem* b) {
        return a->y() < b->y();
    }))->y();
    QList<QQuickItem*> firstRow;
    for (QQuickItem* card : cards) {
        if (qFuzzyCompare(card->y() + 1, top + 1)) {
            firstRow.append(card);
        }
    }
    QCOMPARE(firstRow.size(), columns);
    const qreal slot = view->property("cellWidth").toReal();
    for (QQuickItem* card : firstRow) {
        QCOMPARE(card->width(), slot - gap);
        const QRectF shown = card->mapRectToItem(grid, QRectF(0, 0, card->width(), card->height()));
        QVERIFY2(shown.left() >= 0 && shown.right() <= grid->width(),
            qPrintable(u"card at %1..%2 in a grid %3 wide"_s.arg(shown.left()).arg(shown.right()).arg(grid->width())));
    }
}

QTEST_MAIN(TestCatalogPages)
#include "tst_catalog_pages.moc"

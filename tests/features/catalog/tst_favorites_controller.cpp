// The favorites page's logic against the fake cloud: the rails in favorites order, the
// orphan series favorites (only when the catalogue look-up was whole), their removal,
// and a viewer without a profile.

#include "catalog_cloud.h"
#include "features/catalog/domain/favorite_orphans.h"
#include "features/catalog/presentation/favorites_controller.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// Scripts a profile's favorites and a catalogue in the fake cloud, lets the controller sort them
// into rails, and compares the ids each rail ends up with. FavoritesPage carries the fixture and
// the controller; a test registers its answers first, since open() loads at once, and then waits
// for the view to settle. An id the catalogue does not hold becomes an orphan, which is shown
// under a shortened id and can be removed. The shortening is also checked alone, at the length
// where it sets in.
QJsonObject favoriteRow(const QString& id, const QString& type)
{
    return QJsonObject{{u"content_id"_s, id}, {u"content_type"_s, type}};
}

// The fixture is declared before the controller, which is given pointers to its repository, sync
// service and storage, so the controller is destroyed first.
struct FavoritesPage {
    ContentFixture fixture;
    std::unique_ptr<FavoritesController> controller;

    // The default must match the "p1" in the scripted paths. Passing nullopt gives a viewer
    // without a profile.
    explicit FavoritesPage(std::optional<QString> profileId = u"p1"_s)
        : fixture(profileId)
    { }

    void open()
    {
        CatalogPageServices services;
        services.repository = &fixture.repository;
        services.syncService = &fixture.sync;
        services.storage = &fixture.storage;
        controller = std::make_unique<FavoritesController>(services);
        // Nothing is requested before this call, so each answer must be registered by then.
        controller->reload();
    }
    QStringList ids(const CatalogCardsModel* model) const
    {
        QStringList ids;
        for (const CatalogCard& card : model->rows()) {
            ids.append(card.id);
        }
        return ids;
    }
};

} // namespace

class TestFavoritesController : public QObject {
    Q_OBJECT

private slots:
    void orphansOnlyWhenTheLookUpWasWhole_data();
    void orphansOnlyWhenTheLookUpWasWhole();
    void removingAnOrphanReloads();
    void noProfileShowsTheErrorWithoutRequests();
    void shortIds_data();
    void shortIds();
};

void TestFavoritesController::orphansOnlyWhenTheLookUpWasWhole_data()
{
    QTest::addColumn<int>("catalogueSize");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("series");
    QTest::addColumn<QStringList>("orphans");
    // The catalogue holds s0 … s<size-1>; the favorites name s1, s9999 twice and "Series" s7.
    QTest::newRow("answered whole") << 10 << 200 << QStringList{u"s1"_s} << QStringList{u"s9999"_s};
    // When the look-up fails, no series is known. Calling s1 or s9999 an orphan would then offer
    // to remove favorites that may still exist.
    QTest::newRow("failed") << 10 << 500 << QStringList{} << QStringList{};
    // An answer as long as its limit may have left titles out, so the absence of s9999 proves
    // nothing. The found s1 is still shown.
    QTest::newRow("cut off at its limit") << 5000 << 200 << QStringList{u"s1"_s} << QStringList{};
}

void TestFavoritesController::orphansOnlyWhenTheLookUpWasWhole()
{
    QFETCH(int, catalogueSize);
    QFETCH(int, status);
    QFETCH(QStringList, series);
    QFETCH(QStringList, orphans);
    FavoritesPage page;
    // The movies are listed as m2, m1, against the catalogue's order, to show whose order counts.
    // s9999 appears twice but gives one orphan. s7 is typed "Series" with a capital and lands in
    // neither list, although the catalogue holds it.
    const QJsonArray rows{favoriteRow(u"m2"_s, u"movie"_s), favoriteRow(u"m1"_s, u"movie"_s),
        favoriteRow(u"s9999"_s, u"series"_s), favoriteRow(u"s1"_s, u"series"_s), favoriteRow(u"s9999"_s, u"series"_s),
        favoriteRow(u"s7"_s, u"Series"_s), favoriteRow(u"c1"_s, u"channel"_s)};
    // Each typed request picks its own kinds from the whole list.
    page.fixture.cloud.on("GET", u"/profiles/p1/favorites"_s, dataAnswer(rows));
    page.fixture.cloud.on("GET", u"/movies"_s, dataAnswer(numberedTitles(u"m"_s, 0, 5)));
    page.fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedTitles(u"c"_s, 0, 5)));
    // Only the series answer carries the row's status, so movies and channels load in each case.
    page.fixture.cloud.on("GET", u"/series"_s, dataAnswer(numberedTitles(u"s"_s, 0, catalogueSize), status));
    page.open();
    QAbstractItemModelTester tester(page.controller->orphans(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_VERIFY(page.controller->view() != ViewCase::Loading);

    // The page shows content even when the series look-up failed, because the other rails have
    // cards.
    QCOMPARE(page.controller->view(), ViewCase::Content);
    QCOMPARE(page.ids(page.controller->movies()), (QStringList{u"m2"_s, u"m1"_s}));
    QCOMPARE(page.ids(page.controller->channels()), QStringList{u"c1"_s});
    QCOMPARE(page.ids(page.controller->series()), series);
    QCOMPARE(page.ids(page.controller->orphans()), orphans);
}

void TestFavoritesController::removingAnOrphanReloads()
{
    FavoritesPage page;
    // Both handlers below share this list, so the answer to a GET depends on whether the DELETE
    // has already come.
    QJsonArray rows{favoriteRow(u"gone-series-0001"_s, u"series"_s)};
    page.fixture.cloud.on(
        "GET", u"/profiles/p1/favorites"_s, [&rows](const RecordedRequest&) { return dataAnswer(rows); });
    // The catalogue holds just s0 to s2, well below the limit, so the missing id counts as an
    // orphan.
    page.fixture.cloud.on("GET", u"/series"_s, dataAnswer(numberedTitles(u"s"_s, 0, 3)));
    page.fixture.cloud.on("DELETE", u"/profiles/p1/favorites/*"_s, [&rows](const RecordedRequest&) {
        rows = QJsonArray();
        return FakeResponse::empty(204);
    });
    page.open();
    QTRY_COMPARE(page.ids(page.controller->orphans()), QStringList{u"gone-series-0001"_s});
    // An orphan has no catalogue title, so its shortened id stands in for the name.
    QCOMPARE(page.controller->orphans()->rows().first().name, u"gone-ser…0001"_s);

    page.controller->removeOrphan(u"gone-series-0001"_s);
    // The handler accepts a DELETE for any id, so the exact path is checked here.
    QTRY_COMPARE(page.fixture.cloud.count("DELETE", u"/profiles/p1/favorites/gone-series-0001"_s), 1);
    // The view turns empty only if the favorites are read again after the removal.
    QTRY_COMPARE(page.controller->view(), ViewCase::Empty);
    QCOMPARE(page.controller->orphans()->count(), 0);
}

void TestFavoritesController::noProfileShowsTheErrorWithoutRequests()
{
    FavoritesPage page(std::nullopt);
    page.open();
    QTRY_COMPARE(page.controller->view(), ViewCase::Error);
    QCOMPARE(page.controller->errorText(), u"Error: No selected profile. Select a profile first."_s);
    // The missing profile is noticed before any request goes out.
    QCOMPARE(page.fixture.cloud.requests().size(), 0);
}

void TestFavoritesController::shortIds_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("label");
    QTest::newRow("14 characters") << u"abcdefghijklmn"_s << u"abcdefghijklmn"_s;
    // Beyond 14 characters the first eight and the last four are kept around an ellipsis:
    // "abcdefgh" and "lmno", with "ijk" dropped.
    QTest::newRow("15 characters") << u"abcdefghijklmno"_s << u"abcdefgh…lmno"_s;
}

void TestFavoritesController::shortIds()
{
    QFETCH(QString, id);
    QFETCH(QString, label);
    QCOMPARE(shortFavoriteId(id), label);
}

QTEST_GUILESS_MAIN(TestFavoritesController)
#include "tst_favorites_controller.moc"

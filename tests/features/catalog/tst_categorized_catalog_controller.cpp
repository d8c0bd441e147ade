// The categorized catalogue's loading against the fake cloud: categories of the kind,
// pages of 500 merged without repeats, paging that ends, filter and sort restarts that
// drop late pages, and the restart after a catalogue change.

#include "catalog_cloud.h"
#include "core/content/catalog_refresh_notifier.h"
#include "features/catalog/domain/catalog_content_kind.h"
#include "features/catalog/presentation/categorized_catalog_controller.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

// Drives one page controller per test through start, scrolling, filter and sort, and judges it by
// its models and by the requests the fake cloud recorded. A test scripts the cloud's answers first
// and then calls Page::open, because opening starts the load at once. Answers arrive through the
// event loop, so results are awaited with the QTRY macros before the next step. Held answers let
// one test choose the order in which replies land. The category filter and the icon choice are
// plain functions and are checked without a page.
class TestCategorizedCatalogController : public QObject {
    Q_OBJECT

private slots:
    // QtTest runs the slot with the _data suffix first and then calls the plain slot once per row
    // it added, so the two names must stay in step.
    void categoriesOfTheKind_data();
    void categoriesOfTheKind();
    void pagingEnds_data();
    void pagingEnds();
    void repeatedItemsShowOnce();
    void sortChangeDropsTheLatePage();
    void filterSendsTheEncodedId_data();
    void filterSendsTheEncodedId();
    void unchangedChoicesSendNothing();
    void catalogChangeRestartsKeepingChoices();
    void filtersShowLabelsAndCounts();
    void tvEntryIcons_data();
    void tvEntryIcons();

private:
    // Member order matters: members are destroyed from last to first, so the tester goes before
    // the controller that owns the watched model, and the controller goes before the repository
    // and notifier it was given pointers to.
    struct Page {
        ContentFixture fixture;
        CatalogRefreshNotifier notifier;
        std::unique_ptr<CategorizedCatalogController> controller;
        std::unique_ptr<QAbstractItemModelTester> tester;

        // Call once the cloud's answers are registered. The kind is set before start, since it
        // decides which list is requested, and the tester is attached before start so that it also
        // watches the first rows go in.
        void open(CatalogContentKind kind)
        {
            CatalogPageServices services;
            services.repository = &fixture.repository;
            services.catalogNotifier = &notifier;
            controller = std::make_unique<CategorizedCatalogController>(services);
            controller->setKind(kind);
            tester = std::make_unique<QAbstractItemModelTester>(
                controller->items(), QAbstractItemModelTester::FailureReportingMode::QtTest);
            controller->start();
        }
        // Counts by path alone, so first pages, further pages and restarts with another filter or
        // sort all add up in one number.
        int pageRequests(const QString& path) const { return fixture.cloud.count("GET", path); }
        QStringList ids() const
        {
            // Keeps the order and any repeats of the model, which is what lets the tests check
            // both.
            QStringList ids;
            for (const CatalogCard& card : controller->items()->rows()) {
                ids.append(card.id);
            }
            return ids;
        }
    };
};

void TestCategorizedCatalogController::categoriesOfTheKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QStringList>("ids");
    // Unnamed first, then by name ignoring case; the prefix test ignores case too.
    QTest::newRow("live") << int(CatalogContentKind::LiveTv) << QStringList{u"live_0"_s, u"LIVE_7"_s, u"live_b"_s};
    // "vodka" begins with "vod" but has no underscore after it, so only "vod_1" belongs to the
    // movies.
    QTest::newRow("movies") << int(CatalogContentKind::Movies) << QStringList{u"vod_1"_s};
    // None of the sample ids carries a series prefix, so the result is an empty list, not the
    // whole one.
    QTest::newRow("series") << int(CatalogContentKind::Series) << QStringList{};
}

void TestCategorizedCatalogController::categoriesOfTheKind()
{
    QFETCH(int, kind);
    QFETCH(QStringList, ids);
    // For live TV the nameless live_0 comes first, then LIVE_7 as "Alpha", then live_b as "beta".
    // The id live7 is dropped for want of the underscore.
    const QList<Category> categories{
        {u"live_b"_s, u"beta"_s, {}, {}},
        {u"LIVE_7"_s, u"Alpha"_s, {}, {}},
        {u"live_0"_s, {}, {}, {}},
        {u"live7"_s, u"Other"_s, {}, {}},
        {u"vodka"_s, u"Drinks"_s, {}, {}},
        {u"vod_1"_s, u"Films"_s, {}, {}},
    };
    QStringList kept;
    for (const Category& category : filterServerCategories(categories, CatalogContentKind(kind))) {
        kept.append(category.id);
    }
    // Comparing whole lists checks the order as well as the choice.
    QCOMPARE(kept, ids);
}

void TestCategorizedCatalogController::pagingEnds_data()
{
    QTest::addColumn<int>("firstPageSize");
    QTest::addColumn<int>("secondPageFirstId");
    QTest::addColumn<int>("secondPageSize");
    QTest::addColumn<int>("expectedPageRequests");
    QTest::addColumn<int>("expectedItems");

    // 499 records are one fewer than the page size of 500, so the first answer already tells that
    // nothing follows.
    QTest::newRow("short first page") << 499 << 0 << 0 << 1 << 499;
    // A full page cannot tell whether more follows, so one further request is needed to find the
    // end.
    QTest::newRow("full page, then empty") << 500 << 0 << 0 << 2 << 500;
    // The second page is full again but holds m0 to m499 once more. Nothing new came, and that
    // must end the paging, or a server that repeats itself would be asked for ever.
    QTest::newRow("full page, then only repeats") << 500 << 0 << 500 << 2 << 500;
    // The second page brings m500 to m519, so 500 + 20 = 520 items are shown.
    QTest::newRow("full page, then a short one") << 500 << 500 << 20 << 2 << 520;
}

void TestCategorizedCatalogController::pagingEnds()
{
    QFETCH(int, firstPageSize);
    QFETCH(int, secondPageFirstId);
    QFETCH(int, secondPageSize);
    QFETCH(int, expectedPageRequests);
    QFETCH(int, expectedItems);

    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    // The handler holds references to the fetched values. They are declared before the page, so
    // they outlive the cloud that calls it.
    page.fixture.cloud.on("GET", u"/movies"_s, [&](const RecordedRequest& request) {
        const bool first = request.query.queryItemValue(u"page"_s) == u"1";
        return dataAnswer(first ? numberedTitles(u"m"_s, 0, firstPageSize)
                                : numberedTitles(u"m"_s, secondPageFirstId, secondPageSize));
    });
    page.open(CatalogContentKind::Movies);
    QTRY_COMPARE(page.controller->items()->count(), firstPageSize);
    // Rows and flag are both awaited, so that the next scroll call cannot be ignored merely
    // because a load is still running.
    QTRY_VERIFY(!page.controller->items()->loading());
    QCOMPARE(page.controller->view(), ViewCase::Content);

    // Far from the end: nothing; near it: the next page, once.
    page.controller->viewScrolled(601);
    QCOMPARE(page.pageRequests(u"/movies"_s), 1);
    // 600 is the largest distance from the end that asks for a page. The call with 0 comes right
    // after it, while that request may still be running, and must not send a second one.
    page.controller->viewScrolled(600);
    page.controller->viewScrolled(0);
    QTRY_VERIFY(!page.controller->items()->loading());
    // By now the end is known in each of the four rows, so this call must send nothing. If only
    // repeats had not ended the paging, a third request would show up in the count below.
    page.controller->viewScrolled(0);
    QTRY_VERIFY(!page.controller->items()->loading());

    QCOMPARE(page.pageRequests(u"/movies"_s), expectedPageRequests);
    QCOMPARE(page.controller->items()->count(), expectedItems);
    QVERIFY(page.controller->items()->atEnd());
    const RecordedRequest last = page.fixture.cloud.requestsTo("GET", u"/movies"_s).last();
    QCOMPARE(last.query.queryItemValue(u"limit"_s), u"500"_s);
    QCOMPARE(last.query.queryItemValue(u"sort"_s), u"latest"_s);
    // Without a chosen category the parameter is left out altogether, not sent empty.
    QVERIFY(!last.query.hasQueryItem(u"category_id"_s));
}

void TestCategorizedCatalogController::repeatedItemsShowOnce()
{
    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    // Page 1 carries s0 to s498 and s0 again: 500 records but 499 different items. Page 2 carries
    // s495 to s504, of which four are known and six are new, so the list grows to 499 + 6 = 505.
    page.fixture.cloud.on("GET", u"/series"_s, [](const RecordedRequest& request) {
        if (request.query.queryItemValue(u"page"_s) == u"1") {
            // s0 twice inside the page, and 500 records in all.
            QJsonArray rows = numberedTitles(u"s"_s, 0, 499);
            rows.append(record(u"s0"_s, u"Again"_s));
            return dataAnswer(rows);
        }
        return dataAnswer(numberedTitles(u"s"_s, 495, 10));
    });
    page.open(CatalogContentKind::Series);
    QTRY_COMPARE(page.controller->items()->count(), 499);
    QTRY_VERIFY(!page.controller->items()->loading());
    // A second page is asked for although only 499 rows are shown, so a page counts as full by the
    // records received. Counted after the merge, 499 would look like a short page and end the
    // paging.
    page.controller->viewScrolled(0);
    QTRY_COMPARE(page.controller->items()->count(), 505);
    const QStringList ids = page.ids();
    QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), ids.size());
    QCOMPARE(ids.first(), u"s0"_s);
    // The first record of an id wins: the later one named "Again" does not overwrite the row.
    QCOMPARE(page.controller->items()->rows().first().name, u"Title 0"_s);
    QCOMPARE(ids.last(), u"s504"_s);
}

void TestCategorizedCatalogController::sortChangeDropsTheLatePage()
{
    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    // Held requests stay unanswered until the test releases them, which makes the order of the
    // replies certain.
    page.fixture.cloud.hold("GET", u"/channels"_s);
    page.open(CatalogContentKind::LiveTv);
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 1);
    page.fixture.cloud.answerHeld(0, dataAnswer(numberedTitles(u"c"_s, 0, 500)));
    QTRY_COMPARE(page.controller->items()->count(), 500);
    QTRY_VERIFY(!page.controller->items()->loading());

    page.controller->viewScrolled(0);
    // The first request left the held list when it was answered, so the one held now is page 2.
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 1);
    QVERIFY(page.controller->loadingMore());
    page.controller->changeSort(u"name_asc"_s);
    // Checked without waiting: the 500 old rows must give way to the loading view as soon as the
    // sort changes.
    QCOMPARE(page.controller->view(), ViewCase::Loading);
    // The old page 2 still waits at index 0, and the restarted page 1 joins it at index 1.
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 2);
    const RecordedRequest restart = page.fixture.cloud.requestsTo("GET", u"/channels"_s).last();
    QCOMPARE(restart.query.queryItemValue(u"page"_s), u"1"_s);
    QCOMPARE(restart.query.queryItemValue(u"sort"_s), u"name_asc"_s);

    // The old second page arrives after the restart, before the new first page.
    page.fixture.cloud.answerHeld(0, dataAnswer(numberedTitles(u"c"_s, 500, 500)));
    // Index 0 once more, because the old request has left the list and the new one has moved up.
    // The old answer held 500 unseen ids, so a single merged row would spoil the count and the ids
    // checked below.
    page.fixture.cloud.answerHeld(0, dataAnswer(numberedTitles(u"n"_s, 0, 3)));
    QTRY_COMPARE(page.controller->items()->count(), 3);
    // One more round trip, so the late answer has surely been read by now.
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    await(page.fixture.repository.getCategories());
    QCOMPARE(page.ids(), (QStringList{u"n0"_s, u"n1"_s, u"n2"_s}));
    QCOMPARE(page.controller->sortKey(), u"name_asc"_s);
    QCOMPARE(page.controller->sortLabel(), u"Name A–Z"_s);
}

void TestCategorizedCatalogController::filterSendsTheEncodedId_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("parameter");
    // Channels are filtered through group_id, while movies and series use category_id.
    QTest::newRow("live") << int(CatalogContentKind::LiveTv) << u"/channels"_s << u"group_id"_s;
    QTest::newRow("movies") << int(CatalogContentKind::Movies) << u"/movies"_s << u"category_id"_s;
    QTest::newRow("series") << int(CatalogContentKind::Series) << u"/series"_s << u"category_id"_s;
}

void TestCategorizedCatalogController::filterSendsTheEncodedId()
{
    QFETCH(int, kind);
    QFETCH(QString, path);
    QFETCH(QString, parameter);
    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    page.fixture.cloud.on("GET", path, dataAnswer(numberedTitles(u"x"_s, 0, 2)));
    page.open(CatalogContentKind(kind));
    QTRY_COMPARE(page.controller->items()->count(), 2);

    // The id holds characters that have a meaning in a query. Sent raw, the "&" would end the
    // value after "LIVE_7 a" and begin a parameter named b. The id is also in no category list
    // here, and the controller still takes it.
    const QString id = u"LIVE_7 a&b=c+d"_s;
    page.controller->selectFilter(id);
    QCOMPARE(page.controller->selectedCategory(), id);
    QTRY_COMPARE(page.pageRequests(path), 2);
    const RecordedRequest request = page.fixture.cloud.requestsTo("GET", path).last();
    // The value is decoded fully before the comparison, so it must come back exactly as it was
    // chosen.
    QCOMPARE(request.query.queryItemValue(parameter, QUrl::FullyDecoded), id);
    QCOMPARE(request.query.queryItemValue(u"page"_s), u"1"_s);
    QTRY_COMPARE(page.controller->items()->count(), 2);

    // An empty id clears the filter, which is a change and so sends a third request.
    page.controller->selectFilter({});
    QTRY_COMPARE(page.pageRequests(path), 3);
    QVERIFY(!page.fixture.cloud.requestsTo("GET", path).last().query.hasQueryItem(parameter));
}

void TestCategorizedCatalogController::unchangedChoicesSendNothing()
{
    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({categoryJson(u"vod_1"_s, u"Films"_s)}));
    page.fixture.cloud.on("GET", u"/movies"_s, dataAnswer(numberedTitles(u"m"_s, 0, 2)));
    page.open(CatalogContentKind::Movies);
    QTRY_COMPARE(page.controller->items()->count(), 2);
    // These three calls change nothing: no category is chosen yet, "latest" is already the sort,
    // and an empty sort key is ignored.
    page.controller->selectFilter({});
    page.controller->changeSort(u"latest"_s);
    page.controller->changeSort({});
    page.controller->selectFilter(u"vod_1"_s);
    page.controller->selectFilter(u"vod_1"_s);
    // One request came from the start and one from the first choice of vod_1. Choosing the same
    // category again adds none.
    QTRY_COMPARE(page.pageRequests(u"/movies"_s), 2);
    QTRY_COMPARE(page.controller->items()->count(), 2);
    // Counted again once the rows are back, so that a surplus request sent in the meantime would
    // be noticed.
    QCOMPARE(page.pageRequests(u"/movies"_s), 2);
}

void TestCategorizedCatalogController::catalogChangeRestartsKeepingChoices()
{
    Page page;
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({categoryJson(u"vod_1"_s, u"Films"_s)}));
    page.fixture.cloud.on("GET", u"/movies"_s, dataAnswer(numberedTitles(u"m"_s, 0, 2)));
    page.open(CatalogContentKind::Movies);
    QTRY_COMPARE(page.controller->items()->count(), 2);
    page.controller->selectFilter(u"vod_1"_s);
    page.controller->changeSort(u"rating"_s);
    // The start, the filter and the sort each sent a request of their own, which makes three.
    QTRY_COMPARE(page.pageRequests(u"/movies"_s), 3);
    QTRY_COMPARE(page.controller->items()->count(), 2);

    // The category is gone from the new catalogue; its id is still sent.
    page.fixture.cloud.on("GET", u"/categories"_s, categoriesAnswer({}));
    // The notice makes the controller ask for both the categories and the first page again, hence
    // two category requests and a fourth one for movies.
    page.notifier.notifyCatalogReloaded();
    QTRY_COMPARE(page.pageRequests(u"/categories"_s), 2);
    QTRY_COMPARE(page.pageRequests(u"/movies"_s), 4);
    const RecordedRequest request = page.fixture.cloud.requestsTo("GET", u"/movies"_s).last();
    QCOMPARE(request.query.queryItemValue(u"category_id"_s), u"vod_1"_s);
    QCOMPARE(request.query.queryItemValue(u"sort"_s), u"rating"_s);
    QCOMPARE(request.query.queryItemValue(u"page"_s), u"1"_s);
    QTRY_COMPARE(page.controller->items()->count(), 2);
    // Only the "All" row is left, since the new answer lists no categories, yet the chosen id
    // stays in force.
    QCOMPARE(page.controller->filters()->count(), 1);
}

void TestCategorizedCatalogController::filtersShowLabelsAndCounts()
{
    Page page;
    // live_2 comes with a count of 0 and live_1 with neither name nor count. The separate total of
    // 120 feeds the "All" row.
    page.fixture.cloud.on("GET", u"/categories"_s,
        categoriesAnswer(
            {categoryJson(u"live_2"_s, u"News"_s, 0), categoryJson(u"live_1"_s)}, QJsonObject{{u"live"_s, 120}}));
    page.fixture.cloud.on("GET", u"/channels"_s, dataAnswer(QJsonArray()));
    page.open(CatalogContentKind::LiveTv);
    QTRY_COMPARE(page.controller->view(), ViewCase::Empty);
    QAbstractItemModelTester tester(page.controller->filters(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // This refers to the model's own list, so nothing that reloads the categories may run while it
    // is in use.
    const QList<CatalogFilterRow>& rows = page.controller->filters()->rows();
    QCOMPARE(rows.size(), 3);
    QCOMPARE(rows[0], (CatalogFilterRow{{}, u"All"_s, u"All Channels"_s, u"120 items"_s, true, u"live_tv"_s, true}));
    // Unnamed before named, shown by its id, without a count line.
    QCOMPARE(rows[1], (CatalogFilterRow{u"live_1"_s, u"live_1"_s, u"live_1"_s, {}, false, u"folder"_s, false}));
    // A count of 0 is a known count and gets its line, unlike the missing count of live_1.
    QCOMPARE(rows[2], (CatalogFilterRow{u"live_2"_s, u"News"_s, u"News"_s, u"0 items"_s, false, u"folder"_s, false}));

    // The TV sort dialog offers no rating for channels.
    int offeredOnTv = 0;
    for (const CatalogSortRow& row : page.controller->sortOptions()->rows()) {
        offeredOnTv += row.offeredOnTv ? 1 : 0;
    }
    // The option is only flagged as not offered on TV. It stays in the model, so there are still
    // five rows, of which four are flagged as offered.
    QCOMPARE(page.controller->sortOptions()->rowCount(), 5);
    QCOMPARE(offeredOnTv, 4);
}

void TestCategorizedCatalogController::tvEntryIcons_data()
{
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("selected");
    QTest::addColumn<QString>("shown");
    QTest::newRow("folder, selected: filled") << u"folder"_s << true << u"folder"_s;
    // The folder is the one icon here with a second form, so only its row changes with the
    // selection.
    QTest::newRow("folder: outlined") << u"folder"_s << false << u"folder_open"_s;
    QTest::newRow("live TV stays") << u"live_tv"_s << true << u"live_tv"_s;
    QTest::newRow("live TV stays, unselected") << u"live_tv"_s << false << u"live_tv"_s;
}

void TestCategorizedCatalogController::tvEntryIcons()
{
    QFETCH(QString, icon);
    QFETCH(bool, selected);
    QFETCH(QString, shown);
    QCOMPARE(CategorizedCatalogController::categoryIcon(icon, selected), shown);
}

// Starts a core application without a GUI, which gives the tests their event loop. The moc file
// included below is needed because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestCategorizedCatalogController)
#include "tst_categorized_catalog_controller.moc"

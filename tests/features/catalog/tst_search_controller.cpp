// The search page's logic against the fake cloud with a hand-fired debounce timer:
// one request per settled text, short texts never sent, the newest search wins, and a
// failed search shows as no results.

#include "catalog_cloud.h"
#include "features/catalog/presentation/search_controller.h"
#include "support/manual_one_shot_timer.h"

#include <QAbstractItemModelTester>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// Feeds text to the search controller, fires its debounce timer by hand and checks what was sent
// and what is shown. SearchPage builds the controller around a manual timer, so no test waits for
// real time, and a search goes out only when a test calls fire(). Answers then come back through
// the event loop and are awaited. This helper builds such an answer and leaves empty groups out,
// so the controller also meets answers in which a whole group is missing.
FakeResponse searchAnswer(const QJsonArray& movies, const QJsonArray& series, const QJsonArray& channels)
{
    QJsonObject found;
    if (!movies.isEmpty()) {
        found.insert(u"movies"_s, movies);
    }
    if (!series.isEmpty()) {
        found.insert(u"series"_s, series);
    }
    if (!channels.isEmpty()) {
        found.insert(u"channels"_s, channels);
    }
    return FakeResponse::json(QJsonObject{{u"data"_s, found}});
}

struct SearchPage {
    ContentFixture fixture;
    // Only borrowed: the controller owns the timer, so this pointer is valid as long as the
    // controller lives.
    ManualOneShotTimer* timer = nullptr;
    std::unique_ptr<SearchController> controller;

    SearchPage()
    {
        auto owned = std::make_unique<ManualOneShotTimer>();
        // Taken before the move below, after which the local pointer is empty.
        timer = owned.get();
        CatalogPageServices services;
        services.repository = &fixture.repository;
        controller = std::make_unique<SearchController>(services, std::move(owned));
    }
    int requests() const { return fixture.cloud.count("GET", u"/search"_s); }
};

} // namespace

class TestSearchController : public QObject {
    Q_OBJECT

private slots:
    void typingThenPausingSendsOneRequest();
    void shortTextsAreNeverSent_data();
    void shortTextsAreNeverSent();
    void newestSearchWins();
    void failedSearchShowsNoResults();
    void clearEmptiesTheResults();
};

void TestSearchController::typingThenPausingSendsOneRequest()
{
    SearchPage page;
    page.fixture.cloud.on(
        "GET", u"/search"_s, searchAnswer({}, {}, QJsonArray{record(u"c1"_s, u"News"_s), record(u"c2"_s, u"Sport"_s)}));
    QAbstractItemModelTester tester(
        page.controller->channels(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // "d" is too short to arm the timer. "du" arms it and "  dun " arms it anew, which makes the
    // two armings checked below.
    page.controller->textEdited(u"d"_s);
    page.controller->textEdited(u"du"_s);
    page.controller->textEdited(u"  dun "_s);
    QCOMPARE(page.timer->pendingDelay(), std::optional(SearchController::debounce));
    QCOMPARE(page.timer->armed().size(), 2);
    // Firing stands in for the pause in typing and starts the one search. The loading view must be
    // there at once, before any answer.
    page.timer->fire();
    QCOMPARE(page.controller->view(), ViewCase::Loading);
    QTRY_COMPARE(page.controller->view(), ViewCase::Content);

    QCOMPARE(page.requests(), 1);
    const RecordedRequest request = page.fixture.cloud.requestsTo("GET", u"/search"_s).first();
    // The text is sent without its surrounding blanks.
    QCOMPARE(request.query.queryItemValue(u"q"_s), u"dun"_s);
    QCOMPARE(request.query.queryItemValue(u"limit"_s), u"50"_s);
    QCOMPARE(request.query.queryItemValue(u"page"_s), u"1"_s);
    // Only channels: only the live rail has cards, in the answer's order.
    QCOMPARE(page.controller->movies()->count(), 0);
    QCOMPARE(page.controller->series()->count(), 0);
    QCOMPARE(page.controller->channels()->rows().at(1).name, u"Sport"_s);
}

void TestSearchController::shortTextsAreNeverSent_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("emptyText");
    // With no text at all the page shows its own title instead of a line about missing results.
    QTest::newRow("nothing") << QString() << u"Search Screen"_s;
    // The length is judged after trimming: five characters typed, one left, so nothing is sent.
    QTest::newRow("one letter between blanks") << u"  x  "_s << u"No results for \"x\""_s;
}

void TestSearchController::shortTextsAreNeverSent()
{
    QFETCH(QString, text);
    QFETCH(QString, emptyText);
    SearchPage page;
    // A pending search for a longer text is called off when the text shrinks again.
    page.controller->textEdited(u"xy"_s);
    page.controller->textEdited(text);
    QVERIFY(!page.timer->isActive());
    // No waiting is needed here, since a short text settles the view without a request.
    QCOMPARE(page.controller->view(), ViewCase::Empty);
    QCOMPARE(page.controller->emptyText(), emptyText);
    QCOMPARE(page.controller->query(), text.trimmed());
    QCOMPARE(page.requests(), 0);
}

void TestSearchController::newestSearchWins()
{
    SearchPage page;
    // Both searches are held so that the test can answer them in the wrong order.
    page.fixture.cloud.hold("GET", u"/search"_s);
    page.controller->textEdited(u"old"_s);
    page.timer->fire();
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 1);
    page.controller->textEdited(u"new"_s);
    page.timer->fire();
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 2);

    // Index 1 is the newer search, which is answered first. The older one keeps index 0 and is
    // answered afterwards.
    page.fixture.cloud.answerHeld(1, searchAnswer(QJsonArray{record(u"m-new"_s, u"New"_s)}, {}, {}));
    QTRY_COMPARE(page.controller->view(), ViewCase::Content);
    page.fixture.cloud.answerHeld(0, searchAnswer(QJsonArray{record(u"m-old"_s, u"Old"_s)}, {}, {}));
    // One more round trip, so the late answer has surely been read by now.
    page.fixture.cloud.on("GET", u"/categories"_s, dataAnswer(QJsonArray()));
    await(page.fixture.repository.getCategories());
    QCOMPARE(page.controller->query(), u"new"_s);
    QCOMPARE(page.controller->movies()->rows().size(), 1);
    // Had the late answer been taken, m-old would have replaced this row.
    QCOMPARE(page.controller->movies()->rows().first().id, u"m-new"_s);
}

void TestSearchController::failedSearchShowsNoResults()
{
    SearchPage page;
    // The server's message "boom" must not reach the viewer, who sees the same line as for a
    // search without hits.
    page.fixture.cloud.on("GET", u"/search"_s, FakeResponse::json(QJsonObject{{u"message"_s, u"boom"_s}}, 500));
    page.controller->textEdited(u"lost"_s);
    page.timer->fire();
    QTRY_COMPARE(page.requests(), 1);
    QTRY_COMPARE(page.controller->view(), ViewCase::Empty);
    QCOMPARE(page.controller->emptyText(), u"No results for \"lost\""_s);
}

void TestSearchController::clearEmptiesTheResults()
{
    SearchPage page;
    page.fixture.cloud.on("GET", u"/search"_s, searchAnswer(QJsonArray{record(u"m1"_s, u"One"_s)}, {}, {}));
    page.controller->textEdited(u"one"_s);
    page.timer->fire();
    QTRY_COMPARE(page.controller->view(), ViewCase::Content);
    // Arms the timer again while results are showing, so clear() has both a pending search and old
    // cards to do away with.
    page.controller->textEdited(u"ones"_s);
    page.controller->clear();
    QVERIFY(!page.timer->isActive());
    QCOMPARE(page.controller->query(), QString());
    QCOMPARE(page.controller->view(), ViewCase::Empty);
    QCOMPARE(page.controller->emptyText(), u"Search Screen"_s);
    // Still the one request for "one": the search for "ones" was called off and clearing sends
    // nothing.
    QCOMPARE(page.requests(), 1);
}

QTEST_GUILESS_MAIN(TestSearchController)
#include "tst_search_controller.moc"

// The catalogue repository against the fake cloud: pages and their 120 s cache,
// titles and their 300 s cache, the kids refusal, episodes, categories shared while
// pending, search, favorites and recent lists resolved to records, the 10 s history
// memo, and the resets (catalogue reload, profile change, history removals).

#include "content_fixture.h"
#include "core/content/episode_resolution.h"
#include "core/content/kids_content_blocked_exception.h"
#include "core/content/malformed_answer_error.h"

#include <QRegularExpression>
#include <QTest>
#include <memory>

using namespace tavrin::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Lets a whole scripted answer be a column of a data table, so one test body can run against many
// cloud answers.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)

namespace {

// Empty artwork arguments leave the keys out altogether, so such a movie has no cover or backdrop
// member at all. The tests on borrowed artwork depend on that.
QJsonObject movieJson(const QString& id, const QString& cover = {}, const QString& backdrop = {})
{
    QJsonObject movie = record(id, u"Movie "_s + id);
    if (!cover.isEmpty()) {
        movie.insert(u"cover"_s, cover);
    }
    if (!backdrop.isEmpty()) {
        movie.insert(u"backdrop_path"_s, backdrop);
    }
    return movie;
}

// Serves for favorites rows as well as history rows, since both name their title by contentType
// and contentId.
QJsonObject historyRow(const QString& type, const QString& id, const QString& seriesId = {})
{
    QJsonObject row{{u"contentType"_s, type}, {u"contentId"_s, id}};
    if (!seriesId.isEmpty()) {
        row.insert(u"seriesId"_s, seriesId);
    }
    return row;
}

// Numbering starts at 1: prefix "c" with a count of 3 gives c1, c2 and c3. An empty prefix gives
// the plain numbers as ids.
QJsonArray numberedRecords(const QString& prefix, int count)
{
    QJsonArray records;
    for (int i = 1; i <= count; ++i) {
        records.append(record(prefix + QString::number(i), u"Title "_s + QString::number(i)));
    }
    return records;
}

// Keeps order and duplicates, so comparing the result also checks the sequence of the records and
// not just which ones are there.
template <typename Record> QStringList idsOf(const QList<Record>& records)
{
    QStringList ids;
    for (const Record& item : records) {
        ids.append(item.id);
    }
    return ids;
}

// Has to be called before the code that logs. Each call accounts for one debug message, and QTest
// fails the test if that message does not come. The text is escaped and anchored at the start, so
// the failure details that follow the prefix stay free.
void expectDiagnostic(const QString& startingWith)
{
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(u'^' + QRegularExpression::escape(startingWith)));
}

} // namespace

// Each test builds its own fixture, scripts the fake cloud's answers by method and path, then
// awaits repository calls. Caching is seen from outside: the clock is moved by hand and the
// requests that reached the cloud are counted. A count that stays the same means a cached answer;
// one that grows means the cloud was asked again.
class TestContentRepository : public QObject {
    Q_OBJECT

private slots:
    void shortPagesAreKeptFor120Seconds();
    void onlyShortPagesAreKept_data();
    void onlyShortPagesAreKept();
    void pageAnswers_data();
    void pageAnswers();
    void pageQueries_data();
    void pageQueries();
    void titlesAreKeptFor300Seconds();
    void titleFailures_data();
    void titleFailures();
    void everyIdIsEncodedInThePath_data();
    void everyIdIsEncodedInThePath();
    void emptyIdsSendNothing();
    void episodeAsksWithItsSeriesOnlyWhenGiven();
    void seasonEpisodeAnswers_data();
    void seasonEpisodeAnswers();
    void categoriesAreSharedWhilePending();
    void categoryAnswers_data();
    void categoryAnswers();
    void searchAnswers_data();
    void searchAnswers();
    void favoritesResolveToCatalogueRecords();
    void favoritesOfChannelsAcceptBothKinds();
    void favoritesWithoutUsableIdsAskNoCatalogue();
    void recentChannelsStopAtTen();
    void recentMoviesBorrowMissingArtwork();
    void recentMoviesFailWithAnyLookup();
    void recentEpisodesResolveInHistoryOrder();
    void historyIsMemoisedFor10Seconds();
    void historyFailureGivesEmptyLists();
    void profileChangeEmptiesEveryProfileCache();
    void historyRemovalsEmptyTheMemo();
    void catalogueResetsLeaveTheOtherCaches();
    void answersFromBeforeAResetAreNotKept();
    void answersAfterTheRepositoryIsGoneTouchNothing();
    void episodeResolutionPrefersTheRicherReading();
    void tmdbSearchAndOverride();
};

void TestContentRepository::shortPagesAreKeptFor120Seconds()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/movies"_s, dataAnswer(QJsonArray{movieJson(u"1"_s, u"c.jpg"_s)}));

    const QList<Movie> first = await(fixture.repository.getMovies(15));
    // The limit is inclusive: a page exactly 120 s old is still served, and one more second below
    // makes it stale.
    fixture.clock.advance(120s);
    const QList<Movie> second = await(fixture.repository.getMovies(15));
    QCOMPARE(second, first);
    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 1);

    fixture.clock.advance(1s);
    await(fixture.repository.getMovies(15));
    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 2);
    // Another page, category or sort is another entry.
    await(fixture.repository.getMovies(15, u"3"_s));
    await(fixture.repository.getMovies(15, std::nullopt, 2));
    await(fixture.repository.getMovies(15, std::nullopt, 1, u"name"_s));
    // Two requests so far plus one each for the category, the second page and the sort. If one of
    // these were missing from the cache key, the count would stay below 5 and callers would get
    // the wrong page.
    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 5);
}

// Pages with a limit from 1 to 20 are kept. The rows sit on both edges: 20 asks once for two
// calls, while 21 and 0 ask twice.
void TestContentRepository::onlyShortPagesAreKept_data()
{
    QTest::addColumn<int>("limit");
    QTest::addColumn<int>("requests");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("20") << 20 << 1;
    QTest::newRow("21") << 21 << 2;
    QTest::newRow("0") << 0 << 2;
    QTest::newRow("5000") << 5000 << 2;
}

void TestContentRepository::onlyShortPagesAreKept()
{
    QFETCH(int, limit);
    QFETCH(int, requests);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 2)));

    // The cloud sends two records whatever the limit, so it is the limit asked for, not the size
    // of the answer, that decides on keeping. With limit 1 both records still come back: the
    // answer is not trimmed.
    QCOMPARE(await(fixture.repository.getChannels(limit)).size(), 2);
    QCOMPARE(await(fixture.repository.getChannels(limit)).size(), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/channels"_s), requests);
}

// The kept column separates a valid answer, which may be empty, from one that merely reads as
// empty. The second kind must be asked for again, or a passing fault would hide the catalogue for
// the whole cache time.
void TestContentRepository::pageAnswers_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<QString>("diagnostic");
    QTest::newRow("records") << dataAnswer(numberedRecords(u"s"_s, 2)) << QStringList{u"s1"_s, u"s2"_s} << true
                             << QString();
    QTest::newRow("empty data is kept") << dataAnswer(QJsonArray()) << QStringList{} << true << QString();
    QTest::newRow("204") << FakeResponse::empty(204) << QStringList{} << false << QString();
    QTest::newRow("data is an object") << dataAnswer(QJsonObject()) << QStringList{} << false << QString();
    // Pages must come wrapped in a data member. Season episodes, favorites and history also accept
    // a bare array.
    QTest::newRow("bare array") << FakeResponse::json(numberedRecords(u"s"_s, 1)) << QStringList{} << false
                                << QString();
    // One bad element voids the page: s1 is readable but is dropped along with the 5, and the
    // failure is logged, not thrown.
    QTest::newRow("an element that is not an object")
        << dataAnswer(QJsonArray{record(u"s1"_s), 5}) << QStringList{} << false << u"Error fetching series: "_s;
    QTest::newRow("a name that is not text") << dataAnswer(QJsonArray{QJsonObject{{u"id"_s, u"s1"_s}, {u"name"_s, 5}}})
                                             << QStringList{} << false << u"Error fetching series: "_s;
    QTest::newRow("500") << FakeResponse::json(QJsonObject(), 500) << QStringList{} << false
                         << u"Error fetching series: "_s;
}

void TestContentRepository::pageAnswers()
{
    QFETCH(FakeResponse, answer);
    QFETCH(QStringList, ids);
    QFETCH(bool, kept);
    QFETCH(QString, diagnostic);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/series"_s, answer);

    if (!diagnostic.isEmpty()) {
        // Failed pages are not kept, so the second call asks again and logs again. Two messages
        // have to be expected for the two calls.
        expectDiagnostic(diagnostic);
        expectDiagnostic(diagnostic);
    }
    QCOMPARE(idsOf(await(fixture.repository.getSeries(10))), ids);
    QCOMPARE(idsOf(await(fixture.repository.getSeries(10))), ids);
    QCOMPARE(fixture.cloud.count("GET", u"/series"_s), kept ? 1 : 2);
}

void TestContentRepository::pageQueries_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("sort");
    QTest::addColumn<QString>("expectedQuery");
    // Channels send the filter as group_id, movies and series as category_id. The ampersand in the
    // value must become %26, or it would start a new query parameter.
    QTest::newRow("channels of a group, sorted") << u"channels"_s << u"News & Sport"_s << 2 << u"name"_s
                                                 << u"group_id=News%20%26%20Sport&page=2&limit=15&sort=name"_s;
    // A filter or sort that is given but empty is left out of the query, just like one that is not
    // given.
    QTest::newRow("movies, empty category and sort") << u"movies"_s << u""_s << 1 << u""_s << u"page=1&limit=15"_s;
    QTest::newRow("series of a category")
        << u"series"_s << u"7"_s << 3 << QString() << u"category_id=7&page=3&limit=15"_s;
}

void TestContentRepository::pageQueries()
{
    QFETCH(QString, kind);
    QFETCH(QString, filter);
    QFETCH(int, page);
    QFETCH(QString, sort);
    QFETCH(QString, expectedQuery);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/*"_s, dataAnswer(QJsonArray()));
    // Turns a null QString into "not given" but passes an empty one on as a given value. That
    // difference lets the movies row reach the repository with empty text and the series row with
    // no sort at all.
    const auto optional = [](const QString& text) { return text.isNull() ? std::nullopt : std::optional(text); };

    ContentRepository& repository = fixture.repository;
    if (kind == "channels"_L1) {
        await(repository.getChannels(15, optional(filter), page, optional(sort)));
    } else if (kind == "movies"_L1) {
        await(repository.getMovies(15, optional(filter), page, optional(sort)));
    } else {
        await(repository.getSeries(15, optional(filter), page, optional(sort)));
    }

    const RecordedRequest& sent = fixture.cloud.requests().first();
    QCOMPARE(sent.apiPath, u'/' + kind);
    QCOMPARE(sent.query.toString(QUrl::FullyEncoded), expectedQuery);
}

// Movies and series share the 300 s limit but have separate entries, so both are followed through
// the same steps.
void TestContentRepository::titlesAreKeptFor300Seconds()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieJson(u"m1"_s, u"old.jpg"_s)));
    fixture.cloud.on("GET", u"/series/s1"_s, FakeResponse::json(record(u"s1"_s, u"Dark"_s)));

    QCOMPARE(await(fixture.repository.getMovieById(u"m1"_s))->coverImage, u"old.jpg"_s);
    await(fixture.repository.getSeriesById(u"s1"_s));
    // Replaces the answer scripted above. From here on the cover tells where a result came from:
    // old.jpg is the kept entry, new.jpg a fresh answer.
    fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieJson(u"m1"_s, u"new.jpg"_s)));

    // Bypassing asks the cloud and leaves the kept entry as it was.
    QCOMPARE(await(fixture.repository.getMovieById(u"m1"_s, true))->coverImage, u"new.jpg"_s);
    // The age counts from the first look-up, and exactly 300 s is still fresh. Getting old.jpg
    // here shows that the bypassing call did not store its answer.
    fixture.clock.advance(300s);
    QCOMPARE(await(fixture.repository.getMovieById(u"m1"_s))->coverImage, u"old.jpg"_s);
    await(fixture.repository.getSeriesById(u"s1"_s));
    // The first look-up and the bypassing one make two movie requests. The series had no bypass
    // and stays at one.
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 1);

    fixture.clock.advance(1s);
    // At 301 s the entry is stale, so the new cover finally comes through the ordinary path.
    QCOMPARE(await(fixture.repository.getMovieById(u"m1"_s))->coverImage, u"new.jpg"_s);
    await(fixture.repository.getSeriesById(u"s1"_s));
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 3);
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 2);
}

void TestContentRepository::titleFailures_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QString>("outcome"); // "none", "kids", "http <status>", "malformed"
    QTest::addColumn<QString>("diagnostic");
    // Builds the 403 refusal with the code under a chosen key, because the cloud may send it as
    // errorCode or as code.
    const auto kidsBody = [](const char* key) {
        return FakeResponse::json(QJsonObject{{QString::fromLatin1(key), u"KIDS_CONTENT_BLOCKED"_s}}, 403);
    };
    // These three statuses are handled alike for all kinds: 404 is a quiet "no such title", 500 is
    // logged and thrown. A 202 counts as nothing found even though its body holds a full record.
    for (const char* kind : {"movie", "series", "episode"}) {
        const QString label = QString::fromLatin1(kind);
        QTest::addRow("%s, 404", kind) << label << FakeResponse::json(QJsonObject(), 404) << u"none"_s << QString();
        QTest::addRow("%s, 202", kind) << label << FakeResponse::json(record(u"x"_s), 202) << u"none"_s << QString();
        QTest::addRow("%s, 500", kind) << label << FakeResponse::json(QJsonObject(), 500) << u"http 500"_s
                                       << u"Error fetching "_s + label + u" x: "_s;
    }
    QTest::newRow("movie, kids errorCode") << u"movie"_s << kidsBody("errorCode") << u"kids"_s << QString();
    QTest::newRow("series, kids code only") << u"series"_s << kidsBody("code") << u"kids"_s << QString();
    // Episodes do not translate the refusal. The same body that raises the kids exception for a
    // movie stays a plain HTTP 403 here and is logged.
    QTest::newRow("episode, kids is an HTTP failure")
        << u"episode"_s << kidsBody("errorCode") << u"http 403"_s << u"Error fetching episode x: "_s;
    // When both keys are present errorCode decides. NOPE is not the kids code, so the matching
    // value under code is not considered.
    QTest::newRow("movie, other 403 code")
        << u"movie"_s
        << FakeResponse::json(QJsonObject{{u"errorCode"_s, u"NOPE"_s}, {u"code"_s, u"KIDS_CONTENT_BLOCKED"_s}}, 403)
        << u"http 403"_s << u"Error fetching movie x: "_s;
    // A body of the wrong shape is an error for a movie, but for an episode it just means nothing
    // was found.
    QTest::newRow("movie, array body") << u"movie"_s << FakeResponse::json(QJsonArray()) << u"malformed"_s << QString();
    QTest::newRow("episode, array body") << u"episode"_s << FakeResponse::json(QJsonArray()) << u"none"_s << QString();
}

void TestContentRepository::titleFailures()
{
    QFETCH(QString, kind);
    QFETCH(FakeResponse, answer);
    QFETCH(QString, outcome);
    QFETCH(QString, diagnostic);
    ContentFixture fixture;
    // One pattern answers the movie, series and episode paths alike, since each ends in the id x.
    fixture.cloud.on("GET", u"/*/x"_s, answer);
    if (!diagnostic.isEmpty()) {
        expectDiagnostic(diagnostic);
    }

    // The coroutine reads kind and fixture through the lambda's captures, which live in the lambda
    // object and not in the coroutine frame. It is therefore a named variable that outlives every
    // await; a temporary would be gone if the coroutine were still suspended.
    const auto lookUp = [&]() -> QCoro::Task<bool> {
        if (kind == "movie"_L1) {
            co_return (co_await fixture.repository.getMovieById(u"x"_s)).has_value();
        }
        if (kind == "series"_L1) {
            co_return (co_await fixture.repository.getSeriesById(u"x"_s)).has_value();
        }
        co_return (co_await fixture.repository.getEpisodeById(u"x"_s)).has_value();
    };
    QString actual;
    // Each possible ending is turned into a word, so one comparison covers both results and
    // exceptions. An exception of another type escapes and fails the test.
    try {
        actual = await(lookUp()) ? u"found"_s : u"none"_s;
    } catch (const KidsContentBlockedException& blocked) {
        QCOMPARE(QString::fromLatin1(blocked.what()), u"KidsContentBlockedException"_s);
        actual = u"kids"_s;
    } catch (const ApiError& failure) {
        // A failure without a status would show as "http 0", which matches no row.
        actual = u"http "_s + QString::number(failure.statusCode().value_or(0));
    } catch (const MalformedAnswerError&) {
        actual = u"malformed"_s;
    }
    QCOMPARE(actual, outcome);
    // Nothing that failed is kept.
    fixture.cloud.on("GET", u"/*/x"_s, FakeResponse::json(record(u"x"_s)));
    QVERIFY(await(lookUp()));
}

// The id a/b c? holds three characters that would change the request if sent as they are: the
// slash would add a path segment, the question mark would start the query, and the space is not
// allowed in a URL. They become %2F, %3F and %20.
void TestContentRepository::everyIdIsEncodedInThePath_data()
{
    QTest::addColumn<QString>("lookUp");
    QTest::addColumn<QString>("expectedPath");
    QTest::newRow("movie") << u"movie"_s << u"/movies/a%2Fb%20c%3F"_s;
    QTest::newRow("series") << u"series"_s << u"/series/a%2Fb%20c%3F"_s;
    QTest::newRow("episode") << u"episode"_s << u"/episodes/a%2Fb%20c%3F"_s;
    QTest::newRow("season episodes") << u"season"_s << u"/series/a%2Fb%20c%3F/season/2/episodes"_s;
    QTest::newRow("favorites of a profile") << u"favorites"_s << u"/profiles/a%2Fb%20c%3F/favorites"_s;
}

void TestContentRepository::everyIdIsEncodedInThePath()
{
    QFETCH(QString, lookUp);
    QFETCH(QString, expectedPath);
    ContentFixture fixture;
    // An empty object is answer enough, because the test looks at the path that was sent and not
    // at the result.
    fixture.cloud.on("GET", u"/**"_s, FakeResponse::json(QJsonObject()));
    const QString id = u"a/b c?"_s;

    if (lookUp == "movie"_L1) {
        await(fixture.repository.getMovieById(id));
    } else if (lookUp == "series"_L1) {
        await(fixture.repository.getSeriesById(id));
    } else if (lookUp == "episode"_L1) {
        await(fixture.repository.getEpisodeById(id));
    } else if (lookUp == "season"_L1) {
        await(fixture.repository.getEpisodes(id, 2));
    } else {
        // Without favorites rows there is nothing to resolve, so this call also ends after a
        // single request.
        await(fixture.repository.getFavoriteMovies(id));
    }

    QCOMPARE(fixture.cloud.requests().size(), 1);
    QCOMPARE(fixture.cloud.requests().first().apiPath, expectedPath);
}

void TestContentRepository::emptyIdsSendNothing()
{
    ContentFixture fixture;
    // Any request would be answered with a record. Had an empty id been sent, the title look-ups
    // below would find something and the request count would not be 0.
    fixture.cloud.on("GET", u"/**"_s, FakeResponse::json(record(u"x"_s)));

    QVERIFY(!await(fixture.repository.getMovieById(QString())));
    // Bypassing the cache does not get round the check for an empty id, and neither does a series
    // id in the next call.
    QVERIFY(!await(fixture.repository.getSeriesById(QString(), true)));
    QVERIFY(!await(fixture.repository.getEpisodeById(QString(), u"s1"_s)));
    QVERIFY(await(fixture.repository.getEpisodes(QString(), 1)).isEmpty());
    QVERIFY(await(fixture.repository.getFavoriteChannels(QString())).isEmpty());
    QCOMPARE(fixture.cloud.requests().size(), 0);
}

void TestContentRepository::episodeAsksWithItsSeriesOnlyWhenGiven()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/episodes/e1"_s, FakeResponse::json(record(u"e1"_s, u"Pilot"_s)));

    QCOMPARE(await(fixture.repository.getEpisodeById(u"e1"_s, u"s 1"_s))->name, u"Pilot"_s);
    // An empty series id is treated as not given: the second and third requests carry no query.
    await(fixture.repository.getEpisodeById(u"e1"_s, u""_s));
    await(fixture.repository.getEpisodeById(u"e1"_s));

    const auto sent = fixture.cloud.requestsTo("GET", u"/episodes/e1"_s);
    QCOMPARE(sent.size(), 3); // no cache for episodes
    QCOMPARE(sent[0].query.toString(QUrl::FullyEncoded), u"series_id=s%201"_s);
    QVERIFY(sent[1].query.isEmpty());
    QVERIFY(sent[2].query.isEmpty());
}

void TestContentRepository::seasonEpisodeAnswers_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QStringList>("ids");
    QTest::addColumn<bool>("diagnostic");
    // The text between the two records is skipped and both episodes survive. Pages are stricter,
    // where one such element voids the whole answer.
    const QJsonArray episodes{record(u"e1"_s), u"skipped"_s, record(u"e2"_s)};
    const QStringList both{u"e1"_s, u"e2"_s};
    QTest::newRow("array") << FakeResponse::json(episodes) << both << false;
    QTest::newRow("data") << dataAnswer(episodes) << both << false;
    QTest::newRow("episodes") << FakeResponse::json(QJsonObject{{u"episodes"_s, episodes}}) << both << false;
    QTest::newRow("episode") << FakeResponse::json(QJsonObject{{u"episode"_s, episodes}}) << both << false;
    // The members are tried in turn and null counts as absent, so episodes is reached.
    QTest::newRow("null data falls through")
        << FakeResponse::json(QJsonObject{{u"data"_s, QJsonValue::Null}, {u"episodes"_s, episodes}}) << both << false;
    // A data member that is present with the wrong type ends the search. The usable episodes
    // beside it are ignored and the failure is logged.
    QTest::newRow("data of the wrong type")
        << FakeResponse::json(QJsonObject{{u"data"_s, u"x"_s}, {u"episodes"_s, episodes}}) << QStringList{} << true;
    // An object with none of the known members is an empty season without a message, and so is the
    // 201 in the next row.
    QTest::newRow("no member") << FakeResponse::json(QJsonObject{{u"items"_s, episodes}}) << QStringList{} << false;
    QTest::newRow("201") << FakeResponse::json(episodes, 201) << QStringList{} << false;
    QTest::newRow("failure") << FakeResponse::json(QJsonObject(), 500) << QStringList{} << true;
}

void TestContentRepository::seasonEpisodeAnswers()
{
    QFETCH(FakeResponse, answer);
    QFETCH(QStringList, ids);
    QFETCH(bool, diagnostic);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/series/s1/season/2/episodes"_s, answer);
    if (diagnostic) {
        // The message names both the series and the season; only the failure text after the colon
        // is left open.
        expectDiagnostic(u"Error fetching episodes for series s1 season 2: "_s);
    }

    QCOMPARE(idsOf(await(fixture.repository.getEpisodes(u"s1"_s, 2))), ids);
}

void TestContentRepository::categoriesAreSharedWhilePending()
{
    ContentFixture fixture;
    // Holding the answer keeps the first call pending while the second one starts, which is the
    // only state in which the two can share.
    fixture.cloud.hold("GET", u"/categories"_s);

    auto first = fixture.repository.getCategories();
    auto second = fixture.repository.getCategories();
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
    // The totals give live alone, so vod and series are expected as 0 while the totals as a whole
    // count as present.
    fixture.cloud.answerHeld(0,
        FakeResponse::json(QJsonObject{{u"data"_s, QJsonArray{QJsonObject{{u"category_id"_s, u"1"_s}}}},
            {u"kind_item_totals"_s, QJsonObject{{u"live"_s, 10}}}}));
    // A task is handed over by move. The two results must be equal because both callers wait for
    // the same answer.
    const CategoriesBundle bundle = await(std::move(first));
    QCOMPARE(await(std::move(second)), bundle);
    QCOMPARE(bundle.categories.size(), 1);
    QCOMPARE(bundle.kindItemTotals, (CategoryKindTotals{.live = 10, .vod = 0, .series = 0}));
    // This count is the proof of sharing. The wait above could already end at one held request
    // while another was still on its way.
    QCOMPARE(fixture.cloud.count("GET", u"/categories"_s), 1);

    fixture.cloud.on("GET", u"/categories"_s, dataAnswer(QJsonArray()));
    // Sharing ends with the answer. A later call asks again and gets the new, empty bundle, so
    // this is not a cache.
    QCOMPARE(await(fixture.repository.getCategories()), CategoriesBundle());
    QCOMPARE(fixture.cloud.count("GET", u"/categories"_s), 2);
}

void TestContentRepository::categoryAnswers_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<int>("categories");
    QTest::addColumn<bool>("hasTotals");
    QTest::addColumn<bool>("diagnostic");
    const QJsonArray one{QJsonObject{{u"category_id"_s, u"1"_s}}};
    // Totals of the wrong type are dropped on their own and the category stays.
    QTest::newRow("totals not an object")
        << FakeResponse::json(QJsonObject{{u"data"_s, one}, {u"kind_item_totals"_s, 3}}) << 1 << false << false;
    QTest::newRow("an element that is not an object") << dataAnswer(QJsonArray{5}) << 0 << false << true;
    // A wrong value inside the totals is worse than wrong totals: the text "4" voids the whole
    // answer, and the valid category is lost with it.
    QTest::newRow("a total that is not a number")
        << FakeResponse::json(QJsonObject{{u"data"_s, one}, {u"kind_item_totals"_s, QJsonObject{{u"vod"_s, u"4"_s}}}})
        << 0 << false << true;
    QTest::newRow("failure") << FakeResponse::json(QJsonObject(), 500) << 0 << false << true;
}

void TestContentRepository::categoryAnswers()
{
    QFETCH(FakeResponse, answer);
    QFETCH(int, categories);
    QFETCH(bool, hasTotals);
    QFETCH(bool, diagnostic);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/categories"_s, answer);
    if (diagnostic) {
        expectDiagnostic(u"Error fetching categories: "_s);
    }

    const CategoriesBundle bundle = await(fixture.repository.getCategories());
    QCOMPARE(bundle.categories.size(), categories);
    QCOMPARE(bundle.kindItemTotals.has_value(), hasTotals);
}

void TestContentRepository::searchAnswers_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QStringList>("found"); // channel, movie and series ids
    QTest::addColumn<bool>("diagnostic");
    QTest::newRow("all kinds") << dataAnswer(QJsonObject{{u"channels"_s, QJsonArray{record(u"c1"_s)}},
        {u"movies"_s, QJsonArray{record(u"m1"_s)}}, {u"series"_s, QJsonArray{record(u"s1"_s)}}})
                               << QStringList{u"c1"_s, u"m1"_s, u"s1"_s} << false;
    // A missing kind is an empty list, so a search that finds nothing but movies is still a good
    // answer.
    QTest::newRow("absent kinds are empty")
        << dataAnswer(QJsonObject{{u"movies"_s, QJsonArray{record(u"m1"_s)}}}) << QStringList{u"m1"_s} << false;
    // Data that is a list gives empty results without a message, although its element is a
    // readable record.
    QTest::newRow("data is a list") << dataAnswer(QJsonArray{record(u"m1"_s)}) << QStringList{} << false;
    // One kind of the wrong type discards the others too: m1 is readable but is not returned.
    QTest::newRow("a kind that is not a list")
        << dataAnswer(QJsonObject{{u"movies"_s, QJsonArray{record(u"m1"_s)}}, {u"series"_s, 1}}) << QStringList{}
        << true;
}

void TestContentRepository::searchAnswers()
{
    QFETCH(FakeResponse, answer);
    QFETCH(QStringList, found);
    QFETCH(bool, diagnostic);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/search"_s, answer);
    if (diagnostic) {
        expectDiagnostic(u"Error searching: "_s);
    }

    // The limit comes before the page in the call, 50 and then 1, while the query sends the page
    // first. Swapping the two arguments would compile, and this comparison would catch it.
    const CatalogSearchResults results = await(fixture.repository.search(u"dark & stormy"_s, 50, 1));
    QCOMPARE(idsOf(results.channels) + idsOf(results.movies) + idsOf(results.series), found);
    QCOMPARE(fixture.cloud.requests().first().query.toString(QUrl::FullyEncoded),
        u"q=dark%20%26%20stormy&page=1&limit=50"_s);
}

void TestContentRepository::favoritesResolveToCatalogueRecords()
{
    ContentFixture fixture;
    // The rows cover a duplicate, another kind, an id that is not in the catalogue, and a snake
    // case row with a numeric id.
    fixture.cloud.on("GET", u"/profiles/p9/favorites"_s,
        dataAnswer(
            QJsonArray{historyRow(u"movie"_s, u"7"_s), historyRow(u"movie"_s, u"7"_s), historyRow(u"series"_s, u"9"_s),
                historyRow(u"movie"_s, u"404"_s), QJsonObject{{u"content_type"_s, u"movie"_s}, {u"content_id"_s, 3}}}));
    // The catalogue holds the ids 1 to 10. Walking the favorites in order gives 7, 7 and 3: the
    // series 9 is filtered out, 404 has no record, and the duplicate is kept.
    fixture.cloud.on("GET", u"/movies"_s, dataAnswer(numberedRecords(u""_s, 10)));

    QCOMPARE(idsOf(await(fixture.repository.getFavoriteMovies(u"p9"_s))), (QStringList{u"7"_s, u"7"_s, u"3"_s}));

    QCOMPARE(fixture.cloud.requests().first().query.toString(QUrl::FullyEncoded), u"type=movie"_s);
    // Favorites are matched against one large catalogue page. Its limit of 5000 is above 20, so
    // that page does not enter the short page cache.
    QCOMPARE(fixture.cloud.requests().last().query.toString(QUrl::FullyEncoded), u"page=1&limit=5000"_s);

    // A failed favorites request gives an empty list and a message, so callers cannot tell it from
    // a profile without favorites except in the log.
    fixture.cloud.on("GET", u"/profiles/p9/favorites"_s, FakeResponse::json(QJsonObject(), 500));
    expectDiagnostic(u"Error fetching favorites: "_s);
    QVERIFY(await(fixture.repository.getFavoriteMovies(u"p9"_s)).isEmpty());
}

void TestContentRepository::favoritesOfChannelsAcceptBothKinds()
{
    ContentFixture fixture;
    // The rows may say channel or live, and the match is exact: Live with a capital is not
    // accepted, so c3 is missing from the result although the catalogue has it.
    fixture.cloud.on("GET", u"/profiles/p1/favorites"_s,
        FakeResponse::json(QJsonArray{
            historyRow(u"channel"_s, u"c2"_s), historyRow(u"live"_s, u"c1"_s), historyRow(u"Live"_s, u"c3"_s)}));
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 3)));

    // The order is that of the favorites, c2 before c1, and not that of the catalogue.
    QCOMPARE(idsOf(await(fixture.repository.getFavoriteChannels(u"p1"_s))), (QStringList{u"c2"_s, u"c1"_s}));
    QCOMPARE(fixture.cloud.requests().first().query.toString(QUrl::FullyEncoded), u"type=live"_s);
}

void TestContentRepository::favoritesWithoutUsableIdsAskNoCatalogue()
{
    ContentFixture fixture;
    // An empty id, another kind and a value that is not an object all drop out, which leaves no id
    // to look for.
    fixture.cloud.on("GET", u"/profiles/p1/favorites"_s,
        dataAnswer(QJsonArray{historyRow(u"movie"_s, u""_s), historyRow(u"series"_s, u"9"_s), 5}));

    QVERIFY(await(fixture.repository.getFavoriteMovies(u"p1"_s)).isEmpty());
    // Just the favorites request was sent. The large catalogue page is not worth fetching when
    // there is nothing to match.
    QCOMPARE(fixture.cloud.requests().size(), 1);
}

void TestContentRepository::recentChannelsStopAtTen()
{
    ContentFixture fixture;
    QJsonArray history{historyRow(u"movie"_s, u"m1"_s)};
    // Odd numbers are live and even ones channel, so both kinds count towards the same limit. The
    // movie row in front takes no place, and the list runs from c1 to c10.
    for (int i = 1; i <= 12; ++i) {
        history.append(historyRow(i % 2 ? u"live"_s : u"channel"_s, u"c"_s + QString::number(i)));
    }
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(history));
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 12)));

    const QList<Channel> channels = await(fixture.repository.getRecentChannels());
    QCOMPARE(channels.size(), 10);
    QCOMPARE(channels.first().id, u"c1"_s);
    QCOMPARE(channels.last().id, u"c10"_s);
}

void TestContentRepository::recentMoviesBorrowMissingArtwork()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/history"_s,
        FakeResponse::json(QJsonArray{
            historyRow(u"movie"_s, u"m1"_s), historyRow(u"movie"_s, u"m2"_s), historyRow(u"movie"_s, u"m3"_s)}));
    // m1 has no artwork of its own but does have a tmdb_id, which shows later whether the detail
    // record or the catalogue's copy was returned.
    QJsonObject bare = movieJson(u"m1"_s);
    bare.insert(u"tmdb_id"_s, 11);
    fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(bare));
    fixture.cloud.on("GET", u"/movies/m2"_s, FakeResponse::json(movieJson(u"m2"_s, u"own.jpg"_s)));
    // A title that is not found is left out of the list, while a server failure makes the whole
    // list fail.
    fixture.cloud.on("GET", u"/movies/m3"_s, FakeResponse::json(QJsonObject(), 404));
    fixture.cloud.on("GET", u"/movies"_s,
        dataAnswer(QJsonArray{
            movieJson(u"m1"_s, u"list1.jpg"_s, u"back1.jpg"_s), movieJson(u"m2"_s, u"list2.jpg"_s, u"back2.jpg"_s)}));

    const QList<Movie> movies = await(fixture.repository.getRecentMovies());

    QCOMPARE(idsOf(movies), (QStringList{u"m1"_s, u"m2"_s}));
    // m1 lacks a cover, which triggers the catalogue request, and both its pictures then come from
    // that list.
    QCOMPARE(movies[0].coverImage, u"list1.jpg"_s);
    QCOMPARE(movies[0].backdropImage, u"back1.jpg"_s);
    QCOMPARE(movies[0].tmdbId, std::nullopt); // the borrowed copy carries the card fields only
    // m2 keeps its own cover. Its missing backdrop is still filled, because the catalogue was
    // fetched for m1 anyway.
    QCOMPARE(movies[1].coverImage, u"own.jpg"_s);
    QCOMPARE(movies[1].backdropImage, u"back2.jpg"_s);
    QCOMPARE(fixture.cloud.requestsTo("GET", u"/movies"_s).first().query.toString(QUrl::FullyEncoded),
        u"page=1&limit=5000"_s);

    // With every cover present, missing backdrops alone send no catalogue request.
    ContentFixture covered;
    covered.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray{historyRow(u"movie"_s, u"m2"_s)}));
    covered.cloud.on("GET", u"/movies/m2"_s, FakeResponse::json(movieJson(u"m2"_s, u"own.jpg"_s)));
    QCOMPARE(await(covered.repository.getRecentMovies()).size(), 1);
    QCOMPARE(covered.cloud.count("GET", u"/movies"_s), 0);
}

void TestContentRepository::recentMoviesFailWithAnyLookup()
{
    ContentFixture fixture;
    QJsonArray history;
    // One row more than the limit. Ten movies are looked up, so together with the history request
    // 11 requests are expected and m11 is not among them.
    for (int i = 1; i <= 11; ++i) {
        history.append(historyRow(u"movie"_s, u"m"_s + QString::number(i)));
    }
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(history));
    fixture.cloud.on("GET", u"/movies/*"_s, [](const RecordedRequest& request) {
        // The path starts with a slash, so the first section is empty: in /movies/m2 section 1 is
        // movies and section 2 is the id. Every movie but m2 gets a cover, which leaves no reason
        // for a catalogue request.
        const QString id = request.apiPath.section(u'/', 2);
        return id == "m2"_L1 ? FakeResponse::json(QJsonObject(), 500) : FakeResponse::json(movieJson(id, u"c"_s));
    });
    expectDiagnostic(u"Error fetching movie m2: "_s);

    // Unlike favorites, the failure reaches the caller: one look-up that answers 500 fails the
    // list even though the other nine succeed.
    const auto failure = failureOf<ApiError>(fixture.repository.getRecentMovies());

    QVERIFY(failure);
    QCOMPARE(failure->statusCode(), 500);
    // The first ten were all asked for, together.
    QCOMPARE(fixture.cloud.requests().size(), 11);
}

void TestContentRepository::recentEpisodesResolveInHistoryOrder()
{
    ContentFixture fixture;
    // The row with an empty id and the one spelled Episode are not usable, and they do not use up
    // any of the twenty places.
    QJsonArray history{historyRow(u"episode"_s, u"e1"_s, u"s1"_s), historyRow(u"episode"_s, u""_s),
        historyRow(u"Episode"_s, u"e9"_s), historyRow(u"episode"_s, u"e2"_s)};
    // With e1 and e2 this makes 25 usable rows. The first twenty end at e20; e2 is not found, so
    // 19 episodes remain.
    for (int i = 3; i <= 25; ++i) {
        history.append(historyRow(u"episode"_s, u"e"_s + QString::number(i)));
    }
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(history));
    fixture.cloud.on("GET", u"/episodes/*"_s, [](const RecordedRequest& request) {
        const QString id = request.apiPath.section(u'/', 2);
        if (id == "e2"_L1) {
            return FakeResponse::json(QJsonObject(), 404);
        }
        QJsonObject episode = record(id, u"S01E01"_s);
        // The richer name and the season are sent just when the request carries a series id. Of
        // these rows only e1 has one, so its name shows which reading was chosen.
        if (request.query.hasQueryItem(u"series_id"_s)) {
            episode.insert(u"name"_s, u"Pilot"_s);
            episode.insert(u"season"_s, 1);
        }
        return FakeResponse::json(episode);
    });

    const QList<Episode> episodes = await(fixture.repository.getRecentEpisodes());

    // The first twenty usable rows: e1, e2 (not found) and e3..e20.
    QCOMPARE(episodes.size(), 19);
    QCOMPARE(episodes.first().id, u"e1"_s);
    QCOMPARE(episodes.first().name, u"Pilot"_s);
    QCOMPARE(episodes[1].id, u"e3"_s);
    QCOMPARE(episodes.last().id, u"e20"_s);
    // e1 is read twice, without its series and with it. e21 lies beyond the twenty and is not
    // asked for at all.
    QCOMPARE(fixture.cloud.count("GET", u"/episodes/e1"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/episodes/e21"_s), 0);
}

void TestContentRepository::historyIsMemoisedFor10Seconds()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray{historyRow(u"live"_s, u"c1"_s)}));
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 1)));
    const auto historyRequests = [&] { return fixture.cloud.count("GET", u"/profiles/p1/history"_s); };

    await(fixture.repository.getRecentChannels());
    fixture.clock.advance(5s);
    // The memo holds the history itself and not the finished lists, so recent movies are served
    // from what recent channels fetched.
    await(fixture.repository.getRecentMovies());
    QCOMPARE(idsOf(await(fixture.repository.getRecentChannels())), QStringList{u"c1"_s});
    QCOMPARE(historyRequests(), 1);
    // Now exactly 10 s have passed since the fetch and the memo is already stale, whereas pages
    // and titles are still fresh at their exact limit. The use at 5 s did not extend it.
    fixture.clock.advance(5s);
    await(fixture.repository.getRecentEpisodes());
    QCOMPARE(historyRequests(), 2);

    // Lists started together before any answer each ask.
    fixture.clock.advance(11s);
    // The memo is filled when an answer arrives. Three lists started before that find it stale and
    // send three requests, so the count goes from 2 to 5; pending history is not shared as
    // categories are.
    auto channels = fixture.repository.getRecentChannels();
    auto movies = fixture.repository.getRecentMovies();
    auto episodes = fixture.repository.getRecentEpisodes();
    await(std::move(channels));
    await(std::move(movies));
    await(std::move(episodes));
    QCOMPARE(historyRequests(), 5);
}

void TestContentRepository::historyFailureGivesEmptyLists()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray{historyRow(u"live"_s, u"c1"_s)}));
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 1)));
    await(fixture.repository.getRecentChannels());
    // Steps past the memo, which would otherwise hide the failing answer behind the earlier
    // success.
    fixture.clock.advance(11s);
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonObject(), 500));

    expectDiagnostic(u"Error fetching history: "_s);
    QVERIFY(await(fixture.repository.getRecentChannels()).isEmpty());

    // Without a selected profile there is no history path to ask for. That is logged like a failed
    // request and also ends in an empty list.
    ContentFixture withoutProfile(std::nullopt);
    expectDiagnostic(u"Error fetching history: No selected profile."_s);
    QVERIFY(await(withoutProfile.repository.getRecentEpisodes()).isEmpty());
}

void TestContentRepository::profileChangeEmptiesEveryProfileCache()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/movies"_s, dataAnswer(QJsonArray{movieJson(u"m1"_s, u"c.jpg"_s)}));
    fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieJson(u"m1"_s, u"c.jpg"_s)));
    fixture.cloud.on("GET", u"/series/s1"_s, FakeResponse::json(record(u"s1"_s)));
    fixture.cloud.on("GET", u"/profiles/*/history"_s, FakeResponse::json(QJsonArray{historyRow(u"movie"_s, u"m1"_s)}));
    // Touches the page cache, both title caches and the history memo. Recent movies finds m1 in
    // the title cache, and its cover makes a catalogue request unnecessary, so the history is its
    // only request.
    const auto fill = [&] {
        await(fixture.repository.getMovies(15));
        await(fixture.repository.getMovieById(u"m1"_s));
        await(fixture.repository.getSeriesById(u"s1"_s));
        await(fixture.repository.getRecentMovies());
    };
    fill();
    // The second round must be served entirely from the caches, which keeps the total at one
    // request for each of the four.
    fill();
    QCOMPARE(fixture.cloud.requests().size(), 4);

    // The clock does not move in this test, so the second request for each path can come only from
    // this call.
    fixture.repository.clearProfileCaches();
    fill();

    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/profiles/p1/history"_s), 2);
}

void TestContentRepository::historyRemovalsEmptyTheMemo()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray{historyRow(u"live"_s, u"c1"_s)}));
    fixture.cloud.on("DELETE", u"/profiles/p1/**"_s, FakeResponse::empty(204));
    fixture.cloud.on("GET", u"/channels"_s, dataAnswer(numberedRecords(u"c"_s, 1)));
    // The clock stands still throughout, so this count can grow only because a removal emptied the
    // memo.
    const auto historyRequests = [&] { return fixture.cloud.count("GET", u"/profiles/p1/history"_s); };

    await(fixture.repository.getRecentChannels());
    // Removing from the watchlist does not change the history, so the memo stays and the count
    // remains 1.
    await(fixture.sync.removeFromWatchlist(u"c1"_s));
    await(fixture.repository.getRecentChannels());
    QCOMPARE(historyRequests(), 1);

    // The removal goes through the sync object and not the repository, yet the repository must
    // drop its memo. Otherwise the removed title would still be listed for up to 10 s.
    await(fixture.sync.removeFromHistory(u"c1"_s));
    await(fixture.repository.getRecentChannels());
    QCOMPARE(historyRequests(), 2);
    // Clearing progress empties the memo too, just as a history removal does.
    await(fixture.sync.clearProgress(u"c1"_s));
    await(fixture.repository.getRecentChannels());
    QCOMPARE(historyRequests(), 3);
}

void TestContentRepository::catalogueResetsLeaveTheOtherCaches()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/movies"_s, dataAnswer(QJsonArray{movieJson(u"m1"_s, u"c.jpg"_s)}));
    fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieJson(u"m1"_s, u"c.jpg"_s)));
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray{historyRow(u"movie"_s, u"m1"_s)}));
    await(fixture.repository.getMovies(15));
    await(fixture.repository.getRecentMovies()); // fills the memo and the movie detail

    // Drops the short pages alone: the page is fetched a second time while m1 still comes from the
    // title cache.
    fixture.repository.invalidatePreviewListCache();
    await(fixture.repository.getMovies(15));
    await(fixture.repository.getRecentMovies());
    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 1);

    // The reverse case: m1 is fetched again and the page count stays at 2. The history count of 1
    // at the end shows that the memo outlived both resets.
    fixture.repository.clearDetailCaches();
    await(fixture.repository.getMovies(15));
    await(fixture.repository.getRecentMovies());
    QCOMPARE(fixture.cloud.count("GET", u"/movies"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 2);
    QCOMPARE(fixture.cloud.count("GET", u"/profiles/p1/history"_s), 1);
}

void TestContentRepository::answersFromBeforeAResetAreNotKept()
{
    ContentFixture fixture;
    // The answers are held so that the reset can fall between request and answer. A cache that
    // stored a late answer would bring back data from before the reset.
    fixture.cloud.hold("GET", u"/movies"_s);
    fixture.cloud.hold("GET", u"/series/s1"_s);
    fixture.cloud.hold("GET", u"/profiles/p1/history"_s);

    auto page = fixture.repository.getMovies(15);
    auto title = fixture.repository.getSeriesById(u"s1"_s);
    auto recent = fixture.repository.getRecentChannels();
    // The reset must come after all three requests have gone out, or it would not be tested
    // against pending answers.
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 3; }));
    fixture.repository.clearProfileCaches();
    // One body serves all three requests: data is an empty list for the page and the history, and
    // id makes it a readable series.
    fixture.cloud.answerAllHeld(FakeResponse::json(QJsonObject{{u"data"_s, QJsonArray()}, {u"id"_s, u"s1"_s}}));
    await(std::move(page));
    await(std::move(title));
    await(std::move(recent));

    // These answers take the place of the holds, so the second round completes by itself.
    fixture.cloud.on("GET", u"/movies"_s, dataAnswer(QJsonArray()));
    fixture.cloud.on("GET", u"/series/s1"_s, FakeResponse::json(record(u"s1"_s)));
    fixture.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonArray()));
    await(fixture.repository.getMovies(15));
    await(fixture.repository.getSeriesById(u"s1"_s));
    await(fixture.repository.getRecentChannels());
    // Three requests before the reset and three after it. A smaller total would mean that one of
    // the late answers had been kept.
    QCOMPARE(fixture.cloud.requests().size(), 6);
}

void TestContentRepository::answersAfterTheRepositoryIsGoneTouchNothing()
{
    ContentFixture fixture;
    // A repository of its own, since the fixture's cannot be destroyed early. The sync, api and
    // clock it refers to belong to the fixture and outlive it.
    auto repository = std::make_unique<ContentRepositoryImpl>(fixture.sync, fixture.api, fixture.clock);
    for (const QString& path :
        {u"/movies"_s, u"/series/s1"_s, u"/categories"_s, u"/profiles/p1/favorites"_s, u"/profiles/p1/history"_s}) {
        fixture.cloud.hold("GET", path);
    }

    // Six at once: Qt opens at most six connections to one host.
    auto page = repository->getMovies(15);
    auto title = repository->getSeriesById(u"s1"_s);
    auto categories = repository->getCategories();
    auto favorites = repository->getFavoriteMovies(u"p1"_s);
    auto recentChannels = repository->getRecentChannels();
    auto recentMovies = repository->getRecentMovies();
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 6; }));
    // Destroys the repository while six calls wait for their answers. When they resume they must
    // not touch its members, which no longer exist.
    repository.reset();
    // The rows would normally lead on to a catalogue look-up: m1 for the favorites and recent
    // movies, c1 for the recent channels.
    const QJsonArray rows{historyRow(u"movie"_s, u"m1"_s), historyRow(u"live"_s, u"c1"_s)};
    fixture.cloud.answerAllHeld(FakeResponse::json(QJsonObject{{u"data"_s, rows}, {u"id"_s, u"s1"_s}}));

    // What was asked still arrives; what would need the repository (its caches, the
    // catalogue look-ups behind favorites and recent lists) is left out.
    QCOMPARE(await(std::move(page)).size(), 2);
    QCOMPARE(await(std::move(title))->id, u"s1"_s);
    await(std::move(categories));
    QVERIFY(await(std::move(favorites)).isEmpty());
    QVERIFY(await(std::move(recentChannels)).isEmpty());
    QVERIFY(await(std::move(recentMovies)).isEmpty());
    // Still the six from before the reset, so none of the resumed calls started a follow-up
    // request.
    QCOMPARE(fixture.cloud.requests().size(), 6);
}

void TestContentRepository::episodeResolutionPrefersTheRicherReading()
{
    ContentFixture fixture;
    fixture.cloud.hold("GET", u"/episodes/e1"_s);

    // A hint of nothing but spaces counts as no hint, so one reading is made and taken even though
    // its name is just an episode code.
    auto alone = resolveEpisodeForDisplay(&fixture.repository, u"e1"_s, u"  "_s);
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
    fixture.cloud.answerHeld(0, FakeResponse::json(record(u"e1"_s, u"S01E02"_s)));
    QCOMPARE(await(std::move(alone))->name, u"S01E02"_s);
    QCOMPARE(fixture.cloud.requests().size(), 1);

    // The spaces around the hint are trimmed, and the series id is sent as s1.
    auto withHint = resolveEpisodeForDisplay(&fixture.repository, u"e1"_s, u" s1 "_s);
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
    // The second reading is asked for only after the first answered.
    QVERIFY(!waitUntil([&] { return fixture.cloud.heldCount() > 1; }, 100ms));
    // The first reading is complete but has a bare code for a name, so it should lose to the one
    // that follows.
    fixture.cloud.answerHeld(0, FakeResponse::json(record(u"e1"_s, u"S01E02"_s)));
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
    QCOMPARE(fixture.cloud.requests().last().query.queryItemValue(u"series_id"_s), u"s1"_s);
    // A real title and a season make this reading the richer one. Being the later one is not what
    // is meant to decide.
    QJsonObject richer = record(u"e1"_s, u"The Pilot"_s);
    richer.insert(u"season"_s, 1);
    fixture.cloud.answerHeld(0, FakeResponse::json(richer));
    QCOMPARE(await(std::move(withHint))->name, u"The Pilot"_s);

    // A failed reading counts as none; the other one stands.
    fixture.cloud.on("GET", u"/episodes/e2"_s, [](const RecordedRequest& request) {
        return request.query.isEmpty() ? FakeResponse::json(QJsonObject(), 500)
                                       : FakeResponse::json(record(u"e2"_s, u"Found"_s));
    });
    expectDiagnostic(u"Error fetching episode e2: "_s);
    QCOMPARE(await(resolveEpisodeForDisplay(&fixture.repository, u"e2"_s, u"s1"_s))->name, u"Found"_s);
}

void TestContentRepository::tmdbSearchAndOverride()
{
    ContentFixture fixture;
    // The 3 in the list is not an object and is skipped, while the result beside it is passed on
    // as raw JSON.
    fixture.cloud.on("GET", u"/tmdb/search"_s,
        FakeResponse::json(QJsonObject{{u"success"_s, true}, {u"data"_s, QJsonArray{QJsonObject{{u"id"_s, 5}}, 3}}}));
    fixture.cloud.on("POST", u"/tmdb/artwork/user-override"_s, FakeResponse::json(QJsonObject()));

    QCOMPARE(
        await(fixture.repository.searchTmdb(u"Heat"_s, u"movie"_s)), (QList<QJsonObject>{QJsonObject{{u"id"_s, 5}}}));
    // The type comes before the title in the query, the reverse of the argument order in the call.
    QCOMPARE(fixture.cloud.requests().first().query.toString(QUrl::FullyEncoded), u"type=movie&title=Heat"_s);
    // success must be a JSON true. The text "true" rejects the answer although its data holds an
    // object.
    fixture.cloud.on("GET", u"/tmdb/search"_s,
        FakeResponse::json(QJsonObject{{u"success"_s, u"true"_s}, {u"data"_s, QJsonArray{QJsonObject()}}}));
    QVERIFY(await(fixture.repository.searchTmdb(u"Heat"_s, u"movie"_s)).isEmpty());

    await(fixture.repository.saveTmdbOverride(u"m1"_s, u"movie"_s, 949));
    // The override id is sent as a number, not as text.
    QCOMPARE(fixture.cloud.requests().last().json().object(),
        (QJsonObject{{u"contentId"_s, u"m1"_s}, {u"contentType"_s, u"movie"_s}, {u"tmdbId"_s, 949}}));

    // A failed save is logged and also thrown, so the caller learns that nothing was stored. A
    // failed read of a list or page ends in an empty result instead.
    fixture.cloud.on("POST", u"/tmdb/artwork/user-override"_s, FakeResponse::json(QJsonObject(), 500));
    expectDiagnostic(u"Error saving TMDB override: "_s);
    QVERIFY(failureOf<ApiError>(fixture.repository.saveTmdbOverride(u"m1"_s, u"movie"_s, 949)));
}

// The generated main() runs an event loop's application object without a GUI, which the network
// requests need.
QTEST_GUILESS_MAIN(TestContentRepository)
#include "tst_content_repository.moc"

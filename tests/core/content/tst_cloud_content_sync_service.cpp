// The favorites, history and progress client against the fake cloud: which profile it
// addresses, what it sends, how it reads the answers, its gateway retry and its cache
// of series progress.

#include "content_fixture.h"
#include "core/content/no_selected_profile_error.h"

#include <QJsonDocument>
#include <QSignalSpy>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Qt Test keeps data columns as metatypes, so addColumn and QFETCH of these two types do not
// compile without the declarations. They have to stand outside any namespace and ahead of the
// first use.
Q_DECLARE_METATYPE(tavrin::test::FakeResponse)
Q_DECLARE_METATYPE(std::optional<qint64>)

namespace {

// Runs one operation that addresses a single title by id.
QCoro::Task<> runWithId(ContentSyncService& sync, const QString& operation, QString id)
{
    // Results are dropped, because the callers look at the failure and at the requests the fake
    // cloud recorded. The id is taken by value and so lives in the coroutine frame, while sync and
    // operation are references that the caller must keep alive until the task has finished. The
    // three list operations ignore the id.
    if (operation == "removeFromHistory"_L1) {
        co_await sync.removeFromHistory(id);
    } else if (operation == "getProgress"_L1) {
        co_await sync.getProgress(id);
    } else if (operation == "clearProgress"_L1) {
        co_await sync.clearProgress(id);
    } else if (operation == "isInWatchlist"_L1) {
        co_await sync.isInWatchlist(id);
    } else if (operation == "removeFromWatchlist"_L1) {
        co_await sync.removeFromWatchlist(id);
    } else if (operation == "getHistory"_L1) {
        co_await sync.getHistory();
    } else if (operation == "getContinueWatching"_L1) {
        co_await sync.getContinueWatching();
    } else if (operation == "getWatchlist"_L1) {
        co_await sync.getWatchlist();
    } else if (operation == "recordWatchById"_L1) {
        co_await sync.recordWatchById(id, u"movie"_s);
    } else if (operation == "updateProgress"_L1) {
        ProgressReport report{.contentId = id, .contentType = u"movie"_s};
        co_await sync.updateProgress(std::move(report));
    } else if (operation == "getProgressListForSeries"_L1) {
        co_await sync.getProgressListForSeries(id);
    } else if (operation == "addToWatchlist"_L1) {
        Movie movie;
        movie.id = id;
        co_await sync.addToWatchlist(movie);
    } else {
        // Aborts the run, since a mistyped operation name would otherwise send nothing and could
        // pass a test that expects no request.
        qFatal("unknown operation");
    }
}

// Builds one progress row as the cloud sends it. Tests use it bare, inside an array or under a
// "data" key, because the client reads these shapes differently.
QJsonObject progressRow(const QString& contentId, int position, bool completed = false)
{
    return QJsonObject{{u"contentId"_s, contentId}, {u"positionSeconds"_s, position}, {u"isCompleted"_s, completed}};
}

// Answers each request with the next status of the list (the last one repeats).
FakeCloud::Handler statusSequence(QList<int> statuses)
{
    // The position is held by a shared pointer so that copies of the handler go on counting
    // together, and so that the non-mutable lambda can still advance it. With {503, 200} the first
    // request gets 503, the second 200, and later ones 200 again. The list must not be empty, or
    // the index becomes -1.
    auto next = std::make_shared<int>(0);
    return [statuses, next](const RecordedRequest&) {
        const int status = statuses.at(std::min<int>(*next, statuses.size() - 1));
        ++*next;
        return FakeResponse::json(QJsonObject{{u"status"_s, status}}, status);
    };
}

} // namespace

// Qt Test runs the private slots as tests; a slot with a matching _data slot runs once for each
// row that one adds. Each run builds its own ContentFixture, so cached profile ids, cached series
// progress and recorded requests do not carry over from one row to the next.
class TestCloudContentSyncService : public QObject {
    Q_OBJECT

private slots:
    void everyOperationNeedsASelectedProfile_data();
    void everyOperationNeedsASelectedProfile();
    void readsTheProfileIdOnceUntilInvalidated();
    void encodesEveryIdPlacedInAPath_data();
    void encodesEveryIdPlacedInAPath();
    void emptyIdSendsNothing_data();
    void emptyIdSendsNothing();
    void reportsAreSentOnceMoreAfterAGatewayFailure_data();
    void reportsAreSentOnceMoreAfterAGatewayFailure();
    void reportBodies();
    void markAsWatchedReportsNearlyTheWholeDuration_data();
    void markAsWatchedReportsNearlyTheWholeDuration();
    void markAsWatchedKeepsIdsReadAtRunTime();
    void seriesProgressIsKeptUntilTheSeriesIsReported();
    void seriesProgressOfAPreviousProfileIsNotKept();
    void readsTheProgressOfOneTitle_data();
    void readsTheProgressOfOneTitle();
    void readsListAnswersOfAnyShape_data();
    void readsListAnswersOfAnyShape();
    void favoriteTestNeedsJsonTrue_data();
    void favoriteTestNeedsJsonTrue();
    void removalsFromTheHistoryAreAnnounced();
};

void TestCloudContentSyncService::everyOperationNeedsASelectedProfile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("storedProfileId");
    // A new operation that addresses a profile needs an entry here and a branch in runWithId,
    // which aborts on a name it does not know.
    for (const char* operation : {"getContinueWatching", "getHistory", "recordWatchById", "removeFromHistory",
             "getProgress", "getProgressListForSeries", "updateProgress", "clearProgress", "getWatchlist",
             "isInWatchlist", "addToWatchlist", "removeFromWatchlist"}) {
        // A null string stands for "no profile id stored"; the test turns it into an empty
        // optional.
        QTest::addRow("%s, none stored", operation) << QString::fromLatin1(operation) << QString();
    }
    // Covers an id that is stored but blank, which must be refused just like a missing one.
    QTest::addRow("getHistory, empty stored") << u"getHistory"_s << u""_s;
}

// Runs each operation without a usable profile and expects the same error type and text, raised
// before a request goes out.
void TestCloudContentSyncService::everyOperationNeedsASelectedProfile()
{
    QFETCH(QString, operation);
    QFETCH(QString, storedProfileId);
    // The choice is made with isNull and not isEmpty, so that a stored blank id reaches the
    // fixture as a value and is not mistaken for no id at all.
    ContentFixture fixture(storedProfileId.isNull() ? std::nullopt : std::optional(storedProfileId));

    const auto failure = failureOf<NoSelectedProfileError>(runWithId(fixture.sync, operation, u"42"_s));

    QVERIFY(failure);
    QCOMPARE(QString::fromUtf8(failure->what()), u"No selected profile. Select a profile before syncing watch data."_s);
    QCOMPARE(fixture.cloud.requests().size(), 0);
}

// The service reads the selected profile id once and goes on using it, so whoever changes the
// selection must also call invalidateProfileCache.
void TestCloudContentSyncService::readsTheProfileIdOnceUntilInvalidated()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/*/history"_s, FakeResponse::json(QJsonArray()));

    await(fixture.sync.getHistory());
    fixture.selectProfile(u"p2"_s);
    await(fixture.sync.getHistory());
    await(fixture.sync.getHistory());
    // The fixture starts with profile p1. The two reads after the switch to p2 still go to p1,
    // which makes three with the first one.
    QCOMPARE(fixture.cloud.count("GET", u"/profiles/p1/history"_s), 3);

    // Dropping the cached id makes the next call read the selection again, and the request now
    // goes to p2.
    fixture.sync.invalidateProfileCache();
    await(fixture.sync.getHistory());
    QCOMPARE(fixture.cloud.count("GET", u"/profiles/p2/history"_s), 1);
}

void TestCloudContentSyncService::encodesEveryIdPlacedInAPath_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QString>("expectedPath");
    // The expected paths come from the profile id "pro/file 1" and the title id "a/b c?". A slash
    // becomes %2F, a space %20 and a question mark %3F; left as they are, the slash would add a
    // path segment and the question mark would start the query.
    QTest::newRow("removeFromHistory") << u"removeFromHistory"_s << QByteArray("DELETE")
                                       << u"/profiles/pro%2Ffile%201/history/a%2Fb%20c%3F"_s;
    QTest::newRow("getProgress") << u"getProgress"_s << QByteArray("GET")
                                 << u"/profiles/pro%2Ffile%201/progress/a%2Fb%20c%3F"_s;
    QTest::newRow("clearProgress") << u"clearProgress"_s << QByteArray("DELETE")
                                   << u"/profiles/pro%2Ffile%201/progress/a%2Fb%20c%3F"_s;
    QTest::newRow("isInWatchlist") << u"isInWatchlist"_s << QByteArray("GET")
                                   << u"/profiles/pro%2Ffile%201/favorites/a%2Fb%20c%3F/is-favorited"_s;
    QTest::newRow("removeFromWatchlist") << u"removeFromWatchlist"_s << QByteArray("DELETE")
                                         << u"/profiles/pro%2Ffile%201/favorites/a%2Fb%20c%3F"_s;
    // This operation has no title id in its path, so the row checks the encoding of the profile id
    // alone.
    QTest::newRow("getHistory (profile id only)")
        << u"getHistory"_s << QByteArray("GET") << u"/profiles/pro%2Ffile%201/history"_s;
}

void TestCloudContentSyncService::encodesEveryIdPlacedInAPath()
{
    QFETCH(QString, operation);
    QFETCH(QByteArray, method);
    QFETCH(QString, expectedPath);
    ContentFixture fixture;
    fixture.selectProfile(u"pro/file 1"_s);
    // Answers any method and path, so a wrongly built path is reported by the comparison below and
    // not as a failed request.
    fixture.cloud.on("*", u"/**"_s, FakeResponse::json(QJsonObject()));

    await(runWithId(fixture.sync, operation, u"a/b c?"_s));

    QCOMPARE(fixture.cloud.requests().size(), 1);
    QCOMPARE(fixture.cloud.requests().first().method, method);
    QCOMPARE(fixture.cloud.requests().first().apiPath, expectedPath);
}

void TestCloudContentSyncService::emptyIdSendsNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<bool>("failsAsNotFound");
    // The two reads treat an empty id as a title the cloud knows nothing about and answer without
    // failing, while the three removals below fail as if the cloud had answered 404.
    QTest::newRow("getProgress gives no row") << u"getProgress"_s << false;
    QTest::newRow("isInWatchlist gives false") << u"isInWatchlist"_s << false;
    QTest::newRow("removeFromHistory") << u"removeFromHistory"_s << true;
    QTest::newRow("clearProgress") << u"clearProgress"_s << true;
    QTest::newRow("removeFromWatchlist") << u"removeFromWatchlist"_s << true;
}

// An empty id would leave the last path segment blank and so address the whole collection instead
// of one title. The service has to settle such calls itself, before a request is made.
void TestCloudContentSyncService::emptyIdSendsNothing()
{
    QFETCH(QString, operation);
    QFETCH(bool, failsAsNotFound);
    ContentFixture fixture;
    // The fake cloud would answer any request with success, so a 404 seen here can come from the
    // service alone.
    fixture.cloud.on("*", u"/**"_s, FakeResponse::json(QJsonObject{{u"data"_s, QJsonObject()}}));

    const auto failure = failureOf<ApiError>(runWithId(fixture.sync, operation, QString()));

    QCOMPARE(fixture.cloud.requests().size(), 0);
    QCOMPARE(failure.has_value(), failsAsNotFound);
    if (failure) {
        QCOMPARE(failure->statusCode(), 404);
    }
}

void TestCloudContentSyncService::reportsAreSentOnceMoreAfterAGatewayFailure_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QList<int>>("statuses");
    QTest::addColumn<int>("failedStatus"); // 0: succeeds
    QTest::addColumn<int>("attempts");
    // Progress and history reports get one second attempt after 502, 503 or 504. Other failures,
    // such as 500 and 404, are passed on after the first attempt.
    QTest::newRow("progress, 503 then 200") << u"updateProgress"_s << QList<int>{503, 200} << 0 << 2;
    // When both attempts fail, the caller gets the status of the last one: 502 followed by 504 is
    // reported as 504.
    QTest::newRow("progress, 502 twice") << u"updateProgress"_s << QList<int>{502, 504} << 504 << 2;
    QTest::newRow("progress, 500") << u"updateProgress"_s << QList<int>{500} << 500 << 1;
    QTest::newRow("progress, 404") << u"updateProgress"_s << QList<int>{404} << 404 << 1;
    QTest::newRow("history, 504 then 201") << u"recordWatchById"_s << QList<int>{504, 201} << 0 << 2;
    QTest::newRow("history, 503 twice") << u"recordWatchById"_s << QList<int>{503, 503} << 503 << 2;
    // Adding a favorite goes out once, so the 200 waiting as the second answer is never reached
    // and the 503 is passed on.
    QTest::newRow("favorite, 503 is not retried") << u"addToWatchlist"_s << QList<int>{503, 200} << 503 << 1;
}

void TestCloudContentSyncService::reportsAreSentOnceMoreAfterAGatewayFailure()
{
    QFETCH(QString, operation);
    QFETCH(QList<int>, statuses);
    QFETCH(int, failedStatus);
    QFETCH(int, attempts);
    ContentFixture fixture;
    // The star stands for the last path segment, so one handler serves progress, history and
    // favorites, and its status list is used up in the order the requests arrive.
    fixture.cloud.on("POST", u"/profiles/p1/*"_s, statusSequence(statuses));

    const auto failure = failureOf<ApiError>(runWithId(fixture.sync, operation, u"m1"_s));

    // Success is written as 0, matching the failedStatus column, so one comparison covers both
    // outcomes.
    QCOMPARE(failure ? *failure->statusCode() : 0, failedStatus);
    QCOMPARE(fixture.cloud.requests().size(), attempts);
    // A second attempt is preceded by exactly one wait of 450 ms, and a single attempt by none.
    // The fixture's delay object lists the waits the service asked for.
    const QList<std::chrono::milliseconds> expectedWaits
        = attempts == 2 ? QList<std::chrono::milliseconds>{450ms} : QList<std::chrono::milliseconds>{};
    QCOMPARE(fixture.syncDelay.waits(), expectedWaits);
    // The second attempt must carry the same bytes as the first, so the report may not be consumed
    // by sending it. With one attempt both sides are the same request.
    QCOMPARE(fixture.cloud.requests().last().body, fixture.cloud.requests().first().body);
}

// Sends five reports and then compares whole JSON objects, so an extra key fails the test just as
// a missing one does.
void TestCloudContentSyncService::reportBodies()
{
    ContentFixture fixture;
    fixture.cloud.on("POST", u"/profiles/p1/*"_s, FakeResponse::json(QJsonObject()));
    Series series;
    series.id = u"s1"_s;
    Episode episode;
    episode.id = u"e1"_s;

    await(fixture.sync.updateProgress({.contentId = u"e1"_s,
        .contentType = u"episode"_s,
        .positionSeconds = 30,
        .durationSeconds = 1200,
        .seriesId = u"s1"_s}));
    // Separates two kinds of blank value: the empty series id must be left out of the body, while
    // the duration of 0 must still be sent.
    await(fixture.sync.updateProgress({.contentId = u"m1"_s,
        .contentType = u"movie"_s,
        .positionSeconds = 5,
        .durationSeconds = 0,
        .seriesId = u""_s}));
    await(fixture.sync.recordWatchById(u"c1"_s, u"live"_s));
    // No content type is passed for a favorite; the service derives it from the item, giving
    // "series" for a Series and "episode" for an Episode.
    await(fixture.sync.addToWatchlist(series));
    await(fixture.sync.addToWatchlist(episode));

    const auto& sent = fixture.cloud.requests();
    QCOMPARE(sent.size(), 5);
    QCOMPARE(sent[0].apiPath, u"/profiles/p1/progress"_s);
    QCOMPARE(sent[0].json().object(),
        (QJsonObject{{u"contentId"_s, u"e1"_s}, {u"contentType"_s, u"episode"_s}, {u"positionSeconds"_s, 30},
            {u"durationSeconds"_s, 1200}, {u"seriesId"_s, u"s1"_s}}));
    // There is no seriesId key here, not even an empty one, whereas durationSeconds is present
    // with 0.
    QCOMPARE(sent[1].json().object(),
        (QJsonObject{{u"contentId"_s, u"m1"_s}, {u"contentType"_s, u"movie"_s}, {u"positionSeconds"_s, 5},
            {u"durationSeconds"_s, 0}}));
    QCOMPARE(sent[2].apiPath, u"/profiles/p1/history"_s);
    QCOMPARE(sent[2].json().object(), (QJsonObject{{u"contentId"_s, u"c1"_s}, {u"contentType"_s, u"live"_s}}));
    QCOMPARE(sent[3].apiPath, u"/profiles/p1/favorites"_s);
    QCOMPARE(sent[3].json().object(), (QJsonObject{{u"contentId"_s, u"s1"_s}, {u"contentType"_s, u"series"_s}}));
    QCOMPARE(sent[4].json().object(), (QJsonObject{{u"contentId"_s, u"e1"_s}, {u"contentType"_s, u"episode"_s}}));
}

void TestCloudContentSyncService::markAsWatchedReportsNearlyTheWholeDuration_data()
{
    QTest::addColumn<std::optional<qint64>>("duration");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("reportedDuration");
    // The reported position is 96 percent of the duration, so 100 s gives 96. A fraction ends up
    // as the next whole second: 60 s gives 57.6 and is sent as 58, and 1 s gives 0.96 and is sent
    // as 1.
    QTest::newRow("100 s") << std::optional<qint64>(100) << 96 << 100;
    // Without a usable duration the service assumes 7200 s and reports that figure as well; 96
    // percent of it is 6912. A duration of 0 takes the same way.
    QTest::newRow("unknown") << std::optional<qint64>() << 6912 << 7200;
    QTest::newRow("0 s counts as unknown") << std::optional<qint64>(0) << 6912 << 7200;
    QTest::newRow("60 s rounds up") << std::optional<qint64>(60) << 58 << 60;
    QTest::newRow("1 s") << std::optional<qint64>(1) << 1 << 1;
}

// Marking a title as watched goes out as an ordinary progress report, so the test reads the
// position and duration from the body posted to the progress path.
void TestCloudContentSyncService::markAsWatchedReportsNearlyTheWholeDuration()
{
    QFETCH(std::optional<qint64>, duration);
    QFETCH(int, position);
    QFETCH(int, reportedDuration);
    ContentFixture fixture;
    fixture.cloud.on("POST", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject()));

    await(fixture.sync.markAsWatched(u"m1"_s, u"movie"_s, duration));

    const QJsonObject body = fixture.cloud.requests().first().json().object();
    QCOMPARE(body.value("positionSeconds"_L1).toInt(), position);
    QCOMPARE(body.value("durationSeconds"_L1).toInt(), reportedDuration);
}

// Ids read from a cloud answer own heap memory (literals do not), so a report that the
// compiler destroys once too often shows as a crash or a sanitizer report here.
void TestCloudContentSyncService::markAsWatchedKeepsIdsReadAtRunTime()
{
    // The ids are parsed at run time on purpose; replacing them with literals would keep the test
    // green and take away what it checks.
    ContentFixture fixture;
    fixture.cloud.on("POST", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject()));
    const QJsonArray rows = QJsonDocument::fromJson(R"([{"id":"episode-1","series":"series-1"},
        {"id":"episode-2","series":"series-1"},{"id":"episode-3","series":"series-2"}])")
                                .array();

    QList<std::pair<QString, QString>> sent;
    // Repeats the call so that memory released too early has a chance to be reused and show up as
    // a wrong id. The three rows are taken in turn: round 4 uses row 1 and sends "episode-24" with
    // "series-1".
    for (int round = 0; round < 20; ++round) {
        const QJsonObject row = rows.at(round % rows.size()).toObject();
        const QString id = row.value("id"_L1).toString() + QString::number(round);
        const QString seriesId = row.value("series"_L1).toString();
        await(fixture.sync.markAsWatched(id, u"episode"_s, 1200, seriesId));
        // Keeps a further reference to the string data of each id until the comparison after the
        // loop, so data that was released once too often is touched again there.
        sent.append({id, seriesId});
    }

    const QList<RecordedRequest> requests = fixture.cloud.requests();
    QCOMPARE(requests.size(), sent.size());
    for (qsizetype i = 0; i < sent.size(); ++i) {
        const QJsonObject body = requests.at(i).json().object();
        QCOMPARE(body.value("contentId"_L1).toString(), sent.at(i).first);
        QCOMPARE(body.value("seriesId"_L1).toString(), sent.at(i).second);
    }
}

// Follows one cached series list through its life: filled by the first read, kept by a report
// without a series id, dropped by a report with one, replaced by a bypassing read, kept through a
// failure and dropped with the profile cache.
void TestCloudContentSyncService::seriesProgressIsKeptUntilTheSeriesIsReported()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonArray{progressRow(u"e1"_s, 40)}));
    fixture.cloud.on("POST", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject()));
    // Counts by method and path, so the posted reports to the same path do not add to the number.
    const auto listRequests = [&] { return fixture.cloud.count("GET", u"/profiles/p1/progress"_s); };

    QCOMPARE(await(fixture.sync.getProgressListForSeries(u"s1"_s)).first().currentPositionSeconds, 40);
    await(fixture.sync.getProgressListForSeries(u"s1"_s));
    // Two reads but one request: the second was answered from the cache.
    QCOMPARE(listRequests(), 1);
    const RecordedRequest& asked = fixture.cloud.requests().first();
    // The path names no series, so these two query items are what limits the list to the episodes
    // of s1.
    QCOMPARE(asked.query.queryItemValue(u"contentType"_s), u"episode"_s);
    QCOMPARE(asked.query.queryItemValue(u"seriesId"_s), u"s1"_s);

    // Without a series the report leaves the cache alone; with it, the next read asks again.
    await(fixture.sync.updateProgress({.contentId = u"e1"_s, .contentType = u"episode"_s, .seriesId = u""_s}));
    await(fixture.sync.getProgressListForSeries(u"s1"_s));
    QCOMPARE(listRequests(), 1);
    await(fixture.sync.updateProgress({.contentId = u"e1"_s, .contentType = u"episode"_s, .seriesId = u"s1"_s}));
    await(fixture.sync.getProgressListForSeries(u"s1"_s));
    QCOMPARE(listRequests(), 2);

    // Bypassing asks and replaces the cached list.
    fixture.cloud.on("GET", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonArray{progressRow(u"e1"_s, 90)}));
    // The cache still holds position 40 from the earlier read, so 90 can only come from a new
    // request. The plain read that follows also gives 90 while the count stays at 3, which shows
    // that the bypassing read stored its answer.
    QCOMPARE(await(fixture.sync.getProgressListForSeries(u"s1"_s, true)).first().currentPositionSeconds, 90);
    QCOMPARE(await(fixture.sync.getProgressListForSeries(u"s1"_s)).first().currentPositionSeconds, 90);
    QCOMPARE(listRequests(), 3);

    // A failure leaves the cached list as it was.
    fixture.cloud.on("GET", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject(), 500));
    // The bypassing read passes the 500 on to its caller and does not fall back to the cached
    // list.
    QVERIFY(failureOf<ApiError>(fixture.sync.getProgressListForSeries(u"s1"_s, true)));
    QCOMPARE(await(fixture.sync.getProgressListForSeries(u"s1"_s)).first().currentPositionSeconds, 90);

    fixture.sync.invalidateProfileCache();
    // The cloud still answers 500, so this failure proves that the cached list is gone; with the
    // list in place the read would have returned 90.
    QVERIFY(failureOf<ApiError>(fixture.sync.getProgressListForSeries(u"s1"_s)));
}

// Covers a profile switch while a list is still on its way. The caller gets the answer it asked
// for, but that answer must not enter the cache, where it would be shown as the progress of the
// new profile.
void TestCloudContentSyncService::seriesProgressOfAPreviousProfileIsNotKept()
{
    ContentFixture fixture;
    fixture.cloud.hold("GET", u"/profiles/p1/progress"_s);
    fixture.cloud.on("GET", u"/profiles/p2/progress"_s, FakeResponse::json(QJsonArray{progressRow(u"e1"_s, 7)}));

    auto pending = fixture.sync.getProgressListForSeries(u"s1"_s);
    // The request has to be under way before the profile changes. Otherwise it could be addressed
    // to p2, and there would be no held answer to release.
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
    fixture.selectProfile(u"p2"_s);
    fixture.sync.invalidateProfileCache();
    fixture.cloud.answerHeld(0, FakeResponse::json(QJsonArray{progressRow(u"e1"_s, 99)}));
    // The late answer for p1 still reaches the call that was waiting for it.
    QCOMPARE(await(std::move(pending)).first().currentPositionSeconds, 99);

    // Had the late list been cached under s1, this read would give 99. The 7 shows that the
    // service asked again, this time for p2.
    QCOMPARE(await(fixture.sync.getProgressListForSeries(u"s1"_s)).first().currentPositionSeconds, 7);
}

void TestCloudContentSyncService::readsTheProgressOfOneTitle_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<bool>("hasRow");
    QTest::addColumn<qint64>("resumeAt");
    QTest::newRow("a data object") << FakeResponse::json(QJsonObject{{u"data"_s, progressRow(u"m1"_s, 75)}}) << true
                                   << qint64(75);
    // A finished title still has a row, but its stored position of 75 is ignored so that playback
    // starts from the beginning.
    QTest::newRow("a completed row resumes at 0")
        << FakeResponse::json(QJsonObject{{u"data"_s, progressRow(u"m1"_s, 75, true)}}) << true << qint64(0);
    // For a single title the row counts only under "data"; the same fields at the top level are
    // read as no progress.
    QTest::newRow("a bare row is no row") << FakeResponse::json(progressRow(u"m1"_s, 75)) << false << qint64(0);
    QTest::newRow("data null") << FakeResponse::json(QJsonObject{{u"data"_s, QJsonValue::Null}}) << false << qint64(0);
    // A 404 means that nothing is stored for this title, so it gives an empty result and not an
    // ApiError.
    QTest::newRow("404") << FakeResponse::json(QJsonObject{{u"message"_s, u"none"_s}}, 404) << false << qint64(0);
}

void TestCloudContentSyncService::readsTheProgressOfOneTitle()
{
    QFETCH(FakeResponse, answer);
    QFETCH(bool, hasRow);
    QFETCH(qint64, resumeAt);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/progress/m1"_s, answer);

    // Both calls meet the same canned answer. The first tells whether a row was found, the second
    // turns it into a start position, where no row means 0.
    QCOMPARE(await(fixture.sync.getProgress(u"m1"_s)).has_value(), hasRow);
    QCOMPARE(await(fixture.sync.getResumePositionSeconds(u"m1"_s)), resumeAt);
}

void TestCloudContentSyncService::readsListAnswersOfAnyShape_data()
{
    QTest::addColumn<FakeResponse>("answer");
    QTest::addColumn<QStringList>("contentIds");
    // Mixes two entries that are not objects in between the rows: they must be skipped without
    // losing the row after them or changing the order.
    const QJsonArray rows{progressRow(u"a"_s, 1), u"not a row"_s, 7, progressRow(u"b"_s, 2)};
    QTest::newRow("array") << FakeResponse::json(rows) << QStringList{u"a"_s, u"b"_s};
    QTest::newRow("data array") << dataAnswer(rows) << QStringList{u"a"_s, u"b"_s};
    // An object where a list is expected, and a body that is not JSON at all, both count as an
    // empty list and not as a failure.
    QTest::newRow("data object") << dataAnswer(QJsonObject()) << QStringList{};
    QTest::newRow("text") << FakeResponse::raw("nothing", "text/plain") << QStringList{};
}

void TestCloudContentSyncService::readsListAnswersOfAnyShape()
{
    QFETCH(FakeResponse, answer);
    QFETCH(QStringList, contentIds);
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/profiles/p1/continue-watching"_s, answer);

    // Collects the ids in the order received, so the comparison notices a lost row, an extra row
    // and a changed order.
    QStringList ids;
    for (const CloudWatchProgress& row : await(fixture.sync.getContinueWatching())) {
        ids.append(row.contentId);
    }
    QCOMPARE(ids, contentIds);
}

void TestCloudContentSyncService::favoriteTestNeedsJsonTrue_data()
{
    QTest::addColumn<QJsonValue>("isFavorited");
    QTest::addColumn<bool>("expected");
    QTest::newRow("true") << QJsonValue(true) << true;
    // The value is not converted: the text "true" and the number 1 do not count as a favorite, and
    // neither does a missing key.
    QTest::newRow("the text true") << QJsonValue(u"true"_s) << false;
    QTest::newRow("1") << QJsonValue(1) << false;
    QTest::newRow("absent") << QJsonValue(QJsonValue::Undefined) << false;
}

void TestCloudContentSyncService::favoriteTestNeedsJsonTrue()
{
    QFETCH(QJsonValue, isFavorited);
    QFETCH(bool, expected);
    ContentFixture fixture;
    QJsonObject data;
    // Undefined stands for an absent key, so nothing is inserted and the service receives an empty
    // data object.
    if (!isFavorited.isUndefined()) {
        data.insert(u"isFavorited"_s, isFavorited);
    }
    fixture.cloud.on(
        "GET", u"/profiles/p1/favorites/m1/is-favorited"_s, FakeResponse::json(QJsonObject{{u"data"_s, data}}));

    QCOMPARE(await(fixture.sync.isInWatchlist(u"m1"_s)), expected);
}

// Removing a history entry and clearing a title's progress each emit historyChanged once, while
// removing a favorite leaves the history alone and must stay silent.
void TestCloudContentSyncService::removalsFromTheHistoryAreAnnounced()
{
    ContentFixture fixture;
    // The double star has to cover more than one path segment, such as history/m1. The 204 answers
    // carry no body, so the removals must succeed without one.
    fixture.cloud.on("DELETE", u"/profiles/p1/**"_s, FakeResponse::empty(204));
    // The spy records only what is emitted after its creation, so it has to exist before the first
    // removal.
    QSignalSpy changed(&fixture.sync, &ContentSyncService::historyChanged);

    await(fixture.sync.removeFromWatchlist(u"m1"_s));
    QCOMPARE(changed.count(), 0);
    await(fixture.sync.removeFromHistory(u"m1"_s));
    await(fixture.sync.clearProgress(u"m1"_s));
    // The count runs on from 0 after the favorite removal, so 2 means one signal for each of the
    // two calls above.
    QCOMPARE(changed.count(), 2);
}

QTEST_GUILESS_MAIN(TestCloudContentSyncService)
#include "tst_cloud_content_sync_service.moc"

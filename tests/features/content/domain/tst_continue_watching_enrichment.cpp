// The continue-watching pipeline over the real repository and sync service, served by
// the fake cloud: next-up rows, enrichment in parallel batches, one row per series.

#include "core/content/content_fixture.h"
#include "features/content/domain/continue_watching_enrichment.h"

#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;
using namespace Qt::StringLiterals;

// Checks the three steps that turn stored progress into the rows a viewer can continue.
// mergeNextUpEpisodes reads the history and puts the next episode of finished ones in front of the
// rows, enrich loads the movies, episodes and series behind the rows, and dedupeBySeries uses
// those episodes to keep one row per series. The helpers build progress rows and JSON answers, and
// NextUpCloud serves series and progress by id. Most tests compare ids in order and then count the
// requests that were needed. The declaration here lets lists of progress rows travel as test data
// columns.
Q_DECLARE_METATYPE(QList<CloudWatchProgress>)

namespace {

// A short form of a progress row in which a test names only the fields it cares about. Designated
// initializers must follow the order of declaration, so moving a field breaks the callers. A row
// without a type is an episode.
struct Row {
    QString contentId;
    QString contentType = u"episode"_s;
    std::optional<QString> seriesId = std::nullopt;
    qint64 position = 0;
    bool completed = false;
    std::optional<QDateTime> updatedAt = std::nullopt;
};

// Copies the named fields and leaves the others, such as the duration, at their defaults.
CloudWatchProgress progress(const Row& row)
{
    CloudWatchProgress progress;
    progress.contentId = row.contentId;
    progress.contentType = row.contentType;
    progress.seriesId = row.seriesId;
    progress.currentPositionSeconds = row.position;
    progress.isCompleted = row.completed;
    progress.updatedAt = row.updatedAt;
    return progress;
}

QList<CloudWatchProgress> progressRows(std::initializer_list<Row> rows)
{
    QList<CloudWatchProgress> list;
    for (const Row& row : rows) {
        list.append(progress(row));
    }
    return list;
}

QJsonObject progressJson(const QString& episodeId, int position, bool completed)
{
    return QJsonObject{{u"contentId"_s, episodeId}, {u"positionSeconds"_s, position}, {u"isCompleted"_s, completed}};
}

// The series id is left out when empty, since inside a series answer the episode's place already
// tells where it belongs. The duration of 1500 comes back later in the check of the next-up row.
QJsonObject episodeJson(const QString& id, int season, int number, const QString& seriesId = {})
{
    QJsonObject episode{{u"id"_s, id}, {u"season"_s, season}, {u"episode"_s, number}, {u"duration"_s, 1500}};
    if (!seriesId.isEmpty()) {
        episode.insert(u"series_id"_s, seriesId);
    }
    return episode;
}

// Season 2 is listed before season 1 and episodes out of order: the viewing order
// comes from the numbers.
QJsonObject seriesWithTwoSeasons(const QString& id)
{
    // Ids are made of the series id, "e", the season and the number, so s1e13 is season 1, episode
    // 3. Season 1 has five episodes and season 2 has two, so s1e21 is the first of season 2 and
    // s1e22 is the last of all.
    return QJsonObject{
        {u"id"_s, id},
        {u"name"_s, u"Series "_s + id},
        {u"seasons"_s,
            QJsonArray{
                QJsonObject{{u"season_number"_s, 2},
                    {u"episodes"_s, QJsonArray{episodeJson(id + u"e22"_s, 2, 2), episodeJson(id + u"e21"_s, 2, 1)}}},
                QJsonObject{{u"season_number"_s, 1},
                    {u"episodes"_s,
                        QJsonArray{episodeJson(id + u"e11"_s, 1, 1), episodeJson(id + u"e13"_s, 1, 3),
                            episodeJson(id + u"e12"_s, 1, 2), episodeJson(id + u"e15"_s, 1, 5),
                            episodeJson(id + u"e14"_s, 1, 4)}}},
            }},
    };
}

QJsonObject historyEpisode(const QString& id, const QString& seriesId)
{
    return QJsonObject{{u"contentType"_s, u"episode"_s}, {u"contentId"_s, id}, {u"seriesId"_s, seriesId}};
}

QStringList contentIds(const QList<CloudWatchProgress>& rows)
{
    QStringList ids;
    for (const CloudWatchProgress& row : rows) {
        ids.append(row.contentId);
    }
    return ids;
}

// A cloud that knows series by id and the profile's progress per series.
struct NextUpCloud : ContentFixture {
    // Read anew on each request, so a test may fill it after construction. A series without an
    // entry answers with an empty list.
    QHash<QString, QJsonArray> progressBySeries;

    NextUpCloud()
    {
        cloud.on("GET", u"/profiles/p1/progress"_s, [this](const RecordedRequest& request) {
            return FakeResponse::json(progressBySeries.value(request.query.queryItemValue(u"seriesId"_s)));
        });
        cloud.on("GET", u"/series/*"_s, [](const RecordedRequest& request) {
            // The path "/series/s1" splits at the slashes into an empty part, "series" and "s1",
            // so part 2 is the id.
            const QString id = request.apiPath.section(u'/', 2);
            // Any id that begins with "missing" plays a series the catalogue no longer has.
            return id.startsWith(u"missing"_s) ? FakeResponse::json(QJsonObject(), 404)
                                               : FakeResponse::json(seriesWithTwoSeasons(id));
        });
    }

    void setHistory(const QJsonArray& history)
    {
        cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(history));
    }

    // The task works with pointers to this object's repository and sync service, so the object
    // must live until the task has been awaited.
    QCoro::Task<QList<CloudWatchProgress>> merge(QList<CloudWatchProgress> rows)
    {
        return ContinueWatchingEnrichment::mergeNextUpEpisodes(std::move(rows), &repository, &sync);
    }
};

} // namespace

class TestContinueWatchingEnrichment : public QObject {
    Q_OBJECT

private slots:
    void nextUpFollowsTheLastFinishedEpisode_data();
    void nextUpFollowsTheLastFinishedEpisode();
    void nextUpKeepsTheRowsWhenHistoryFails();
    void nextUpExaminesAtMostTwelveSeries();
    void nextUpSkipsSeriesThatFail();
    void enrichLoadsTheFirstFifteenUnfinishedRows();
    void enrichReusesWhatThePageHolds();
    void enrichRunsEachBatchTogetherAndTheBatchesInTurn();
    void rowKinds_data();
    void rowKinds();
    void dedupeKeepsOneRowPerSeries_data();
    void dedupeKeepsOneRowPerSeries();
};

void TestContinueWatchingEnrichment::nextUpFollowsTheLastFinishedEpisode_data()
{
    QTest::addColumn<QJsonArray>("seriesProgress");
    QTest::addColumn<QList<CloudWatchProgress>>("rows");
    QTest::addColumn<QStringList>("expected");
    const auto rowsOf = [](std::initializer_list<Row> rows) { return progressRows(rows); };
    // An unrelated row that has to survive each case, behind the next-up row if there is one.
    const QList<CloudWatchProgress> movieRow
        = rowsOf({{.contentId = u"m1"_s, .contentType = u"movie"_s, .position = 30}});

    // The last finished episode is s1e12, so s1e13 is put in front of the movie.
    QTest::newRow("episodes 1 and 2 finished, 3 without a row") << QJsonArray{progressJson(u"s1e11"_s, 1400, true),
        progressJson(u"s1e12"_s, 1400, true)} << movieRow << QStringList{u"s1e13"_s, u"m1"_s};
    // s1e13 stands at 40 seconds and is unfinished, so the series already has something to
    // continue and gets no next-up row.
    QTest::newRow("episode 3 started: the series is in progress") << QJsonArray{progressJson(u"s1e11"_s, 1400, true),
        progressJson(u"s1e12"_s, 1400, true), progressJson(u"s1e13"_s, 40, false)}
                                                                  << movieRow << QStringList{u"m1"_s};
    // Nothing follows s1e22, so no row is added.
    QTest::newRow("the last episode finished")
        << QJsonArray{progressJson(u"s1e22"_s, 1400, true)} << movieRow << QStringList{u"m1"_s};
    // The answer names s1e21 before s1e11. If its last entry decided, s1e12 would come next, but
    // by season and number s1e21 is further on, so s1e22 follows.
    QTest::newRow("the last finished in viewing order decides") << QJsonArray{progressJson(u"s1e21"_s, 1400, true),
        progressJson(u"s1e11"_s, 1400, true)} << movieRow << QStringList{u"s1e22"_s, u"m1"_s};
    // The row claims another series, so s1 does not count as present and is examined. The repeat
    // is then caught by the episode id s1e12.
    QTest::newRow("the next episode is already a row")
        << QJsonArray{progressJson(u"s1e11"_s, 1400, true)}
        << rowsOf({{.contentId = u"s1e12"_s, .seriesId = u"other"_s}}) << QStringList{u"s1e12"_s};
    QTest::newRow("nothing finished") << QJsonArray{progressJson(u"s1e11"_s, 0, false)} << movieRow
                                      << QStringList{u"m1"_s};
}

void TestContinueWatchingEnrichment::nextUpFollowsTheLastFinishedEpisode()
{
    QFETCH(QJsonArray, seriesProgress);
    QFETCH(QList<CloudWatchProgress>, rows);
    QFETCH(QStringList, expected);
    NextUpCloud cloud;
    // The blanks around the id must be trimmed, or the progress stored under "s1" would not be
    // found. The history only names the series here, while the progress tells which episodes are
    // finished.
    cloud.setHistory(QJsonArray{historyEpisode(u"s1e12"_s, u" s1 "_s)});
    cloud.progressBySeries.insert(u"s1"_s, seriesProgress);

    const QList<CloudWatchProgress> merged = await(cloud.merge(rows));

    QCOMPARE(contentIds(merged), expected);
    // The list grows only when a next-up row was added, and that row is always in front.
    if (merged.size() > rows.size()) {
        const CloudWatchProgress& nextUp = merged.first();
        QCOMPARE(nextUp.contentType, u"episode"_s);
        QCOMPARE(nextUp.seriesId, u"s1"_s);
        // A next-up row is an unstarted one: position 0, not finished and without a time of
        // update. The duration comes from the episode in the series answer.
        QCOMPARE(nextUp.currentPositionSeconds, 0);
        QCOMPARE(nextUp.durationSeconds, 1500);
        QVERIFY(!nextUp.isCompleted);
        QVERIFY(!nextUp.updatedAt);
    }
    // The series' progress was asked afresh, and that answer is what the sync service keeps.
    QCOMPARE(cloud.cloud.count("GET", u"/profiles/p1/progress"_s), 1);
    // This second question is answered from what the sync service kept, so the number of requests
    // stays at 1.
    await(cloud.sync.getProgressListForSeries(u"s1"_s));
    QCOMPARE(cloud.cloud.count("GET", u"/profiles/p1/progress"_s), 1);
}

void TestContinueWatchingEnrichment::nextUpKeepsTheRowsWhenHistoryFails()
{
    NextUpCloud cloud;
    cloud.cloud.on("GET", u"/profiles/p1/history"_s, FakeResponse::json(QJsonObject(), 500));
    const QList<CloudWatchProgress> rows = progressRows({{.contentId = u"a"_s}, {.contentId = u"b"_s}});

    QCOMPARE(contentIds(await(cloud.merge(rows))), contentIds(rows));
    // Without a history no series can be named, so no progress is asked for and the rows come back
    // unchanged.
    QCOMPARE(cloud.cloud.count("GET", u"/profiles/p1/progress"_s), 0);
}

void TestContinueWatchingEnrichment::nextUpExaminesAtMostTwelveSeries()
{
    NextUpCloud cloud;
    QJsonArray history;
    // These three lead the history but already have rows, so they are passed over without using up
    // the limit.
    for (const char* started : {"a", "b", "c"}) {
        history.append(historyEpisode(u"x"_s, QString::fromLatin1(started)));
    }
    // Each series appears with two episodes and may be examined only once.
    for (int i = 1; i <= 15; ++i) {
        history.append(historyEpisode(u"x"_s, u"d"_s + QString::number(i)));
        history.append(historyEpisode(u"y"_s, u"d"_s + QString::number(i)));
    }
    history.append(QJsonObject{{u"contentType"_s, u"movie"_s}, {u"contentId"_s, u"m"_s}, {u"seriesId"_s, u"e"_s}});
    cloud.setHistory(history);
    const QList<CloudWatchProgress> rows = progressRows({{.contentId = u"a1"_s, .seriesId = u"a"_s, .position = 10},
        {.contentId = u"b1"_s, .seriesId = u"b"_s, .position = 10},
        {.contentId = u"c1"_s, .seriesId = u"c"_s, .position = 10}});

    await(cloud.merge(rows));

    QStringList examined;
    for (const RecordedRequest& request : cloud.cloud.requestsTo("GET", u"/profiles/p1/progress"_s)) {
        examined.append(request.query.queryItemValue(u"seriesId"_s));
    }
    QCOMPARE(examined.size(), 12);
    QCOMPARE(examined.first(), u"d1"_s);
    // The twelve are d1 to d12. If a, b and c took up places the last would be d9, and if repeats
    // did it would be d6.
    QCOMPARE(examined.last(), u"d12"_s);
}

void TestContinueWatchingEnrichment::nextUpSkipsSeriesThatFail()
{
    NextUpCloud cloud;
    // Two kinds of failure come before the good series: for "broken" the progress request fails,
    // and for "missing" the progress arrives but the series itself answers 404.
    cloud.setHistory(QJsonArray{
        historyEpisode(u"x"_s, u"broken"_s), historyEpisode(u"x"_s, u"missing"_s), historyEpisode(u"x"_s, u"s1"_s)});
    cloud.cloud.on("GET", u"/profiles/p1/progress"_s, [](const RecordedRequest& request) {
        const QString series = request.query.queryItemValue(u"seriesId"_s);
        return series == "broken"_L1 ? FakeResponse::json(QJsonObject(), 500)
                                     : FakeResponse::json(QJsonArray{progressJson(series + u"e11"_s, 1400, true)});
    });

    const QList<CloudWatchProgress> merged = await(cloud.merge({}));

    // Each failure costs only its own series, and s1 still gets its next episode after s1e11.
    QCOMPARE(contentIds(merged), QStringList{u"s1e12"_s});
    // Series run one after the other, in history order.
    QStringList asked;
    for (const RecordedRequest& request : cloud.cloud.requests()) {
        // The question mark is added even when there is no query, which is why the path below
        // reads "/series/missing?".
        asked.append(request.apiPath + u'?' + request.query.toString());
    }
    QCOMPARE(asked.indexOf(u"/series/missing?"_s)
            < asked.indexOf(u"/profiles/p1/progress?contentType=episode&seriesId=s1"_s),
        true);
}

void TestContinueWatchingEnrichment::enrichLoadsTheFirstFifteenUnfinishedRows()
{
    ContentFixture fixture;
    fixture.cloud.on("GET", u"/movies/*"_s, [](const RecordedRequest& request) {
        return FakeResponse::json(record(request.apiPath.section(u'/', 2), u"Movie"_s));
    });
    // The first two rows need no loading, one because it is finished and the other because it has
    // no id.
    QList<CloudWatchProgress> rows
        = progressRows({{.contentId = u"done"_s, .contentType = u"movie"_s, .completed = true},
            {.contentId = u""_s, .contentType = u"movie"_s}});
    for (int i = 1; i <= 20; ++i) {
        // The type is spelled "Movie" on purpose, since kinds are read without regard to case.
        rows.append(progress({.contentId = u"m"_s + QString::number(i), .contentType = u"Movie"_s}));
    }

    const ContinueWatchingEnriched enriched = await(ContinueWatchingEnrichment::enrich({}, rows, &fixture.repository));

    QCOMPARE(enriched.moviesById.size(), 15);
    // m15 shows that the two unusable rows took no places. Had they counted towards the fifteen,
    // loading would have stopped at m13.
    QVERIFY(enriched.moviesById.contains(u"m15"_s));
    QVERIFY(!enriched.moviesById.contains(u"m16"_s));
    QCOMPARE(fixture.cloud.requests().size(), 15);

    // No work rows: the empty result, whatever the page holds.
    Movie held;
    held.id = u"done"_s;
    // Only the finished row is passed, so there is nothing to work on, and the held movie is not
    // handed back even though its id matches.
    QCOMPARE(await(ContinueWatchingEnrichment::enrich({{held.id, held}}, rows.mid(0, 1), &fixture.repository)),
        ContinueWatchingEnriched());
}

void TestContinueWatchingEnrichment::enrichReusesWhatThePageHolds()
{
    ContentFixture fixture;
    // Each episode that is found says it belongs to s2, whatever series the progress row names.
    fixture.cloud.on("GET", u"/episodes/*"_s, [](const RecordedRequest& request) {
        const QString id = request.apiPath.section(u'/', 2);
        return id == "gone"_L1 ? FakeResponse::json(QJsonObject(), 404)
                               : FakeResponse::json(episodeJson(id, 1, 2, u"s2"_s));
    });
    fixture.cloud.on("GET", u"/series/*"_s, [](const RecordedRequest& request) {
        const QString id = request.apiPath.section(u'/', 2);
        return id == "s3"_L1 ? FakeResponse::json(QJsonObject(), 500) : FakeResponse::json(record(id, u"Series"_s));
    });
    // Each movie request fails, so m1 can only come from the page's own movies and m2 must be
    // missing from the result.
    fixture.cloud.on("GET", u"/movies/*"_s, FakeResponse::json(QJsonObject(), 500));
    Movie heldMovie;
    heldMovie.id = u"m1"_s;
    Movie unrelated;
    // No row asks for m9, so it must not be carried into the result.
    unrelated.id = u"m9"_s;
    Episode heldEpisode;
    heldEpisode.id = u"e1"_s;
    // The padded id has to be trimmed to match the held series s1. Otherwise the series would be
    // requested.
    heldEpisode.seriesId = u" s1 "_s;
    Series heldSeries;
    heldSeries.id = u"s1"_s;
    // The rows cover a held movie, one that fails, a held episode, an episode to load with a
    // series hint, an episode that is gone, and a row of type "Season" whose own id is taken as a
    // series id.
    const QList<CloudWatchProgress> rows = progressRows(
        {{.contentId = u"m1"_s, .contentType = u"movie"_s}, {.contentId = u"m2"_s, .contentType = u"movie"_s},
            {.contentId = u"e1"_s}, {.contentId = u"e2"_s, .seriesId = u"hint"_s},
            {.contentId = u"gone"_s, .seriesId = u"s3"_s}, {.contentId = u"s4"_s, .contentType = u"Season"_s}});

    const ContinueWatchingEnriched enriched
        = await(ContinueWatchingEnrichment::enrich({{u"m1"_s, heldMovie}, {u"m9"_s, unrelated}}, rows,
            &fixture.repository, {{u"e1"_s, heldEpisode}}, {{u"s1"_s, heldSeries}}));

    QCOMPARE(QStringList(enriched.moviesById.keys()), QStringList{u"m1"_s});
    QStringList episodeIds = enriched.episodesById.keys();
    // Sorted so that the comparison does not hang on the order in which the container gives its
    // keys.
    episodeIds.sort();
    QCOMPARE(episodeIds, (QStringList{u"e1"_s, u"e2"_s}));
    QStringList seriesIds = enriched.seriesById.keys();
    seriesIds.sort();
    // "hint" comes from the progress row of e2, s1 from the held episode, s2 from the loaded
    // episode and s4 from its own row. s3 is missing because its request failed.
    QCOMPARE(seriesIds, (QStringList{u"hint"_s, u"s1"_s, u"s2"_s, u"s4"_s}));

    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 0);
    QCOMPARE(fixture.cloud.count("GET", u"/episodes/e1"_s), 0);
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 0);
    // The hint gives the episode a second reading in its series' context.
    QCOMPARE(fixture.cloud.count("GET", u"/episodes/e2"_s), 2);
    // A failed series is asked for once and not tried again.
    QCOMPARE(fixture.cloud.count("GET", u"/series/s3"_s), 1);
}

void TestContinueWatchingEnrichment::enrichRunsEachBatchTogetherAndTheBatchesInTurn()
{
    ContentFixture fixture;
    // Episodes and movies are held back while series are answered at once, so an early series
    // request could not hide behind a held one.
    fixture.cloud.hold("GET", u"/episodes/*"_s);
    fixture.cloud.hold("GET", u"/movies/*"_s);
    fixture.cloud.on("GET", u"/series/*"_s, FakeResponse::json(record(u"s1"_s)));
    const QList<CloudWatchProgress> rows
        = progressRows({{.contentId = u"e1"_s}, {.contentId = u"e2"_s}, {.contentId = u"e3"_s},
            {.contentId = u"m1"_s, .contentType = u"movie"_s}, {.contentId = u"m2"_s, .contentType = u"movie"_s}});

    // The task is not awaited yet, because it can only finish after the held answers below have
    // been released.
    auto enriching = ContinueWatchingEnrichment::enrich({}, rows, &fixture.repository);

    // Three requests waiting together show that a batch does not go one by one.
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 3; }));
    QCOMPARE(fixture.cloud.count("GET", u"/movies/m1"_s), 0);
    // All three episodes get the same answer. What matters is the series id s1 in it, which gives
    // the last batch its work.
    fixture.cloud.answerAllHeld(FakeResponse::json(episodeJson(u"e"_s, 1, 1, u"s1"_s)));
    QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 2; }));
    // The series has to wait for the movies even though the episodes have already named it.
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 0);
    fixture.cloud.answerAllHeld(FakeResponse::json(record(u"m"_s)));

    const ContinueWatchingEnriched enriched = await(std::move(enriching));
    // Three episodes name s1, yet it is loaded once.
    QCOMPARE(fixture.cloud.count("GET", u"/series/s1"_s), 1);
    QVERIFY(enriched.seriesById.contains(u"s1"_s));
}

void TestContinueWatchingEnrichment::rowKinds_data()
{
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<std::optional<QString>>("seriesId");
    QTest::addColumn<bool>("isEpisode");
    QTest::newRow("episode") << u"episode"_s << std::optional<QString>() << true;
    // Blanks and capitals around the kind make no difference.
    QTest::newRow(" Episode ") << u" Episode "_s << std::optional<QString>() << true;
    // A stated kind wins over the series id, which decides only when the kind is empty.
    QTest::newRow("movie with a series") << u"movie"_s << std::optional<QString>(u"s1"_s) << false;
    QTest::newRow("no kind, a series") << u""_s << std::optional<QString>(u"s1"_s) << true;
    // An empty series id counts as none, so it does not make the row an episode.
    QTest::newRow("no kind, an empty series") << u""_s << std::optional<QString>(u""_s) << false;
    QTest::newRow("no kind, no series") << u""_s << std::optional<QString>() << false;
}

void TestContinueWatchingEnrichment::rowKinds()
{
    QFETCH(QString, contentType);
    QFETCH(std::optional<QString>, seriesId);
    QFETCH(bool, isEpisode);

    QCOMPARE(ContinueWatchingEnrichment::isEpisodeProgress(
                 progress({.contentId = u"x"_s, .contentType = contentType, .seriesId = seriesId})),
        isEpisode);
}

void TestContinueWatchingEnrichment::dedupeKeepsOneRowPerSeries_data()
{
    QTest::addColumn<QList<CloudWatchProgress>>("rows");
    QTest::addColumn<QStringList>("kept");
    const QDateTime earlier = QDateTime::fromString(u"2024-03-01T10:00:00Z"_s, Qt::ISODate);
    const QDateTime later = earlier.addSecs(60);

    // A finished row is dropped only when there are others, so a lone one is not filtered away.
    QTest::newRow("a single finished row stays")
        << progressRows({{.contentId = u"s1e2"_s, .completed = true}}) << QStringList{u"s1e2"_s};
    QTest::newRow("of two rows the finished one goes")
        << progressRows({{.contentId = u"m1"_s, .contentType = u"movie"_s, .completed = true},
               {.contentId = u"m2"_s, .contentType = u"movie"_s}})
        << QStringList{u"m2"_s};
    // s1e5 is the later episode but stands at position 0, so the started s1e2 is kept. The row of
    // s1e2 names no series and joins the group through the known episode.
    QTest::newRow("a started row beats a next-up row") << progressRows({{.contentId = u"s1e2"_s, .position = 300},
        {.contentId = u"m1"_s, .contentType = u"movie"_s}, {.contentId = u"s1e5"_s, .seriesId = u"S1"_s}})
                                                       << QStringList{u"s1e2"_s, u"m1"_s};
    // The season is compared before the number: season 2, episode 1 is further on than season 1,
    // episode 9.
    QTest::newRow("the furthest started episode")
        << progressRows({{.contentId = u"s1e9"_s, .position = 10}, {.contentId = u"s2e1"_s, .position = 10}})
        << QStringList{u"s2e1"_s};
    // Both ids are season 1, episode 9, so the time of the update has to decide.
    QTest::newRow("the later update on equal episodes")
        << progressRows({{.contentId = u"s1e9"_s, .position = 10, .updatedAt = earlier},
               {.contentId = u"s1e9b"_s, .position = 10, .updatedAt = later}})
        << QStringList{u"s1e9b"_s};
    // A row without a time loses to any row dated after 1970, as the one from 2024 is.
    QTest::newRow("no time counts as 1970") << progressRows(
        {{.contentId = u"s1e9"_s, .position = 10}, {.contentId = u"s1e9b"_s, .position = 10, .updatedAt = earlier}})
                                            << QStringList{u"s1e9b"_s};
    // "lost" is not among the known episodes and its series id is empty, so it has no group and
    // cannot push out s1e2.
    QTest::newRow("unknown episode without a series stays ungrouped")
        << progressRows({{.contentId = u"lost"_s, .seriesId = u""_s}, {.contentId = u"s1e2"_s, .position = 5}})
        << QStringList{u"lost"_s, u"s1e2"_s};
    // The row's own " S1 " is trimmed and puts "lost" in the same group as s1e2. Both are started,
    // and the episode with a known place wins although it is listed second.
    QTest::newRow("unknown episode groups by its own series") << progressRows(
        {{.contentId = u"lost"_s, .seriesId = u" S1 "_s, .position = 5}, {.contentId = u"s1e2"_s, .position = 5}})
                                                              << QStringList{u"s1e2"_s};
    // Movies have no series to group by, so here the repeated content id is what drops the second
    // row.
    QTest::newRow("a repeated id once") << progressRows(
        {{.contentId = u"m1"_s, .contentType = u"movie"_s}, {.contentId = u"m1"_s, .contentType = u"movie"_s}})
                                        << QStringList{u"m1"_s};
}

void TestContinueWatchingEnrichment::dedupeKeepsOneRowPerSeries()
{
    QFETCH(QList<CloudWatchProgress>, rows);
    QFETCH(QStringList, kept);
    // Stands for the episodes that enrichment would have loaded. They all belong to S1, so rows of
    // season 1 and season 2 compete for one place.
    QHash<QString, Episode> episodes;
    const auto add = [&episodes](const QString& id, int season, int number) {
        Episode episode;
        episode.id = id;
        episode.seasonNumber = season;
        episode.episodeNumber = number;
        episode.seriesId = u"S1"_s;
        episodes.insert(id, episode);
    };
    add(u"s1e2"_s, 1, 2);
    add(u"s1e5"_s, 1, 5);
    add(u"s1e9"_s, 1, 9);
    add(u"s1e9b"_s, 1, 9);
    add(u"s2e1"_s, 2, 1);

    // Order is compared too, so the kept rows must follow the order of the input.
    QCOMPARE(contentIds(ContinueWatchingEnrichment::dedupeBySeries(rows, episodes)), kept);
}

QTEST_GUILESS_MAIN(TestContinueWatchingEnrichment)
#include "tst_continue_watching_enrichment.moc"

// Reading the cloud's progress, history and favorites rows: alternative keys,
// numbers given as text, and what counts as nothing usable.

#include "core/content/cloud_favorite.h"
#include "core/content/cloud_history_entry.h"
#include "core/content/cloud_watch_progress.h"

#include <QJsonDocument>
#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// Text that does not parse gives a null document, whose object is empty. A typo in a row's JSON
// therefore behaves like "{}" and does not fail here.
QJsonObject parse(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// QTest runs the slots in order and feeds each test from the slot of the same name ending in
// _data, where there is one.
class TestCloudRecords : public QObject {
    Q_OBJECT

private slots:
    void positionsAndDurations_data();
    void positionsAndDurations();
    void progressRatio_data();
    void progressRatio();
    void idsAndKinds_data();
    void idsAndKinds();
    void completionAndUpdateTime();
};

void TestCloudRecords::positionsAndDurations_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<qint64>("position");
    QTest::addColumn<std::optional<qint64>>("duration");
    using D = std::optional<qint64>;
    // Fractions are cut off, not rounded: 12.9 becomes 12 and 99.9 becomes 99.
    QTest::newRow("numbers") << QByteArray(R"({"positionSeconds": 12.9, "durationSeconds": 99.9})") << qint64(12)
                             << D(99);
    QTest::newRow("whole text") << QByteArray(R"({"positionSeconds": "12", "durationSeconds": "100"})") << qint64(12)
                                << D(100);
    // Text has to be a whole number. "12.5" is not cut to 12 but counts as unusable, which leaves
    // the position at 0 and the duration empty.
    QTest::newRow("fractional text") << QByteArray(R"({"positionSeconds": "12.5", "durationSeconds": "1.5"})")
                                     << qint64(0) << D();
    QTest::newRow("snake case") << QByteArray(R"({"position_seconds": 7, "duration_seconds": 8})") << qint64(7) << D(8);
    QTest::newRow("current position last")
        << QByteArray(R"({"currentPositionSeconds": 5, "position_seconds": 6})") << qint64(6) << D();
    // A JSON null counts as an absent key, so the next alternative is tried.
    QTest::newRow("null falls through") << QByteArray(R"({"positionSeconds": null, "currentPositionSeconds": 5})")
                                        << qint64(5) << D();
    // A key that is present with an unusable value ends the search: "x" gives 0 although
    // position_seconds holds 6.
    QTest::newRow("first present decides")
        << QByteArray(R"({"positionSeconds": "x", "position_seconds": 6})") << qint64(0) << D();
    // The cut goes towards zero, so -3.7 gives -3 and not -4. Reading does not clamp negatives;
    // progressRatio() copes with them.
    QTest::newRow("negative") << QByteArray(R"({"positionSeconds": -3.7})") << qint64(-3) << D();
    QTest::newRow("nothing") << QByteArray("{}") << qint64(0) << D();
}

void TestCloudRecords::positionsAndDurations()
{
    QFETCH(QByteArray, json);
    QFETCH(qint64, position);
    QFETCH(std::optional<qint64>, duration);

    const CloudWatchProgress progress = CloudWatchProgress::fromJson(parse(json));
    QCOMPARE(progress.currentPositionSeconds, position);
    QCOMPARE(progress.durationSeconds, duration);
}

void TestCloudRecords::progressRatio_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<std::optional<qint64>>("duration");
    QTest::addColumn<double>("ratio");
    QTest::newRow("no duration") << qint64(30) << std::optional<qint64>() << 0.0;
    // Both an absent and a zero duration must give 0.0, since dividing by them has no meaning.
    QTest::newRow("zero duration") << qint64(30) << std::optional<qint64>(0) << 0.0;
    QTest::newRow("a quarter") << qint64(25) << std::optional<qint64>(100) << 0.25;
    // 150 of 100 would be 1.5 and is held at 1.0; in the next row -5 of 100 would be -0.05 and is
    // held at 0.0.
    QTest::newRow("beyond the end") << qint64(150) << std::optional<qint64>(100) << 1.0;
    QTest::newRow("below zero") << qint64(-5) << std::optional<qint64>(100) << 0.0;
}

void TestCloudRecords::progressRatio()
{
    QFETCH(qint64, position);
    QFETCH(std::optional<qint64>, duration);
    QFETCH(double, ratio);
    CloudWatchProgress progress;
    progress.currentPositionSeconds = position;
    progress.durationSeconds = duration;

    // QCOMPARE allows doubles a small relative error, but against 0.0 that leaves no slack, so
    // those rows need an exact zero.
    QCOMPARE(progress.progressRatio(), ratio);
}

void TestCloudRecords::idsAndKinds_data()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QString>("contentId");
    QTest::addColumn<QString>("contentType");
    QTest::addColumn<std::optional<QString>>("seriesId");
    using S = std::optional<QString>;
    QTest::newRow("camel case") << QByteArray(R"({"contentId": "m1", "contentType": "movie", "seriesId": "s1"})")
                                << u"m1"_s << u"movie"_s << S(u"s1"_s);
    QTest::newRow("snake case, numbers as text")
        << QByteArray(R"({"content_id": 42, "content_type": "episode", "series_id": 7})") << u"42"_s << u"episode"_s
        << S(u"7"_s);
    // Here the content type is absent and expected as a null QString; QString equality does not
    // tell null from empty.
    QTest::newRow("an empty series id falls through")
        << QByteArray(R"({"contentId": "e1", "seriesId": "", "series_id": "s2"})") << u"e1"_s << QString()
        << S(u"s2"_s);
    QTest::newRow("null falls through") << QByteArray(R"({"contentId": null, "content_id": "x"})") << u"x"_s
                                        << QString() << S();
    QTest::newRow("nothing") << QByteArray("{}") << QString() << QString() << S();
}

void TestCloudRecords::idsAndKinds()
{
    QFETCH(QByteArray, json);
    QFETCH(QString, contentId);
    QFETCH(QString, contentType);
    QFETCH(std::optional<QString>, seriesId);
    const QJsonObject row = parse(json);

    // The same row goes through all three readers, so their key alternatives have to stay in step.
    // The favorite is compared by id and type, not by series.
    const CloudWatchProgress progress = CloudWatchProgress::fromJson(row);
    const CloudHistoryEntry entry = CloudHistoryEntry::fromJson(row);
    const CloudFavorite favorite = CloudFavorite::fromJson(row);
    for (const QString& id : {progress.contentId, entry.contentId, favorite.contentId}) {
        QCOMPARE(id, contentId);
    }
    for (const QString& type : {progress.contentType, entry.contentType, favorite.contentType}) {
        QCOMPARE(type, contentType);
    }
    QCOMPARE(progress.seriesId, seriesId);
    QCOMPARE(entry.seriesId, seriesId);
}

void TestCloudRecords::completionAndUpdateTime()
{
    QVERIFY(CloudWatchProgress::fromJson(parse(R"({"is_completed": true})")).isCompleted);
    // A false under the first key does not end the search, unlike an unusable position: a true
    // under the other key still wins.
    QVERIFY(CloudWatchProgress::fromJson(parse(R"({"isCompleted": false, "is_completed": true})")).isCompleted);
    // Completion needs a JSON true. The text "true" and the number 1 both leave it unset, although
    // ids and positions do convert between text and numbers.
    QVERIFY(!CloudWatchProgress::fromJson(parse(R"({"isCompleted": "true"})")).isCompleted);
    QVERIFY(!CloudWatchProgress::fromJson(parse(R"({"isCompleted": 1})")).isCompleted);

    const auto updated = [](const char* json) { return CloudWatchProgress::fromJson(parse(json)).updatedAt; };
    QCOMPARE(updated(R"({"updatedAt": "2024-03-01T10:00:00.250Z"})"),
        QDateTime(QDate(2024, 3, 1), QTime(10, 0, 0, 250), Qt::UTC));
    // Noon at two hours ahead of UTC is 10:00 UTC, so the offset has to be applied and not
    // dropped.
    QCOMPARE(updated(R"({"updated_at": "2024-03-01T12:00:00+02:00"})")->toUTC(),
        QDateTime(QDate(2024, 3, 1), QTime(10, 0), Qt::UTC));
    // A date without a time is enough, and lastUpdatedAt is a third accepted key.
    QVERIFY(updated(R"({"lastUpdatedAt": "2024-03-01"})"));
    QVERIFY(!updated(R"({"updatedAt": "yesterday"})"));
    QVERIFY(!updated("{}"));
}

// The generated main() needs no GUI. The moc file is included below because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(TestCloudRecords)
#include "tst_cloud_records.moc"

/*
 * Checks how the skippable ranges of an episode are read, offered and skipped. JSON becomes
 * EpisodeSkipSegments, from which ActiveSkipAction::forPosition() picks at most one prompt for a
 * position and targetSeconds() says where a skip lands. SkipPromptTracker remembers what was
 * skipped or dismissed, so its tests depend on the order of their follow(), skip() and dismiss()
 * calls. SkipSegmentsService runs against a fake cloud, where a failed or unusable answer has to
 * end as no segments.
 */
#include "core/services/services_cloud_fixture.h"
#include "features/player/data/skip_segments_service.h"
#include "features/player/domain/skip_segments.h"
#include "support/await.h"

#include <QJsonDocument>
#include <QTest>

using namespace tavrin::test;
using namespace std::chrono_literals;

namespace {

// The fake cloud's answers are registered under this path and its queries looked up by it.
const QString skipPath = QStringLiteral("/tmdb/skip-segments");

// "none", or the kind and range of an action, so a table row reads as one text.
QString describe(const std::optional<ActiveSkipAction>& action)
{
    if (!action) {
        return QStringLiteral("none");
    }
    // Indexed by the number of the kind, so the order must match SkipSegmentKind. What the
    // segments call outro is an action of kind credits.
    static const char* const kinds[] = {"recap", "intro", "credits"};
    // Default number formatting drops empty decimals: 30.0 reads as "30".
    return QStringLiteral("%1 %2-%3")
        .arg(QLatin1String(kinds[int(action->kind)]))
        .arg(action->range.startSeconds)
        .arg(action->range.endSeconds);
}

// Recap 0-40 overlapping intro 30-95, credits 1300-1380.
EpisodeSkipSegments fullEpisode()
{
    // The fields are filled by position: intro, recap, outro. That is neither the order in time
    // nor the order of the kinds above.
    return {SkipSegmentRange{30, 95}, SkipSegmentRange{0, 40}, SkipSegmentRange{1300, 1380}};
}

// Text that does not parse gives an empty object and no error, so a typo in a row looks like a
// reply without ranges.
QJsonObject object(const char* json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

class SkipSegmentsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheCloudsRanges_data()
    {
        QTest::addColumn<QString>("data");
        QTest::addColumn<QString>("segments");
        QTest::newRow("seconds keys") << R"({"intro":{"startSeconds":30,"endSeconds":95}})"
                                      << "intro 30-95";
        QTest::newRow("short keys and numeric texts") << R"({"outro":{"start_sec":"1300.5","end_sec":"1380"}})"
                                                      << "outro 1300.5-1380";
        // Both spellings of the start are present and the 2 of startSeconds is taken, not the 9.
        QTest::newRow("the long key wins") << R"({"recap":{"startSeconds":2,"start_sec":9,"endSeconds":8}})"
                                           << "recap 2-8";
        QTest::newRow("a missing start is 0") << R"({"recap":{"endSeconds":4}})"
                                              << "recap 0-4";
        // Only the bad range is lost; the recap beside it is still read.
        QTest::newRow("an end before its start is dropped")
            << R"({"intro":{"startSeconds":25,"endSeconds":20},"recap":{"startSeconds":0,"endSeconds":4}})"
            << "recap 0-4";
        QTest::newRow("an empty range is dropped") << R"({"intro":{"startSeconds":5,"endSeconds":5}})"
                                                   << "";
        QTest::newRow("a range that is no object is dropped") << R"({"intro":[30,95],"season":1})"
                                                              << "";
    }
    void readsTheCloudsRanges()
    {
        QFETCH(QString, data);
        QFETCH(QString, segments);
        // The temporary byte array lives until the end of this statement, long enough for object()
        // to parse it.
        const EpisodeSkipSegments read = EpisodeSkipSegments::fromJson(object(data.toUtf8().constData()));
        QStringList found;
        const auto add = [&](const char* name, const std::optional<SkipSegmentRange>& range) {
            if (range) {
                found.append(QStringLiteral("%1 %2-%3")
                                 .arg(QLatin1String(name))
                                 .arg(range->startSeconds)
                                 .arg(range->endSeconds));
            }
        };
        // The order of these calls fixes the order of the joined text, whatever the order of the
        // keys in the JSON.
        add("recap", read.recap);
        add("intro", read.intro);
        add("outro", read.outro);
        QCOMPARE(found.join(u", "), segments);
        // isEmpty() has to agree with the ranges found, also when the JSON had keys but each range
        // was dropped.
        QCOMPARE(read.isEmpty(), segments.isEmpty());
    }

    // A window opens one second before its range and closes two seconds before the range ends,
    // with the closing moment already outside. Credits 1300-1380 are thus offered from 1299 up to
    // just under 1378, and intro 30-95 until just under 93.
    void offersThePromptInsideEachWindow_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<bool>("hasNextEpisode");
        QTest::addColumn<QString>("action");
        QTest::newRow("recap opens at its start") << 0.0 << true << "recap 0-40";
        QTest::newRow("recap wins where it overlaps the intro") << 35.0 << true << "recap 0-40";
        // At 38 = 40 - 2 the recap's window is over, and the intro, open all along beneath it,
        // takes its place.
        QTest::newRow("recap closes two seconds before its end") << 38.0 << true << "intro 30-95";
        QTest::newRow("intro, last moment") << 92.999 << true << "intro 30-95";
        QTest::newRow("intro closed") << 93.0 << true << "none";
        // 1320 lies well inside the credits window, so the next episode alone is what holds the
        // prompt back.
        QTest::newRow("credits with a next episode: up next instead") << 1320.0 << true << "none";
        QTest::newRow("before the credits window") << 1298.999 << false << "none";
        QTest::newRow("credits open a second early") << 1299.0 << false << "credits 1300-1380";
        QTest::newRow("credits, last moment") << 1377.999 << false << "credits 1300-1380";
        QTest::newRow("credits closed") << 1378.0 << false << "none";
    }
    void offersThePromptInsideEachWindow()
    {
        QFETCH(double, position);
        QFETCH(bool, hasNextEpisode);
        QFETCH(QString, action);
        QCOMPARE(describe(ActiveSkipAction::forPosition(fullEpisode(), hasNextEpisode, position)), action);
    }

    void aRangeOfASecondOrLessIsNeverOffered()
    {
        // By the window rule above, 10-11 would open at 10 - 1 = 9 and close at 11 - 2 = 9, which
        // leaves no moment to show it.
        const EpisodeSkipSegments shortIntro{SkipSegmentRange{10, 11}, std::nullopt, std::nullopt};
        for (const double position : {8.9, 9.0, 9.5, 10.0, 10.5, 11.0}) {
            // The loop has no row names, so the failing position is given as the message.
            QVERIFY2(!ActiveSkipAction::forPosition(shortIntro, true, position), qPrintable(QString::number(position)));
        }
    }

    // The target is the later of 0.35 seconds before the end and three seconds ahead, but never
    // past the end. From 40 that is 94.65, since 43 is earlier; from 91.7 it is 94.7; from 95 the
    // sum 98 is held to 95.
    void skipTarget_data()
    {
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("target");
        QTest::newRow("early: just before the end") << 40.0 << 94.65;
        QTest::newRow("three seconds forward beats the landing point") << 91.7 << 94.7;
        QTest::newRow("within three seconds of the end: the end") << 92.0 << 95.0;
        QTest::newRow("at the end") << 95.0 << 95.0;
    }
    void skipTarget()
    {
        QFETCH(double, position);
        QFETCH(double, target);
        const ActiveSkipAction intro{SkipSegmentKind::intro, SkipSegmentRange{30, 95}};
        // QCOMPARE compares doubles with a small tolerance, so the rounding in 91.7 + 3 does no
        // harm.
        QCOMPARE(intro.targetSeconds(position), target);
    }

    // The values are wrapped in qint64 because a row's values must have exactly the type of their
    // column; a plain number would be an int.
    void seekPosition_data()
    {
        QTest::addColumn<double>("target");
        QTest::addColumn<qint64>("durationUs");
        QTest::addColumn<qint64>("seekUs");
        QTest::newRow("whole milliseconds") << 94.65 << qint64(1'400'000'000) << qint64(94'650'000);
        // 0 means the length is not known. Taken as a real end, it would pull the seek back to the
        // start.
        QTest::newRow("unknown duration") << 1380.0 << qint64(0) << qint64(1'380'000'000);
        // The range ends at 1380 s but the stream at 1379.5 s, so the seek is held to the stream.
        QTest::newRow("beyond the stream's end: the end") << 1380.0 << qint64(1'379'500'000) << qint64(1'379'500'000);
    }
    void seekPosition()
    {
        QFETCH(double, target);
        QFETCH(qint64, durationUs);
        QFETCH(qint64, seekUs);
        QCOMPARE(SkipSegments::seekPosition(target, std::chrono::microseconds(durationUs)).count(), seekUs);
        // The other direction drops what is below a millisecond: the 999 microseconds vanish. It
        // does not depend on the row.
        QCOMPARE(SkipSegments::seconds(94'650'999us), 94.65);
    }

    // follow() returns whether the shown prompt changed, not whether there is one. After the skip
    // to 94.65, the position 94.2 already counts as arrived although it is slightly short; without
    // that, seeking back to 50 would show nothing.
    void aSkipHidesThePromptUntilItsTargetIsReached()
    {
        SkipPromptTracker prompt(fullEpisode());
        QVERIFY(prompt.follow(39.0, true)); // the recap's window closed, the intro's is open
        QCOMPARE(describe(prompt.shown()), "intro 30-95");
        QVERIFY(!prompt.follow(46.0, true)); // the same prompt
        // The skip returns where to seek and hides the prompt in the same step, before any new
        // position comes in.
        QCOMPARE(prompt.skip(46.0), std::optional(94.65));
        QCOMPARE(describe(prompt.shown()), "none");
        // A position from before the seek took effect leaves it hidden.
        QVERIFY(!prompt.follow(46.5, true));
        QCOMPARE(describe(prompt.shown()), "none");
        // Arrived: the suppression ends, and the intro's window is over.
        QVERIFY(!prompt.follow(94.2, true));
        // Seeking back into the intro shows the prompt again.
        QVERIFY(prompt.follow(50.0, true));
        QCOMPARE(describe(prompt.shown()), "intro 30-95");
    }

    void aDismissedPromptStaysHiddenForItsRange()
    {
        SkipPromptTracker prompt(fullEpisode());
        QVERIFY(prompt.follow(5.0, true));
        // Dismissing covers the recap's whole range, 0-40, and not just its window that closes at
        // 38.
        prompt.dismiss();
        QCOMPARE(describe(prompt.shown()), "none");
        QVERIFY(!prompt.follow(10.0, true));
        QVERIFY(!prompt.follow(36.0, true)); // the intro's window too, while inside the recap
        // 45 is past the recap, so its dismissal no longer counts and the intro appears.
        QVERIFY(prompt.follow(45.0, true));
        QCOMPARE(describe(prompt.shown()), "intro 30-95");
    }

    // The flag for a next episode may change between two calls at the same position, so it has to
    // be weighed on each call and not kept from the first.
    void theLastEpisodeOffersTheCredits()
    {
        SkipPromptTracker prompt(fullEpisode());
        QVERIFY(!prompt.follow(1320.0, true));
        QVERIFY(prompt.follow(1320.0, false)); // the season turned out to end here
        QCOMPARE(describe(prompt.shown()), "credits 1300-1380");
        // A prompt that disappears is a change as well, so follow() returns true here.
        QVERIFY(prompt.follow(1321.0, true));
        QCOMPARE(describe(prompt.shown()), "none");
        // With nothing shown there is nothing to skip, and no target is given.
        QCOMPARE(prompt.skip(1321.0), std::nullopt);
    }

    void fetchAsksForTheEpisodeAndReadsItsRanges()
    {
        CloudFixture fixture;
        // The reply mixes both key spellings, and texts with numbers. It names season 1 although
        // season 0 is asked for, and its ranges are taken all the same.
        fixture.cloud.on("GET", skipPath,
            FakeResponse::json(object(
                R"({"data":{"season":"1","episode":2,"intro":{"start_sec":"30","end_sec":95},"outro":{"startSeconds":1300,"endSeconds":1380}}})")));
        SkipSegmentsService service(fixture.client);
        // The arguments are episode, season, series: the reverse of the order in the query checked
        // below.
        const std::optional<EpisodeSkipSegments> segments = await(service.fetch(2, 0, 4607));
        QCOMPARE(fixture.queryOf("GET", skipPath), (QStringList{"seriesTmdbId=4607", "season=0", "episode=2"}));
        QVERIFY(segments);
        QCOMPARE(
            *segments, (EpisodeSkipSegments{SkipSegmentRange{30, 95}, std::nullopt, SkipSegmentRange{1300, 1380}}));
    }

    // Each row breaks one number and keeps the other two valid. Season 0 is not among them,
    // because the test above asks for it.
    void fetchAsksNothingForNumbersTheCloudCannotKnow_data()
    {
        QTest::addColumn<qint64>("episode");
        QTest::addColumn<qint64>("season");
        QTest::addColumn<qint64>("seriesTmdbId");
        QTest::newRow("no TMDB id") << qint64(1) << qint64(1) << qint64(0);
        QTest::newRow("negative season") << qint64(1) << qint64(-1) << qint64(4607);
        QTest::newRow("episode 0") << qint64(0) << qint64(1) << qint64(4607);
    }
    void fetchAsksNothingForNumbersTheCloudCannotKnow()
    {
        QFETCH(qint64, episode);
        QFETCH(qint64, season);
        QFETCH(qint64, seriesTmdbId);
        CloudFixture fixture;
        SkipSegmentsService service(fixture.client);
        QCOMPARE(await(service.fetch(episode, season, seriesTmdbId)), std::nullopt);
        // An empty result alone could also come from a failed request, so the count shows that
        // none was sent.
        QCOMPARE(fixture.cloud.requests().size(), 0);
    }

    // The rows come from a shared helper, which has to supply the "unanswered" column fetched
    // below.
    void aFailedRequestIsNoSegments_data() { addUnansweredRows(); }
    void aFailedRequestIsNoSegments()
    {
        QFETCH(Unanswered, unanswered);
        CloudFixture fixture;
        fixture.cloud.on("GET", skipPath, unansweredResponse(unanswered));
        SkipSegmentsService service(fixture.client);
        QCOMPARE(await(service.fetch(1, 1, 4607)), std::nullopt);
    }

    void anUnusableAnswerIsNoSegments_data()
    {
        QTest::addColumn<QString>("body");
        QTest::newRow("data is no object") << R"({"data":[1,2]})";
        // Ranges are read only from inside "data"; the same range at the top level does not count.
        QTest::newRow("no data") << R"({"intro":{"startSeconds":30,"endSeconds":95}})";
        // The object itself is readable, but its only range is dropped. The service then returns
        // no segments rather than an empty set.
        QTest::newRow("only an inverted range")
            << R"({"data":{"season":1,"intro":{"startSeconds":25,"endSeconds":20}}})";
    }
    void anUnusableAnswerIsNoSegments()
    {
        QFETCH(QString, body);
        CloudFixture fixture;
        fixture.cloud.on("GET", skipPath, FakeResponse::json(object(body.toUtf8().constData())));
        SkipSegmentsService service(fixture.client);
        QCOMPARE(await(service.fetch(1, 1, 4607)), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(SkipSegmentsTest)
#include "tst_skip_segments.moc"

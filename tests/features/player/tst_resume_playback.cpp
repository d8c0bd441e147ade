// The resume rule, the "/playback" location it opens and the left-off text of the question.

#include "app/shell/app_routes.h"
#include "core/router/route_arguments.h"
#include "core/router/route_table.h"
#include "features/player/domain/resume_playback.h"
#include "support/await.h"
#include "support/recording_navigator.h"

#include <QTest>

using namespace tavrin::test;

namespace {

// The page that asks: answers the question as told.
class ScriptedHost final : public ResumeChoiceHost {
public:
    // An empty answer stands for a cancelled question, while 0 is a real answer that starts from
    // the beginning. The flow must keep the two apart.
    std::optional<int> answer;
    bool mounted = true;
    // The page goes away between the question and its answer, and the answer still comes back. A
    // flow that looked only at the answer would open the player anyway.
    bool unmountWhileAsking = false;
    QList<int> asked;

    // Nothing is awaited in here, so the answer is ready without a turn of the event loop.
    QCoro::Task<std::optional<int>> showResumePlaybackDialog(int resumeSeconds) override
    {
        asked.append(resumeSeconds);
        if (unmountWhileAsking) {
            mounted = false;
        }
        co_return answer;
    }
    bool isMounted() const override { return mounted; }
};

// Fills only these four fields, so the routes expected for such a request end at startPosition,
// with no series part.
ResumeRequest movieAt(int seconds, std::optional<int> duration = std::nullopt)
{
    ResumeRequest request;
    request.contentId = QStringLiteral("m1");
    request.contentType = QStringLiteral("movie");
    request.resumeSeconds = seconds;
    request.durationSeconds = duration;
    return request;
}

} // namespace

// Qt Test pairs each slot with the slot of the same name plus "_data" and runs it once per row.
// QFETCH finds a column by its name and type, so a renamed column has to change in both slots.
class ResumePlaybackTest : public QObject {
    Q_OBJECT

private slots:
    // The rows stand on both sides of each limit: 598 / 650 is 0.92 exactly and no longer asks,
    // while 597 / 650 is about 0.918 and does. The start column counts even when nothing is asked,
    // since playback then begins there.
    void asksOnlyBetweenTenSecondsAndNinetyTwoPercent_data()
    {
        QTest::addColumn<int>("resume");
        QTest::addColumn<int>("duration"); // 0 or less: unknown
        QTest::addColumn<bool>("fullyWatched");
        QTest::addColumn<bool>("ask");
        QTest::addColumn<int>("start");
        QTest::newRow("9 s") << 9 << 0 << false << false << 9;
        QTest::newRow("10 s, no duration") << 10 << 0 << false << true << 10;
        QTest::newRow("ratio 0.923") << 600 << 650 << false << false << 600;
        QTest::newRow("ratio exactly 0.92") << 598 << 650 << false << false << 598;
        QTest::newRow("ratio just below") << 597 << 650 << false << true << 597;
        QTest::newRow("negative duration is unknown") << 3725 << -1 << false << true << 3725;
        QTest::newRow("negative position counts as 0") << -5 << 0 << false << false << 0;
        QTest::newRow("fully watched keeps its position") << 5000 << 6000 << true << false << 5000;
    }

    void asksOnlyBetweenTenSecondsAndNinetyTwoPercent()
    {
        QFETCH(int, resume);
        QFETCH(int, duration);
        QFETCH(bool, fullyWatched);
        QFETCH(bool, ask);
        QFETCH(int, start);
        // Only 0 turns into an empty duration. The -1 row is passed on as a value, so the rule
        // itself has to treat it as unknown.
        const std::optional<int> known = duration == 0 ? std::nullopt : std::optional(duration);
        // The extra parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(resumeDecisionFor(resume, known, fullyWatched), (ResumeDecision{ask, start}));
        // This call gets the duration as the row has it, so here a plain 0 must count as unknown
        // too.
        QCOMPARE(ResumePlayback::shouldAsk(resume, duration, fullyWatched), ask);
    }

    void leftOffTime_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("ten seconds") << 10 << "0:10";
        QTest::newRow("under an hour") << 3599 << "59:59";
        // 3725 is 3600 + 2 * 60 + 5. Minutes take a leading zero only once there are hours in
        // front of them.
        QTest::newRow("hours") << 3725 << "1:02:05";
        // 100000 seconds would be 27:46:40, but the text stops at 86400 seconds.
        QTest::newRow("held to a day") << 100000 << "24:00:00";
        QTest::newRow("negative") << -3 << "0:00";
    }

    void leftOffTime()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        QCOMPARE(formatLeftOff(seconds), text);
    }

    void routeCarriesItsQueryInOrderAndEncoded_data()
    {
        QTest::addColumn<QString>("contentId");
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<int>("tmdbId");
        QTest::addColumn<QString>("route");
        QTest::newRow("movie") << "m1"
                               << "" << 0 << "/playback?contentId=m1&contentType=episode&startPosition=42";
        // The space becomes %20 and the slash %2F. The series parts follow the start position, and
        // the TMDB id comes last.
        QTest::newRow("episode with series") << "e 1"
                                             << "s/2" << 1399
                                             << "/playback?contentId=e%201&contentType=episode&startPosition=42"
                                                "&seriesId=s%2F2&seriesTmdbId=1399";
        // Left as they are, "&" and "#" would end the id early and "+" could be read back as a
        // space. The id -4 is left out of the route just as 0 is.
        QTest::newRow("separators in ids") << "a&b=c+d?#"
                                           << "x&y" << -4
                                           << "/playback?contentId=a%26b%3Dc%2Bd%3F%23&contentType=episode"
                                              "&startPosition=42&seriesId=x%26y";
    }

    void routeCarriesItsQueryInOrderAndEncoded()
    {
        QFETCH(QString, contentId);
        QFETCH(QString, seriesId);
        QFETCH(int, tmdbId);
        QFETCH(QString, route);
        // The type is "episode" and the start 42 in each row, the movie row included; only the ids
        // vary.
        const QString built = playbackRoute(contentId, QStringLiteral("episode"), seriesId, tmdbId, 42);
        QCOMPARE(built, route);

        // The page reads back exactly what was sent.
        const std::optional<RouteMatch> match = AppRoutes::table().match(built);
        // QVERIFY leaves the test when there is no match, so the dereferences below are reached
        // only with a value.
        QVERIFY(match);
        QCOMPARE(match->name(), QStringLiteral("playback"));
        const PlaybackRouteArguments arguments = PlaybackRouteArguments::from(*match);
        QCOMPARE(arguments.contentId, contentId);
        QCOMPARE(arguments.contentType, QStringLiteral("episode"));
        QCOMPARE(arguments.startPosition, std::optional(42));
        // A part left out of the route reads back as empty, not as "" or 0.
        QCOMPARE(arguments.seriesId, seriesId.isEmpty() ? std::nullopt : std::optional(seriesId));
        QCOMPARE(arguments.seriesTmdbId, tmdbId > 0 ? std::optional(tmdbId) : std::nullopt);
    }

    void opensWithTheViewersAnswer_data()
    {
        QTest::addColumn<std::optional<int>>("answer");
        QTest::addColumn<QStringList>("pushed");
        QTest::newRow("continue") << std::optional(600)
                                  << QStringList{"push /playback?contentId=m1&contentType=movie&startPosition=600"};
        // Position 0 still goes into the route, so starting over differs from a route without a
        // position.
        QTest::newRow("start over") << std::optional(0)
                                    << QStringList{"push /playback?contentId=m1&contentType=movie&startPosition=0"};
        QTest::newRow("cancel") << std::optional<int>() << QStringList{};
    }

    void opensWithTheViewersAnswer()
    {
        QFETCH(std::optional<int>, answer);
        QFETCH(QStringList, pushed);
        ScriptedHost host;
        RecordingNavigator navigator;
        host.answer = answer;
        // 600 of 5400 seconds is about 0.11, well inside the range that asks.
        await(openPlaybackWithResumeChoice(movieAt(600, 5400), host, navigator));
        QCOMPARE(host.asked, QList<int>{600});
        QCOMPARE(navigator.requests, pushed);
    }

    void opensWithoutAskingWhenTheRuleSaysSo()
    {
        ScriptedHost host;
        RecordingNavigator navigator;
        // -5 counts as 0 and lies under ten seconds. The host's answer stays empty, so a question
        // asked by mistake would also push nothing and fail the check below.
        await(openPlaybackWithResumeChoice(movieAt(-5), host, navigator));
        QVERIFY(host.asked.isEmpty());
        QCOMPARE(navigator.requests, QStringList{"push /playback?contentId=m1&contentType=movie&startPosition=0"});
    }

    void aPageClosedDuringTheQuestionOpensNothing()
    {
        ScriptedHost host;
        RecordingNavigator navigator;
        host.answer = 600;
        host.unmountWhileAsking = true;
        await(openPlaybackWithResumeChoice(movieAt(600), host, navigator));
        // The question must have been asked once; otherwise an empty request list would prove
        // nothing about the closed page.
        QCOMPARE(host.asked.size(), 1);
        QVERIFY(navigator.requests.isEmpty());
    }
};

// Nothing here needs a window, so a core application without a GUI is enough.
QTEST_GUILESS_MAIN(ResumePlaybackTest)
#include "tst_resume_playback.moc"

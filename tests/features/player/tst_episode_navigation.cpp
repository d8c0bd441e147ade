/*
 * Checks how playback moves from one episode to the next. SeasonSiblings finds the neighbours of
 * the playing episode and builds their routes. UpNextRules are stateless functions of the credits,
 * position and duration that decide when the prompt shows and when playback moves on.
 * UpNextTracker applies them to a run of positions, adding the settings, whether a next episode
 * exists, and the guarantee that an advance begins only once.
 */
#include "features/player/domain/episode_navigation.h"

#include <QTest>

namespace {

Episode episode(const char* id)
{
    Episode e;
    e.id = QString::fromLatin1(id);
    return e;
}

// Three episodes in the cloud's order; their numbers play no part.
QList<Episode> season()
{
    return {episode("e-3"), episode("e-1"), episode("e-2")};
}

const SkipSegmentRange credits{1300, 1380};

std::optional<SkipSegmentRange> outroOf(bool withCredits)
{
    return withCredits ? std::optional(credits) : std::nullopt;
}

} // namespace

class EpisodeNavigationTest : public QObject {
    Q_OBJECT

private slots:
    void seasonSiblings_data()
    {
        QTest::addColumn<QString>("playing");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("hasPrevious");
        QTest::addColumn<bool>("hasNext");
        QTest::newRow("first in the list") << "e-3" << 0 << false << true;
        QTest::newRow("middle") << "e-1" << 1 << true << true;
        QTest::newRow("last in the list") << "e-2" << 2 << true << false;
        // The index -1 needs its own check: adding 1 to it would give 0 and offer the first
        // episode as the next one.
        QTest::newRow("not in the list") << "e-9" << -1 << false << false;
    }
    void seasonSiblings()
    {
        QFETCH(QString, playing);
        QFETCH(int, index);
        QFETCH(bool, hasPrevious);
        QFETCH(bool, hasNext);
        const SeasonSiblings siblings(season(), playing);
        QCOMPARE(siblings.currentIndex(), index);
        QCOMPARE(siblings.hasPrevious(), hasPrevious);
        QCOMPARE(siblings.hasNext(), hasNext);
        // The flags and the look-up must agree, since either can be used to decide whether a
        // neighbour exists.
        QCOMPARE(siblings.neighbour(-1).has_value(), hasPrevious);
        QCOMPARE(siblings.neighbour(1).has_value(), hasNext);
    }

    // Covers siblings that were never given and a season that came back empty.
    void unknownSiblingsHaveNoNeighbours()
    {
        const SeasonSiblings unknown;
        QVERIFY(!unknown.hasPrevious());
        QVERIFY(!unknown.hasNext());
        QVERIFY(!SeasonSiblings({}, "e-1").hasNext());
    }

    // The playing episode is "e-1" at index 1, so +1 leads to "e-2" and -1 to "e-3". Its start
    // position of 300 must not appear in the route, or the neighbour would begin partway through.
    void theNeighboursRouteCarriesTheSeriesButNoStartPosition_data()
    {
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("seriesId");
        QTest::addColumn<int>("seriesTmdbId");
        QTest::addColumn<QString>("route");
        // The blank in the series id has to be escaped as %20.
        QTest::newRow("next") << 1 << "s 1" << 4607
                              << "/playback?contentId=e-2&contentType=episode&seriesId=s%201&seriesTmdbId=4607";
        QTest::newRow("previous") << -1 << "s1" << 4607
                                  << "/playback?contentId=e-3&contentType=episode&seriesId=s1&seriesTmdbId=4607";
        // A TMDB id of 0 counts as none, so both series parameters are left out.
        QTest::newRow("no TMDB id, empty series") << 1 << "" << 0 << "/playback?contentId=e-2&contentType=episode";
        // Index 1 plus 2 is 3, past the last index 2, so there is no route.
        QTest::newRow("past the end") << 2 << "s1" << 4607 << "";
    }
    void theNeighboursRouteCarriesTheSeriesButNoStartPosition()
    {
        QFETCH(int, delta);
        QFETCH(QString, seriesId);
        QFETCH(int, seriesTmdbId);
        QFETCH(QString, route);
        PlaybackRouteArguments current;
        current.contentId = QStringLiteral("e-1");
        current.contentType = QStringLiteral("episode");
        current.startPosition = 300;
        if (!seriesId.isEmpty()) {
            current.seriesId = seriesId;
        }
        current.seriesTmdbId = seriesTmdbId;
        QCOMPARE(SeasonSiblings(season(), "e-1").neighbourRoute(delta, current).value_or(QString()), route);
    }

    // With credits the prompt shows from one second before they start until they end, here from
    // 1299 up to but not including 1380. Without credits it shows for the last 10 s. The advance
    // falls due about a third of a second before the end: not yet with 0.351 s left, but with 0.34
    // s left. Seconds left are rounded up and never fall below 1, so 1380 - 1340.2 = 39.8 gives
    // 40. The total is the 10 s window, or with credits their 80 s length, limited to the seconds
    // left.
    void upNextRules_data()
    {
        QTest::addColumn<bool>("withCredits");
        QTest::addColumn<double>("position");
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("prompt");
        QTest::addColumn<bool>("advances");
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("total");
        // Credits 1300-1380 in a 1400 s episode.
        QTest::newRow("credits: before the window") << true << 1298.999 << 1400.0 << false << false << 82 << 80;
        QTest::newRow("credits: a second early") << true << 1299.0 << 1400.0 << true << false << 81 << 80;
        QTest::newRow("credits: half a second later") << true << 1299.5 << 1400.0 << true << false << 81 << 80;
        QTest::newRow("credits: inside") << true << 1340.2 << 1400.0 << true << false << 40 << 40;
        QTest::newRow("credits: just before the advance") << true << 1379.649 << 1400.0 << true << false << 1 << 1;
        QTest::newRow("credits: the advance") << true << 1379.66 << 1400.0 << true << true << 1 << 1;
        // The prompt is gone but the advance still holds, so a position that jumps over the last
        // fraction of a second is not missed.
        QTest::newRow("credits: over") << true << 1380.0 << 1400.0 << false << true << 1 << 1;
        // Credits carry their own end, so 1380 - 1310 = 70 works without a duration.
        QTest::newRow("credits: duration unknown") << true << 1310.0 << 0.0 << true << false << 70 << 70;
        // No credits, a 10 s window.
        QTest::newRow("end: outside the window") << false << 1389.999 << 1400.0 << false << false << 11 << 10;
        QTest::newRow("end: exactly 10 s left") << false << 1390.0 << 1400.0 << true << false << 10 << 10;
        QTest::newRow("end: just before the advance") << false << 1399.64 << 1400.0 << true << false << 1 << 10;
        QTest::newRow("end: the advance") << false << 1399.66 << 1400.0 << true << true << 1 << 10;
        QTest::newRow("end: at the end") << false << 1400.0 << 1400.0 << false << true << 1 << 10;
        // Without credits or a duration there is no end to measure from. Position 1395 lies past a
        // duration of 0 and still must not advance.
        QTest::newRow("end: duration unknown") << false << 1395.0 << 0.0 << false << false << 1 << 10;
    }
    void upNextRules()
    {
        QFETCH(bool, withCredits);
        QFETCH(double, position);
        QFETCH(double, duration);
        QFETCH(bool, prompt);
        QFETCH(bool, advances);
        QFETCH(int, secondsLeft);
        QFETCH(int, total);
        const std::optional<SkipSegmentRange> outro = outroOf(withCredits);
        QCOMPARE(UpNextRules::inPromptWindow(outro, 10, position, duration), prompt);
        QCOMPARE(UpNextRules::advancesAtPosition(outro, position, duration), advances);
        // The outer parentheses keep the comma inside the braces from splitting the macro's
        // arguments.
        QCOMPARE(UpNextRules::countdown(outro, 10, position, duration), (UpNextRules::Countdown{secondsLeft, total}));
    }

    // Completion advances when there are no credits, or when they end more than two seconds past
    // the stream: 1402 in a 1400 s stream does not advance, 1402.5 does.
    void completion_data()
    {
        QTest::addColumn<double>("outroEnd"); // 0 for no credits
        QTest::addColumn<double>("duration");
        QTest::addColumn<bool>("advances");
        QTest::newRow("no credits") << 0.0 << 1400.0 << true;
        QTest::newRow("credits end before the stream: the position rule advanced") << 1380.0 << 1400.0 << false;
        QTest::newRow("credits end a second past the stream: on the last frame") << 1401.0 << 1400.0 << false;
        QTest::newRow("credits end two seconds past") << 1402.0 << 1400.0 << false;
        QTest::newRow("credits end well past the stream") << 1402.5 << 1400.0 << true;
        // Taken literally, credits ending at 1380 would lie far past a duration of 0, so an
        // unknown duration needs its own check.
        QTest::newRow("credits, duration unknown") << 1380.0 << 0.0 << false;
    }
    void completion()
    {
        QFETCH(double, outroEnd);
        QFETCH(double, duration);
        QFETCH(bool, advances);
        const std::optional<SkipSegmentRange> outro
            = outroEnd > 0 ? std::optional(SkipSegmentRange{1300, outroEnd}) : std::nullopt;
        QCOMPARE(UpNextRules::advancesOnCompletion(outro, duration), advances);
    }

    // Credits ending at 1401 in a 1400 s stream are not over at the last position, and one second
    // past the stream is too little for the completion rule, so neither rule advances.
    void creditsEndingPastTheStreamNeverAdvanceByPosition()
    {
        const std::optional<SkipSegmentRange> outro = SkipSegmentRange{1300, 1401};
        QVERIFY(!UpNextRules::advancesAtPosition(outro, 1400.0, 1400.0));
        QVERIFY(!UpNextRules::advancesOnCompletion(outro, 1400.0));
    }

    // The opacity is the seconds left divided by the total, kept between 0.35 and 1: 7 of 10 gives
    // 0.7, 1 of 10 is raised from 0.1 to 0.35, and 81 of 80 is cut to 1. Switching automatic play
    // off removes the number from the label but leaves the fading.
    void labelAndOpacity_data()
    {
        QTest::addColumn<bool>("autoplay");
        QTest::addColumn<int>("secondsLeft");
        QTest::addColumn<int>("total");
        QTest::addColumn<QString>("label");
        QTest::addColumn<double>("opacity");
        QTest::newRow("counting down") << true << 7 << 10 << "Play next · 7" << 0.7;
        QTest::newRow("automatic play off") << false << 7 << 10 << "Play next" << 0.7;
        QTest::newRow("faded no further than 35 %") << true << 1 << 10 << "Play next · 1" << 0.35;
        QTest::newRow("more left than the window") << true << 81 << 80 << "Play next · 81" << 1.0;
    }
    void labelAndOpacity()
    {
        QFETCH(bool, autoplay);
        QFETCH(int, secondsLeft);
        QFETCH(int, total);
        QFETCH(QString, label);
        QFETCH(double, opacity);
        QCOMPARE(UpNextRules::label(QStringLiteral("Play next"), autoplay, secondsLeft), label);
        // QCOMPARE allows a tiny difference between doubles, so a computed 0.7 need not match bit
        // for bit.
        QCOMPARE(UpNextRules::opacity({secondsLeft, total}), opacity);
    }

    // No settings are given, so this also relies on automatic play being on by default. A step
    // tells whether the prompt changed and whether to advance now.
    void theTrackerAdvancesOnceWithAutomaticPlay()
    {
        UpNextTracker upNext;
        upNext.setOutro(credits);
        upNext.setHasNextEpisode(true);
        QCOMPARE(upNext.followPosition(1299.0, 1400.0), (UpNextTracker::Step{true, false}));
        QVERIFY(upNext.showsPrompt());
        // Still inside the window, so the prompt is not reported as changed again.
        QCOMPARE(upNext.followPosition(1299.5, 1400.0), (UpNextTracker::Step{false, false}));
        QCOMPARE(upNext.followPosition(1379.66, 1400.0), (UpNextTracker::Step{false, true}));
        // The step only asks for the advance. Beginning it hides the prompt and succeeds once, so
        // the caller may move on only when this returns true.
        QVERIFY(upNext.beginAdvance());
        QVERIFY(!upNext.showsPrompt());
        // The prompt's button, a later position and the completion fire too late.
        QVERIFY(!upNext.beginAdvance());
        QCOMPARE(upNext.followPosition(1379.9, 1400.0), UpNextTracker::Step{});
        QVERIFY(!upNext.followCompletion(1400.0));
    }

    // At 1379.9 the position rule alone would advance, but with automatic play off the step does
    // not ask for it. At 1380 the prompt disappears, and the completion does not advance either.
    void withoutAutomaticPlayThePromptOnlyOffers()
    {
        UpNextTracker upNext;
        upNext.setOutro(credits);
        upNext.setHasNextEpisode(true);
        upNext.setSettings({false, 10});
        QVERIFY(upNext.followPosition(1300.0, 1400.0).promptChanged);
        QCOMPARE(upNext.followPosition(1379.9, 1400.0), (UpNextTracker::Step{false, false}));
        QCOMPARE(upNext.followPosition(1380.0, 1400.0), (UpNextTracker::Step{true, false}));
        QVERIFY(!upNext.showsPrompt());
        QVERIFY(!upNext.followCompletion(1400.0));
        // The viewer's own choice still works after the prompt's window has closed.
        QVERIFY(upNext.beginAdvance()); // the viewer presses the prompt
    }

    // No next episode is set, and the default is none. Otherwise 1395 would show the prompt and
    // 1399.9 would advance.
    void theLastEpisodeHasNoUpNext()
    {
        UpNextTracker upNext;
        upNext.setSettings({true, 10});
        QCOMPARE(upNext.followPosition(1395.0, 1400.0), UpNextTracker::Step{});
        QCOMPARE(upNext.followPosition(1399.9, 1400.0), UpNextTracker::Step{});
        QVERIFY(!upNext.followCompletion(1400.0));
        QVERIFY(!upNext.beginAdvance());
    }

    // A 30 s setting opens the window at 1400 - 30 = 1370, that position included, and is also the
    // total of the countdown. With no credits set, the completion advances even though no position
    // did so before.
    void theWindowFollowsTheSetting()
    {
        UpNextTracker upNext;
        upNext.setHasNextEpisode(true);
        upNext.setSettings({true, 30});
        QVERIFY(upNext.followPosition(1370.0, 1400.0).promptChanged);
        QCOMPARE(upNext.countdown(1370.0, 1400.0), (UpNextRules::Countdown{30, 30}));
        QVERIFY(upNext.followCompletion(1400.0));
    }
};

// The rules work on plain values, so no window is needed.
QTEST_GUILESS_MAIN(EpisodeNavigationTest)
#include "tst_episode_navigation.moc"

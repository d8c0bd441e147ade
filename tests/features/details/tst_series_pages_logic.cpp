// The series, season and episode pages' logic against the fake cloud: the seasons and
// the resume episode of a series, its resume playback query, the TV body's seasons,
// its TMDB look-ups in chunks and marking episodes watched; the season list and the
// episode page falling back to the series' embedded episodes.

#include "core/router/routes.h"
#include "features/details/presentation/episode_details_controller.h"
#include "features/details/presentation/episode_list_controller.h"
#include "features/details/presentation/series_details_controller.h"
#include "series_cloud.h"

#include <QAbstractItemModelTester>
#include <QTest>
#include <memory>

using namespace Qt::StringLiterals;
using namespace tavrin::test;

namespace {

// The resume question answered at once with `answer` (none: cancelled).
class AnsweringHost final : public ResumeChoiceHost {
public:
    explicit AnsweringHost(std::optional<int> answer)
        : m_answer(answer)
    { }
    // Notes the position it was asked about and returns without suspending, so a test that awaits
    // the playback flow never waits for a viewer.
    QCoro::Task<std::optional<int>> showResumePlaybackDialog(int resumeSeconds) override
    {
        askedAt = resumeSeconds;
        co_return m_answer;
    }
    bool isMounted() const override { return true; }
    // Stays empty until the question is put, so a test can tell "not asked" from "asked at 0"; the
    // reader below maps empty to -1.
    std::optional<int> askedAt;

private:
    std::optional<int> m_answer;
};

QStringList rowIds(const EpisodeRowsModel* model)
{
    QStringList ids;
    for (const EpisodeRow& row : model->rows()) {
        ids.append(row.id);
    }
    return ids;
}

// Joins title and subtitle as "Finale | 1 episodes ..." so that one list comparison covers the
// order of the seasons, their names and their counts.
QStringList seasonTitles(const SeasonRowsModel* model)
{
    QStringList titles;
    for (const SeasonRow& row : model->rows()) {
        titles.append(row.title + u" | "_s + row.subtitle);
    }
    return titles;
}

// Builds a page the way QML would: properties first, then componentComplete(), which no QML engine
// is there to call. Answers the page needs have to be scripted on the cloud before this call. The
// page works with the cloud's services, so the tests declare the cloud first and it is destroyed
// last.
template <typename Controller, typename Arguments>
std::unique_ptr<Controller> openPage(SeriesCloud& cloud, const Arguments& arguments)
{
    auto controller = std::make_unique<Controller>(cloud.services());
    // The branch is dropped at compile time for the other controllers, so they need no
    // setTvLayout(). The series page gets the TV layout here because several tests read its
    // tvBody().
    if constexpr (std::is_same_v<Controller, SeriesDetailsController>) {
        controller->setTvLayout(true);
    }
    controller->setArguments(arguments);
    controller->componentComplete();
    return controller;
}

// Without an episode number the arguments name a season, as the episode list takes them; with one
// they name a single episode of it, as the episode page takes them.
EpisodeRouteArguments seasonRoute(int season, std::optional<int> episode = std::nullopt)
{
    return {u"s1"_s, season, episode};
}

// Reads the newest progress report. last() needs a non-empty list, so call this after waiting for
// something that follows the POST.
QJsonObject postedBody(const FakeCloud& cloud)
{
    return cloud.requestsTo("POST", u"/profiles/p1/progress"_s).last().json().object();
}

} // namespace

class TestSeriesPagesLogic : public QObject {
    Q_OBJECT

private slots:
    void seriesPageListsSeasonsAndResumesTheLatestEpisode();
    void seriesPageWithoutTheSeries();
    void tvBodySeasonMenuChangesTheRows();
    void tvBodyLooksEpisodesUpTwelveAtATime();
    void markingAnEpisodeWatchedSendsTheProgress();
    void episodeListFallsBackToTheEmbeddedSeason();
    void episodePageFindsTheEmbeddedEpisode();
    void episodePageWithoutTheEpisode();
};

void TestSeriesPagesLogic::seriesPageListsSeasonsAndResumesTheLatestEpisode()
{
    SeriesCloud cloud;
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(standardShow()));
    cloud.cloud().on("GET", u"/profiles/p1/favorites/s1/is-favorited"_s,
        FakeResponse::json(QJsonObject{{u"data"_s, QJsonObject{{u"isFavorited"_s, true}}}}));
    // e1 is finished, while e2 and e3 are both started. e3 comes last and is dated a day after e2,
    // so the page has to choose by date: the first started row would give S1 · E2 instead of S2 ·
    // E1.
    cloud.cloud().on("GET", u"/profiles/p1/progress"_s,
        dataAnswer(
            QJsonArray{progressJson(u"e1"_s, 2700, true), progressJson(u"e2"_s, 100, false, u"2026-01-01T10:00:00Z"_s),
                progressJson(u"e3"_s, 300, false, u"2026-01-02T10:00:00Z"_s)}));
    auto page = openPage<SeriesDetailsController>(cloud, IdRouteArguments{u"s1"_s});
    // The tester stays attached for the rest of the test and checks the model's signals and
    // indexes at every change, reporting a broken rule as a test failure.
    QAbstractItemModelTester tester(page->seasons(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The requests are answered through the event loop, which this wait keeps running. The counts
    // and the label below depend on the progress rows, so they are read after it.
    QTRY_VERIFY(page->hasResume());

    QCOMPARE(page->load()->viewCase(), ViewCase::Content);
    QCOMPARE(page->title(), u"Show"_s);
    QTRY_VERIFY(page->isFavorite());
    // Season 1 holds e1 (finished) and e2 (at 100 s), hence one watched and one in progress. The
    // finale holds e3 alone, and its watched count of zero is left out of the text.
    QCOMPARE(seasonTitles(page->seasons()),
        (QStringList{
            u"Season 1 | 2 episodes  •  1 watched  •  1 in progress"_s, u"Finale | 1 episodes  •  1 in progress"_s}));
    QCOMPARE(page->resumeLabel(), u"Resume S2 · E1"_s);
    const QUrlQuery progressQuery = cloud.cloud().requestsTo("GET", u"/profiles/p1/progress"_s).first().query;
    QCOMPARE(progressQuery.queryItemValue(u"seriesId"_s), u"s1"_s);

    // Resuming asks, then opens the episode where it was left.
    AnsweringHost host(300);
    // The host answers 300, the same second it is asked about, and that answer becomes the start
    // position of the route that is pushed.
    await(openPlaybackWithResumeChoice(page->resumePlayback().request, host, cloud.navigator));
    QCOMPARE(host.askedAt.value_or(-1), 300);
    PlaybackRouteArguments expected;
    expected.contentId = u"e3"_s;
    expected.contentType = u"episode"_s;
    expected.startPosition = 300;
    expected.seriesId = u"s1"_s;
    // The expected text comes from Routes::playback() as well, so this checks the arguments that
    // were passed on and not the spelling of the address.
    QCOMPARE(cloud.navigator.requests, QStringList{u"push "_s + Routes::playback(expected)});

    page->openSeason(2);
    QCOMPARE(cloud.navigator.requests.last(), u"push /series/s1/season/2"_s);
}

void TestSeriesPagesLogic::seriesPageWithoutTheSeries()
{
    SeriesCloud cloud;
    // A 404 is a valid answer about the series: the page reaches its content case and shows the
    // not-found text there. The 500 further down is a failed load, which gives the error case and
    // leaves that text empty.
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::empty(404));
    auto page = openPage<SeriesDetailsController>(cloud, IdRouteArguments{u"s1"_s});
    QTRY_COMPARE(page->load()->viewCase(), ViewCase::Content);
    QCOMPARE(page->notFoundText(), u"Error: Series not found"_s);
    QCOMPARE(page->found(), false);

    // A second cloud keeps the two scripted answers for the same path apart while the first page
    // is still alive.
    SeriesCloud failing;
    failing.cloud().on("GET", u"/series/s1"_s, FakeResponse::empty(500));
    auto failed = openPage<SeriesDetailsController>(failing, IdRouteArguments{u"s1"_s});
    QTRY_COMPARE(failed->load()->viewCase(), ViewCase::Error);
    QCOMPARE(failed->notFoundText(), QString());
}

void TestSeriesPagesLogic::tvBodySeasonMenuChangesTheRows()
{
    SeriesCloud cloud;
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(standardShow()));
    cloud.cloud().on("GET", u"/profiles/p1/progress"_s, dataAnswer(QJsonArray{progressJson(u"e2"_s, 2700, true)}));
    auto page = openPage<SeriesDetailsController>(cloud, IdRouteArguments{u"s1"_s});
    TvSeriesBody* body = page->tvBody();
    QAbstractItemModelTester tester(body->episodes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Season 1 is selected without any call from the test, so its two episodes are the rows to
    // wait for; e3 belongs to season 2 and must not appear.
    QTRY_COMPARE(rowIds(body->episodes()), (QStringList{u"e1"_s, u"e2"_s}));

    QCOMPARE(body->selectedSeason(), 1);
    QVERIFY(body->hasSeasonMenu());
    QCOMPARE(body->seasonMenuLabel(), u"Season 1"_s);
    QCOMPARE(body->episodes()->rows().at(0).title, u"S1 · E1 · Episode e1"_s);
    QCOMPARE(body->episodes()->rows().at(1).watched, true);
    // The season menu marks the selected season through its subtitle. The checks after
    // selectSeason(2) expect the mark to have moved from row 0 to row 1.
    QCOMPARE(body->seasonChoices()->rows().at(0).subtitle, u"Active"_s);

    // The rows are compared straight after this call, with no wait: changing the season works on
    // the series already loaded and must finish before the call returns.
    body->selectSeason(2);
    QCOMPARE(rowIds(body->episodes()), QStringList{u"e3"_s});
    QCOMPARE(body->seasonMenuLabel(), u"Finale"_s);
    QCOMPARE(body->seasonChoices()->rows().at(0).subtitle, QString());
    QCOMPARE(body->seasonChoices()->rows().at(1).subtitle, u"Active"_s);

    // A row opens its episode from the start.
    const PlaybackChoice choice = body->episodePlayback(u"e3"_s);
    QCOMPARE(choice.contentId(), u"e3"_s);
    // No progress was scripted for e3, and a choice made from a row carries 0, so there is no
    // position to resume from.
    QCOMPARE(choice.resumeSeconds(), 0);
    QCOMPARE(choice.seriesId(), u"s1"_s);
}

void TestSeriesPagesLogic::tvBodyLooksEpisodesUpTwelveAtATime()
{
    SeriesCloud cloud;
    QJsonArray episodes;
    // 25 episodes make two full chunks of 12 and a last chunk of one, so the test covers both the
    // step between chunks and an incomplete chunk.
    for (int i = 1; i <= 25; ++i) {
        episodes.append(episodeJson(u"e%1"_s.arg(i), 1, i));
    }
    QJsonObject show = showJson({seasonJson(1, episodes)});
    show.insert(u"tmdb_id"_s, 77);
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(show));
    cloud.cloud().on("GET", u"/tmdb/artwork"_s, tmdbAnswer({{u"tmdbId"_s, 77}}));
    // Held look-ups stay unanswered until the test releases them, which makes it visible how many
    // the page sends before it has a reply.
    cloud.cloud().hold("GET", u"/tmdb/tv-episode"_s);
    const QString episodePath = u"/tmdb/tv-episode"_s;
    auto page = openPage<SeriesDetailsController>(cloud, IdRouteArguments{u"s1"_s});
    TvSeriesBody* body = page->tvBody();

    // The next chunk asks nothing before every look-up of this one is answered (the
    // network stack may pass fewer than 12 to the cloud at once).
    int answered = 0;
    while (answered < 25) {
        QTRY_VERIFY(cloud.cloud().heldCount() > 0);
        // The bound grows by 12 for each finished chunk. With 0 to 11 answered it is 12, with 12
        // to 23 answered it is 24. A page that sent all 25 look-ups at once could break it in the
        // first round.
        QVERIFY(cloud.cloud().count("GET", episodePath) <= (answered / 12 + 1) * 12);
        // Counted before the release, because the released look-ups are what gets added to the
        // number answered; reading it afterwards would miss them and the loop would not end
        // properly.
        const int held = cloud.cloud().heldCount();
        cloud.cloud().answerAllHeld(tmdbAnswer({{u"name"_s, u"From TMDB"_s}}));
        answered += held;
    }
    // Episode 25 is the single member of the third chunk, so its new title shows that the last
    // chunk was both asked for and applied to the rows.
    QTRY_COMPARE(body->episodes()->rows().last().title, u"S1 · E25 · From TMDB"_s);
    // As many look-ups as episodes: none was skipped at a chunk border and none was sent twice.
    QCOMPARE(cloud.cloud().count("GET", episodePath), 25);
    const QUrlQuery first = cloud.cloud().requestsTo("GET", episodePath).first().query;
    QCOMPARE(first.queryItemValue(u"seriesTmdbId"_s), u"77"_s);
    QCOMPARE(first.queryItemValue(u"season"_s), u"1"_s);
}

void TestSeriesPagesLogic::markingAnEpisodeWatchedSendsTheProgress()
{
    SeriesCloud cloud;
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(standardShow()));
    cloud.cloud().on("GET", u"/profiles/p1/progress"_s,
        dataAnswer(QJsonArray{progressJson(u"e1"_s, 300, false, u"2026-01-01T10:00:00Z"_s)}));
    cloud.cloud().on("POST", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject()));
    auto page = openPage<SeriesDetailsController>(cloud, IdRouteArguments{u"s1"_s});
    QTRY_VERIFY(page->hasResume());
    // The resume episode and the TV rows are waited for separately, since the checks below read
    // both and neither wait says anything about the other.
    QTRY_VERIFY(page->tvBody()->episodes()->count() > 0);
    QCOMPARE(page->tvBody()->continueLabel(), u"Continue S1 · E1"_s);

    page->markEpisodeWatched(u"e1"_s);
    // Finishing e1, the one started episode, leaves nothing to resume. This wait has to come
    // before postedBody(), which needs the POST to have been recorded.
    QTRY_VERIFY(!page->hasResume());
    const QJsonObject body = postedBody(cloud.cloud());
    QCOMPARE(body.value(u"contentId"_s).toString(), u"e1"_s);
    QCOMPARE(body.value(u"contentType"_s).toString(), u"episode"_s);
    QCOMPARE(body.value(u"seriesId"_s).toString(), u"s1"_s);
    // The expected position is worked out by the service's own function from the episode's 2700
    // seconds, so the test follows that rule instead of repeating its number.
    QCOMPARE(body.value(u"positionSeconds"_s).toInteger(), ContentSyncService::watchedPositionFor(2700));
    QCOMPARE(body.value(u"durationSeconds"_s).toInteger(), qint64(2700));
    QVERIFY(page->tvBody()->episodes()->rows().first().watched);
    QCOMPARE(page->tvBody()->continueLabel(), QString());
    // e1 has moved from "in progress" to "watched", so the second count disappears from the season
    // card. The page does this without being opened again.
    QCOMPARE(page->seasons()->rows().first().subtitle, u"2 episodes  •  1 watched"_s);

    // A refused report changes nothing and says "Try again".
    cloud.cloud().on("POST", u"/profiles/p1/progress"_s, FakeResponse::empty(400));
    page->markEpisodeWatched(u"e2"_s);
    // The notice is the sign that the refused request has come back. Checking e2 before it would
    // pass even if the row were changed later.
    QTRY_COMPARE(cloud.notices.current(), u"Try again"_s);
    QVERIFY(!page->tvBody()->episodes()->rows().at(1).watched);
}

void TestSeriesPagesLogic::episodeListFallsBackToTheEmbeddedSeason()
{
    SeriesCloud cloud;
    QJsonObject show = standardShow();
    QJsonArray seasons = show.value(u"seasons"_s).toArray();
    // Season 3 exists in the series answer alone. Its episode has no duration, which leads to the
    // assumed duration checked below.
    seasons.append(seasonJson(3, {episodeJson(u"e4"_s, 3, 1, std::nullopt)}));
    // toArray() gave a copy, so the longer array has to be put back into the object or the cloud
    // would still serve two seasons.
    show.insert(u"seasons"_s, seasons);
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(show));
    // The request for the season succeeds with an empty list. That is the case in which the page
    // turns to the episodes embedded in the series.
    cloud.cloud().on("GET", u"/series/s1/season/3/episodes"_s, dataAnswer(QJsonArray()));
    cloud.cloud().on("POST", u"/profiles/p1/progress"_s, FakeResponse::json(QJsonObject()));
    auto page = openPage<EpisodeListController>(cloud, seasonRoute(3));
    QAbstractItemModelTester tester(page->episodes(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QTRY_COMPARE(page->load()->viewCase(), ViewCase::Content);

    QCOMPARE(page->title(), u"Series S3"_s);
    QCOMPARE(rowIds(page->episodes()), QStringList{u"e4"_s});
    page->markEpisodeWatched(u"e4"_s);
    QTRY_VERIFY(page->episodes()->rows().first().watched);
    // With no duration on e4, the reported position is worked out from assumedDurationSeconds, so
    // an episode of unknown length can still be marked watched.
    QCOMPARE(postedBody(cloud.cloud()).value(u"positionSeconds"_s).toInteger(),
        ContentSyncService::watchedPositionFor(ContentSyncService::assumedDurationSeconds));
    page->openEpisode(u"e4"_s);
    // The route is built from the season and the episode number, 3 and 1, and not from the id e4.
    QCOMPARE(cloud.navigator.requests, QStringList{u"push /series/s1/season/3/episode/1"_s});

    // Neither the cloud nor the series has the season: the empty view.
    auto empty = openPage<EpisodeListController>(cloud, seasonRoute(9));
    QTRY_COMPARE(empty->load()->viewCase(), ViewCase::Empty);
}

void TestSeriesPagesLogic::episodePageFindsTheEmbeddedEpisode()
{
    SeriesCloud cloud;
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(standardShow()));
    cloud.cloud().on("GET", u"/series/s1/season/2/episodes"_s, dataAnswer(QJsonArray()));
    // The episode page asks for the progress of its one episode by id, while the series page asks
    // for a list filtered by seriesId.
    cloud.cloud().on("GET", u"/profiles/p1/progress/e3"_s, dataAnswer(progressJson(u"e3"_s, 300, false)));
    cloud.cloud().on("GET", u"/profiles/p1/favorites/e3/is-favorited"_s,
        FakeResponse::json(QJsonObject{{u"data"_s, QJsonObject{{u"isFavorited"_s, false}}}}));
    // Season 2, episode 1 is e3. The cloud's list for that season is empty, so the page has to
    // find it by number among the embedded episodes.
    auto page = openPage<EpisodeDetailsController>(cloud, seasonRoute(2, 1));
    QTRY_COMPARE(page->load()->viewCase(), ViewCase::Content);

    QVERIFY(page->found());
    QVERIFY(page->cloudStateLoaded());
    QCOMPARE(page->title(), u"Episode e3"_s);
    // The subtitle is put together from the series name, the two numbers and the duration: 2700 s
    // / 60 = 45m.
    QCOMPARE(page->subtitle(), u"Show • Season 2 • Episode 1 • 45m"_s);
    QCOMPARE(page->playLabel(), u"Resume"_s);
    QVERIFY(page->canMarkWatched());
    const PlaybackChoice choice = page->playback();
    QCOMPARE(choice.contentId(), u"e3"_s);
    // The position comes from the scripted progress of e3. It is also the reason why the button
    // says "Resume".
    QCOMPARE(choice.resumeSeconds(), 300);
    QCOMPARE(choice.durationSeconds(), 2700);
    QCOMPARE(choice.seriesId(), u"s1"_s);
}

void TestSeriesPagesLogic::episodePageWithoutTheEpisode()
{
    SeriesCloud cloud;
    cloud.cloud().on("GET", u"/series/s1"_s, FakeResponse::json(standardShow()));
    cloud.cloud().on("GET", u"/series/s1/season/2/episodes"_s, dataAnswer(QJsonArray()));
    // Season 2 exists but embeds just episode 1, so number 9 is found neither in the cloud's list
    // nor in the series. The load itself succeeds, hence the content case with a not-found text.
    auto page = openPage<EpisodeDetailsController>(cloud, seasonRoute(2, 9));
    QTRY_COMPARE(page->load()->viewCase(), ViewCase::Content);
    QCOMPARE(page->found(), false);
    QCOMPARE(page->notFoundText(), u"Error: Episode not found"_s);
}

// Runs the tests on a QCoreApplication: no display is needed, yet there is an event loop for the
// waits. The moc file is included below because the Q_OBJECT class lives in this source file.
QTEST_GUILESS_MAIN(TestSeriesPagesLogic)
#include "tst_series_pages_logic.moc"

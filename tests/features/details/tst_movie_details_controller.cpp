// The movie page's logic over the fake cloud, without a view: the viewer's progress as
// the play label and the watched state, the page frame's reload keys (a late answer of
// an earlier load is dropped), a refused favorite change, and the frame's error text.

#include "core/content/content_fixture.h"
#include "core/widgets/notice_service.h"
#include "features/details/presentation/async_frame_load.h"
#include "features/details/presentation/movie_details_controller.h"

#include <QJsonObject>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// Builds a page with default answers, lets a test replace or hold some of them, and then sets the
// movie id, which starts the load. Loading runs through the event loop, so the tests poll the
// frame's view case with QTRY macros before they read the controller. Answers have to be
// registered before the id is set, as a later on() for the same method and path takes the place of
// the earlier one.
FakeResponse movieAnswer(const QString& name)
{
    return FakeResponse::json(QJsonObject{{u"id"_s, u"m1"_s}, {u"name"_s, name}, {u"duration"_s, 6000}});
}

// The controller keeps pointers to the members above it. Members are built in declaration order
// and destroyed in reverse, so `controller` must stay last.
struct MoviePage {
    ContentFixture fixture;
    NoticeService notices{nullptr};
    MovieDetailsController controller{
        DetailPageServices{&fixture.repository, &fixture.sync, &fixture.storage, &notices}};

    MoviePage()
    {
        fixture.cloud.on("GET", u"/movies/m1"_s, movieAnswer(u"Heat"_s));
        fixture.cloud.on(
            "GET", u"/profiles/p1/favorites/m1/is-favorited"_s, dataAnswer(QJsonObject{{u"isFavorited"_s, true}}));
        // A 404 here means that the viewer has no saved progress. It doesn't fail the page, which
        // still reaches its content with the plain play label.
        fixture.cloud.on("GET", u"/profiles/p1/progress/m1"_s, FakeResponse::empty(404));
    }

    // The name is read after found() says there is a movie; without one the result is an empty
    // string.
    QString shownName() const { return controller.found() ? controller.storedName() : QString(); }
};

} // namespace

class TestMovieDetailsController : public QObject {
    Q_OBJECT

private slots:
    void progressDecidesPlayAndWatched_data();
    void progressDecidesPlayAndWatched();
    void lateAnswerOfAnEarlierLoadIsDropped();
    void refusedFavoriteChangeIsRestored();
    void failedLoadShowsTheResolvedError();
};

void TestMovieDetailsController::progressDecidesPlayAndWatched_data()
{
    QTest::addColumn<FakeResponse>("progress");
    QTest::addColumn<QString>("playLabel");
    QTest::addColumn<int>("resumeSeconds");
    QTest::addColumn<bool>("watched");

    QTest::newRow("no row") << FakeResponse::empty(404) << u"play"_s << 0 << false;
    // 1800 of 6000 seconds without a completed flag: the label turns to resume and playback would
    // start at 1800.
    QTest::newRow("started") << dataAnswer(
        QJsonObject{{u"contentId"_s, u"m1"_s}, {u"positionSeconds"_s, 1800}, {u"durationSeconds"_s, 6000}})
                             << u"resume"_s << 1800 << false;
    // The saved position is 5800, but the completed flag overrides it: the label is play again and
    // the resume position goes back to 0.
    QTest::newRow("completed") << dataAnswer(QJsonObject{{u"contentId"_s, u"m1"_s}, {u"positionSeconds"_s, 5800},
        {u"durationSeconds"_s, 6000}, {u"isCompleted"_s, true}})
                               << u"play"_s << 0 << true;
}

void TestMovieDetailsController::progressDecidesPlayAndWatched()
{
    QFETCH(FakeResponse, progress);
    QFETCH(QString, playLabel);
    QFETCH(int, resumeSeconds);
    QFETCH(bool, watched);

    MoviePage page;
    // Replaces the constructor's 404, so it must come before setMovieId() starts the load.
    page.fixture.cloud.on("GET", u"/profiles/p1/progress/m1"_s, progress);
    page.controller.setMovieId(u"m1"_s);
    QTRY_COMPARE(page.controller.load()->viewCase(), ViewCase::Content);
    // The movie is shown only with the viewer's state already known.
    QVERIFY(page.controller.cloudStateLoaded());
    QVERIFY(page.controller.isFavorite());
    QCOMPARE(page.controller.playLabel(), playLabel);
    QCOMPARE(page.controller.resumePositionSeconds(), resumeSeconds);
    QCOMPARE(page.controller.isWatched(), watched);
    // The length comes from the movie's own record, since it is 6000 in the row without progress
    // too.
    QCOMPARE(page.controller.durationSeconds(), 6000);
}

void TestMovieDetailsController::lateAnswerOfAnEarlierLoadIsDropped()
{
    MoviePage page;
    // Held requests stay unanswered until the test releases them, which lets two loads be under
    // way at once.
    page.fixture.cloud.hold("GET", u"/movies/m1"_s);
    page.controller.setMovieId(u"m1"_s);
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 1);
    const int firstKey = page.controller.load()->reloadKey();

    // Starts a second load while the first request is still held. The key goes up by one and the
    // frame stays in Loading.
    page.controller.reloadAfterFix();
    QCOMPARE(page.controller.load()->reloadKey(), firstKey + 1);
    QCOMPARE(page.controller.load()->viewCase(), ViewCase::Loading);
    QTRY_COMPARE(page.fixture.cloud.heldCount(), 2);
    // Collects the name at each change signal and not just at the end, so a brief appearance of
    // the old "Heat" would show up in the list.
    QStringList shown;
    connect(&page.controller, &MovieDetailsController::movieChanged, this,
        [&page, &shown] { shown.append(page.shownName()); });

    // The earlier load's answer comes first and goes no further than the page.
    page.fixture.cloud.answerHeld(0, movieAnswer(u"Heat"_s));
    // Index 0 again: the first held request left the list when it was answered, so the second one
    // has moved to the front.
    page.fixture.cloud.answerHeld(0, movieAnswer(u"Heat Remastered"_s));
    QTRY_COMPARE(page.controller.load()->viewCase(), ViewCase::Content);
    QCOMPARE(shown, QStringList{u"Heat Remastered"_s});
    // Only the current load read the viewer's state.
    QCOMPARE(page.fixture.cloud.count("GET", u"/profiles/p1/favorites/m1/is-favorited"_s), 1);
}

void TestMovieDetailsController::refusedFavoriteChangeIsRestored()
{
    MoviePage page;
    page.fixture.cloud.on(
        "DELETE", u"/profiles/p1/favorites/m1"_s, FakeResponse::json(QJsonObject{{u"message"_s, u"No"_s}}, 500));
    page.controller.setMovieId(u"m1"_s);
    QTRY_COMPARE(page.controller.load()->viewCase(), ViewCase::Content);
    QVERIFY(page.controller.isFavorite());

    // The movie starts as a favorite, so the toggle sends a DELETE, which the cloud answers with
    // 500.
    page.controller.toggleFavorite();
    // Shown at once, before the cloud answers.
    QVERIFY(!page.controller.isFavorite());
    // At least one request is asked for, so a repeated attempt doesn't fail the test. Waiting for
    // it first ties the restored state below to the refused request.
    QTRY_VERIFY(page.fixture.cloud.count("DELETE", u"/profiles/p1/favorites/m1"_s) >= 1);
    QTRY_VERIFY(page.controller.isFavorite());
}

void TestMovieDetailsController::failedLoadShowsTheResolvedError()
{
    MoviePage page;
    // The connection is dropped without any HTTP answer, so the expected text is the connection
    // message and not one taken from a response.
    page.fixture.cloud.on("GET", u"/movies/m1"_s, FakeResponse::drop());
    page.controller.setMovieId(u"m1"_s);
    QTRY_COMPARE(page.controller.load()->viewCase(), ViewCase::Error);
    QCOMPARE(page.controller.load()->errorText(), u"Error: Connection error. Check your network and try again."_s);
}

QTEST_GUILESS_MAIN(TestMovieDetailsController)
#include "tst_movie_details_controller.moc"

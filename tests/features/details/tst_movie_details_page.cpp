// The movie page in the running app over the fake cloud: the movie shown with its TMDB
// values, the favorite added then removed, a kids profile refused the movie, the
// metadata fix from search to a reloaded page, and the TV layout's first action.

#include "core/router/app_router.h"
#include "movie_page_cloud.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace tavrin::test;
using namespace Qt::StringLiterals;

namespace {

// Starts the whole app against a fake cloud, opens a route, and checks both sides: the properties
// of shown items and the requests that the cloud recorded. Items are looked up by name again for
// each check, because an item may not exist yet or may be replaced by a reload. A missing one
// gives an empty text or false, so QTRY macros can keep polling. Checks that something is absent
// come after a wait for the page's final state.
QString textOf(AppWindow& app, const QString& name)
{
    QQuickItem* item = app.shown(name);
    return item ? item->property("text").toString() : QString();
}

bool showsMovie(AppWindow& app, const QString& title)
{
    QQuickItem* hero = app.shown(u"heroTitle"_s);
    return hero && hero->isVisible() && hero->property("text").toString() == title;
}

// Returns the paths and not a count, so a failed comparison with an empty list prints the requests
// that were sent.
QStringList apiPaths(const AppWindow& app, const QByteArray& method, const QString& prefix)
{
    QStringList paths;
    for (const RecordedRequest& request : app.cloud.requests()) {
        if (request.method == method && request.apiPath.startsWith(prefix)) {
            paths.append(request.apiPath);
        }
    }
    return paths;
}

} // namespace

class TestMovieDetailsPage : public QObject {
    Q_OBJECT

private slots:
    void showsTheMovieWithTmdbValues();
    void favoriteIsAddedThenRemoved();
    void kidsProfileRefusedSeesTheOverlay();
    void savedFixReloadsWithTheNewTitle();
    void tvFirstActionTakesTheFocus();
    void tvFixDialogTakesAndReturnsTheFocus();
};

void TestMovieDetailsPage::showsTheMovieWithTmdbValues()
{
    AppWindow app;
    app.storeSignedIn(false);
    answerMoviePage(app);
    QVERIFY(app.start());
    app.router().push(u"/movies/m1"_s);

    QTRY_VERIFY(showsMovie(app, u"Heat"_s));
    // TMDB's year and rating, the catalogue's running time (TMDB's is never used) and
    // TMDB's first genre.
    QTRY_COMPARE(textOf(app, u"heroMetaLine"_s), u"1995 • 7.9⭐ • 2h 50m • Crime"_s);
    QCOMPARE(textOf(app, u"heroTagline"_s), u"A Los Angeles Crime Saga"_s);
    QCOMPARE(textOf(app, u"detailOverview"_s), u"Obsessive master thief Neil McCauley leads a top-notch crew."_s);
    QCOMPARE(textOf(app, u"detailDetailsText"_s),
        u"Crime • Thriller\nDirector: Michael Mann\nCast: Al Pacino, Robert De Niro, Val Kilmer"_s);
    QCOMPARE(app.shown(u"playButton"_s)->property("label").toString(), u"Play"_s);

    // The size is compared before first() is called: QCOMPARE leaves the test on a mismatch, and
    // first() must not be called on an empty list. The query carries the movie's title and year.
    const QList<RecordedRequest> lookups = app.cloud.requestsTo("GET", u"/tmdb/artwork"_s);
    QCOMPARE(lookups.size(), 1);
    QCOMPARE(lookups.first().query.queryItemValue(u"title"_s), u"Heat"_s);
    QCOMPARE(lookups.first().query.queryItemValue(u"year"_s), u"1995"_s);
}

void TestMovieDetailsPage::favoriteIsAddedThenRemoved()
{
    AppWindow app;
    app.storeSignedIn(false);
    answerMoviePage(app);
    app.cloud.on("POST", u"/profiles/profile-1/favorites"_s, FakeResponse::json(QJsonObject{}));
    app.cloud.on("DELETE", u"/profiles/profile-1/favorites/m1"_s, FakeResponse::json(QJsonObject{}));
    QVERIFY(app.start());
    app.router().push(u"/movies/m1"_s);
    QTRY_VERIFY(app.shown(u"favoriteButton"_s));
    QCOMPARE(app.shown(u"favoriteButton"_s)->property("label").toString(), u"Add to favorites"_s);

    app.click(app.shown(u"favoriteButton"_s));
    // The click is handled asynchronously, so the request has to be recorded before its body can
    // be read below.
    QTRY_COMPARE(app.cloud.count("POST", u"/profiles/profile-1/favorites"_s), 1);
    const QJsonObject added = app.cloud.requestsTo("POST", u"/profiles/profile-1/favorites"_s).first().json().object();
    QCOMPARE(added.value(u"contentId"_s).toString(), u"m1"_s);
    QCOMPARE(added.value(u"contentType"_s).toString(), u"movie"_s);
    QTRY_COMPARE(app.shown(u"favoriteButton"_s)->property("label").toString(), u"Favorited"_s);

    // The second click means "remove" because the label has already changed to "Favorited";
    // without that wait it could come before the page had taken in the first change.
    app.click(app.shown(u"favoriteButton"_s));
    QTRY_COMPARE(app.cloud.count("DELETE", u"/profiles/profile-1/favorites/m1"_s), 1);
    QTRY_COMPARE(app.shown(u"favoriteButton"_s)->property("label").toString(), u"Add to favorites"_s);
}

void TestMovieDetailsPage::kidsProfileRefusedSeesTheOverlay()
{
    AppWindow app;
    app.storeSignedIn(true);
    answerMoviePage(app);
    // Placed after answerMoviePage() so that the refusal replaces the normal movie answer.
    app.cloud.on("GET", u"/movies/m1"_s,
        FakeResponse::json(
            QJsonObject{{u"errorCode"_s, u"KIDS_CONTENT_BLOCKED"_s}, {u"message"_s, u"Not for kids"_s}}, 403));
    QVERIFY(app.start());
    app.router().push(u"/movies/m1"_s);

    // Waiting for the overlay first gives the checks below their meaning, since the title and the
    // requests are also absent while the page is still loading.
    QTRY_VERIFY(app.shown(u"kidsBlockedOverlay"_s));
    QVERIFY(!app.shown(u"heroTitle"_s));
    QVERIFY(!app.shown(u"movieNotFound"_s));
    // Refused: neither the viewer's state for the movie nor TMDB is asked.
    QCOMPARE(apiPaths(app, "GET", u"/profiles/profile-1/favorites/"_s), QStringList());
    QCOMPARE(apiPaths(app, "GET", u"/profiles/profile-1/progress/"_s), QStringList());
    QCOMPARE(app.cloud.count("GET", u"/tmdb/artwork"_s), 0);
}

void TestMovieDetailsPage::savedFixReloadsWithTheNewTitle()
{
    AppWindow app;
    app.storeSignedIn(false);
    answerMoviePage(app, false);
    // The wanted match is second in the list, so saving 949 proves that the clicked result is sent
    // and not simply the first one.
    app.cloud.on("GET", u"/tmdb/search"_s,
        searchAnswer(QJsonArray{QJsonObject{{u"tmdbId"_s, 500}, {u"title"_s, u"Heat Wave"_s}},
            QJsonObject{{u"tmdbId"_s, 949}, {u"title"_s, u"Heat"_s}, {u"year"_s, 1995}}}));
    // The movie's answer changes inside the POST handler, so the old name is served until the fix
    // is saved and the new name from then on.
    app.cloud.on("POST", u"/tmdb/artwork/user-override"_s, [&app](const RecordedRequest&) {
        // From now on the cloud serves the movie under the chosen match's name.
        app.cloud.on("GET", u"/movies/m1"_s, FakeResponse::json(movieRecord(u"Heat Remastered"_s)));
        return FakeResponse::json(QJsonObject{{u"success"_s, true}});
    });
    QVERIFY(app.start());
    app.router().push(u"/movies/m1"_s);
    QTRY_VERIFY(showsMovie(app, u"Heat"_s));

    app.click(app.shown(u"fixMetadataButton"_s));
    QTRY_VERIFY(app.shown(u"fixMetadataSearchField"_s));
    QTRY_VERIFY(app.shown(u"fixMetadataSearchField"_s)->hasActiveFocus());
    // The spaces around the word are deliberate: the search request below must carry the trimmed
    // "Heat".
    app.type(u"  Heat "_s);
    app.key(Qt::Key_Return);
    QTRY_VERIFY(app.shown(u"fixMetadataResult_949"_s));
    const QList<RecordedRequest> searches = app.cloud.requestsTo("GET", u"/tmdb/search"_s);
    // One request in total shows that typing the letters sent nothing and that Return started the
    // search.
    QCOMPARE(searches.size(), 1);
    QCOMPARE(searches.first().query.queryItemValue(u"title"_s), u"Heat"_s);
    QCOMPARE(searches.first().query.queryItemValue(u"type"_s), u"movie"_s);

    // Taken just before the save, so the later check measures the reload alone, however many loads
    // came before.
    const int movieLoads = app.cloud.count("GET", u"/movies/m1"_s);
    app.click(app.shown(u"fixMetadataResult_949"_s));
    QTRY_COMPARE(app.cloud.count("POST", u"/tmdb/artwork/user-override"_s), 1);
    // The expected object stands in parentheses because the macro would otherwise take the commas
    // between its braces as separators of arguments.
    QCOMPARE(app.cloud.requestsTo("POST", u"/tmdb/artwork/user-override"_s).first().json().object(),
        (QJsonObject{{u"contentId"_s, u"m1"_s}, {u"contentType"_s, u"movie"_s}, {u"tmdbId"_s, 949}}));

    // The cached movie is dropped, so the page asks the cloud again and shows the new name.
    QTRY_VERIFY(showsMovie(app, u"Heat Remastered"_s));
    // By now the new title is on screen, so the reload's request has been recorded. Exactly one
    // more is allowed.
    QCOMPARE(app.cloud.count("GET", u"/movies/m1"_s), movieLoads + 1);
    QTRY_COMPARE(app.notice(), u"Metadata updated successfully"_s);
    // The dialog may be gone or merely hidden; both count as closed.
    QVERIFY(!app.shown(u"fixMetadataDialog"_s) || !app.shown(u"fixMetadataDialog"_s)->isVisible());
}

void TestMovieDetailsPage::tvFirstActionTakesTheFocus()
{
    AppWindow app;
    app.storeSignedIn(false);
    answerMoviePage(app);
    QVERIFY(app.start({1920, 1080}, u"en"_s, true));
    app.router().push(u"/movies/m1"_s);
    QTRY_VERIFY(showsMovie(app, u"Heat"_s));
    // The button may not exist at the first polls, hence the null check before its focus is read.
    QTRY_VERIFY(app.shown(u"playTvButton"_s) && app.shown(u"playTvButton"_s)->hasActiveFocus());
    QVERIFY(!app.shown(u"fixMetadataCornerButton"_s));
    QVERIFY(app.shown(u"fixMetadataTvButton"_s));
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
}

void TestMovieDetailsPage::tvFixDialogTakesAndReturnsTheFocus()
{
    AppWindow app;
    app.storeSignedIn(false);
    answerMoviePage(app);
    QVERIFY(app.start({1920, 1080}, u"en"_s, true));
    app.router().push(u"/movies/m1"_s);
    // The key presses below are counted from Play, so the focus must have settled there before the
    // first one.
    QTRY_VERIFY(app.shown(u"playTvButton"_s) && app.shown(u"playTvButton"_s)->hasActiveFocus());

    // Play, favorite, mark watched, fix: the fix is the fourth action of the bar.
    for (int step = 0; step < 3; ++step) {
        app.key(Qt::Key_Right);
    }
    QTRY_VERIFY(app.shown(u"fixMetadataTvButton"_s)->hasActiveFocus());
    app.key(Qt::Key_Return);
    QTRY_VERIFY(app.shown(u"fixMetadataSearchChip"_s) && app.shown(u"fixMetadataSearchChip"_s)->hasActiveFocus());
    app.key(Qt::Key_Escape);
    // Closing the dialog with Escape must return the focus to the button that opened it, so the
    // remote continues from the same place.
    QTRY_VERIFY(app.shown(u"fixMetadataTvButton"_s)->hasActiveFocus());
    TAVRIN_VERIFY_FOCUS_ON_CONTROL(app.window());
}

// The tests need a GUI application for their Quick windows, unlike the controller tests, which use
// the guiless main.
QTEST_MAIN(TestMovieDetailsPage)
#include "tst_movie_details_page.moc"

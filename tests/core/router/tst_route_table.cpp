/*
 * Checks how the app's route table reads a location, without any router or sign-in state. Matching
 * gives a route, its tab branch, the decoded path parameters and the paths of the pages to stack,
 * from the outermost to the requested one. Further tests turn the query of a match into typed
 * playback arguments or a TV approval code, covering defaults, absent values and malformed
 * numbers.
 */
#include "app/shell/app_routes.h"
#include "core/router/route_arguments.h"
#include "core/router/route_table.h"

#include <QTest>

class RouteTableTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a location and everything its match must report. Branch -1 marks pages
    // outside the tabs, and 0 to 6 are the tabs. A new route needs a row here to be covered.
    void matchesEveryRoute_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("branch");
        QTest::addColumn<QString>("params"); // "k=v;k=v"
        // The pages a direct visit builds, parents first; the last entry is the page itself.
        QTest::addColumn<QStringList>("stack");

        QTest::newRow("splash") << "/"
                                << "splash" << -1 << "" << QStringList{"/"};
        // The query takes no part in matching and is left out of the stack path, although the
        // match still keeps it in its location.
        QTest::newRow("login with query") << "/login?impersonate=abc"
                                          << "login" << -1 << "" << QStringList{"/login"};
        QTest::newRow("register") << "/register"
                                  << "register" << -1 << "" << QStringList{"/register"};
        QTest::newRow("forgot") << "/forgot-password"
                                << "forgotPassword" << -1 << "" << QStringList{"/forgot-password"};
        QTest::newRow("reset") << "/reset-password?token=t"
                               << "resetPassword" << -1 << "" << QStringList{"/reset-password"};
        QTest::newRow("tv pair") << "/tv-pair"
                                 << "tvPair" << -1 << "" << QStringList{"/tv-pair"};
        QTest::newRow("profiles") << "/profiles"
                                  << "profileSelection" << -1 << "" << QStringList{"/profiles"};
        QTest::newRow("connect") << "/connect-server"
                                 << "serverConnection" << -1 << "" << QStringList{"/connect-server"};
        QTest::newRow("connect code") << "/connect-server-code"
                                      << "serverCodeEntry" << -1 << "" << QStringList{"/connect-server-code"};
        QTest::newRow("connect manual") << "/connect-server-manual"
                                        << "serverManualEntry" << -1 << "" << QStringList{"/connect-server-manual"};
        QTest::newRow("approve") << "/approve-tv?c=123456"
                                 << "approveTv" << -1 << "" << QStringList{"/approve-tv"};
        QTest::newRow("playback") << "/playback?contentId=1"
                                  << "playback" << -1 << "" << QStringList{"/playback"};
        QTest::newRow("home") << "/home"
                              << "home" << 0 << "" << QStringList{"/home"};
        QTest::newRow("live tv") << "/live-tv"
                                 << "liveTv" << 1 << "" << QStringList{"/live-tv"};
        // A nested page brings its parent along, so going back from a direct visit leads to the
        // live TV page.
        QTest::newRow("live tv browse") << "/live-tv/browse"
                                        << "liveTvBrowse" << 1 << "" << QStringList{"/live-tv", "/live-tv/browse"};
        QTest::newRow("movies") << "/movies"
                                << "movies" << 2 << "" << QStringList{"/movies"};
        // The path is split into segments before it is decoded. The escaped slash therefore stays
        // inside one segment, and the id is read as "a/b c", while the stack path keeps the
        // escaped spelling.
        QTest::newRow("movie encoded id")
            << "/movies/a%2Fb%20c"
            << "movieDetails" << 2 << "id=a/b c" << QStringList{"/movies", "/movies/a%2Fb%20c"};
        QTest::newRow("series") << "/series"
                                << "series" << 3 << "" << QStringList{"/series"};
        QTest::newRow("series details") << "/series/s1"
                                        << "seriesDetails" << 3 << "id=s1" << QStringList{"/series", "/series/s1"};
        // Both parameters are collected along the chain: the id comes from the series segment and
        // the season from the one below it.
        QTest::newRow("episode list") << "/series/s1/season/2"
                                      << "episodeList" << 3 << "id=s1;season=2"
                                      << QStringList{"/series", "/series/s1", "/series/s1/season/2"};
        // Four pages, not one for each segment: /series/s1/season and /series/s1/season/2/episode
        // are not pages of their own and do not appear in the stack.
        QTest::newRow("episode") << "/series/s1/season/2/episode/5"
                                 << "episodeDetails" << 3 << "id=s1;season=2;episode=5"
                                 << QStringList{"/series", "/series/s1", "/series/s1/season/2",
                                        "/series/s1/season/2/episode/5"};
        QTest::newRow("favorites") << "/favorites"
                                   << "favorites" << 4 << "" << QStringList{"/favorites"};
        QTest::newRow("favorites list") << "/favorites/list"
                                        << "favoritesList" << 4 << "" << QStringList{"/favorites", "/favorites/list"};
        QTest::newRow("history") << "/favorites/history"
                                 << "history" << 4 << "" << QStringList{"/favorites", "/favorites/history"};
        QTest::newRow("search") << "/search"
                                << "search" << 5 << "" << QStringList{"/search"};
        QTest::newRow("settings") << "/settings"
                                  << "settings" << 6 << "" << QStringList{"/settings"};
        QTest::newRow("devices") << "/settings/devices"
                                 << "deviceManagement" << 6 << "" << QStringList{"/settings", "/settings/devices"};
        QTest::newRow("playlists") << "/settings/playlists"
                                   << "playlists" << 6 << "" << QStringList{"/settings", "/settings/playlists"};
        // This path fits both the fixed page and the edit page with an id; the fixed segment has
        // to win.
        QTest::newRow("static beats parameter")
            << "/settings/playlists/new"
            << "playlistNew" << 6 << "" << QStringList{"/settings", "/settings/playlists", "/settings/playlists/new"};
        // Fixed segments are compared with the raw text, so %6Eew is not "new" at that point and
        // falls through to the edit page. Only then is it decoded, giving the id "new".
        QTest::newRow("an escaped id beside a static segment")
            << "/settings/playlists/%6Eew"
            << "playlistEdit" << 6 << "id=new"
            << QStringList{"/settings", "/settings/playlists", "/settings/playlists/%6Eew"};
        QTest::newRow("playlist edit") << "/settings/playlists/p7"
                                       << "playlistEdit" << 6 << "id=p7"
                                       << QStringList{"/settings", "/settings/playlists", "/settings/playlists/p7"};
        QTest::newRow("pair tv") << "/settings/pair-tv"
                                 << "pairTv" << 6 << "" << QStringList{"/settings", "/settings/pair-tv"};
        QTest::newRow("playback settings")
            << "/settings/playback"
            << "playbackSettings" << 6 << "" << QStringList{"/settings", "/settings/playback"};
        QTest::newRow("notifications") << "/settings/notifications"
                                       << "notificationsSettings" << 6 << ""
                                       << QStringList{"/settings", "/settings/notifications"};
        // The slash at the end is ignored for matching and dropped from the stack path, but the
        // reported location still has it.
        QTest::newRow("trailing slash") << "/movies/"
                                        << "movies" << 2 << "" << QStringList{"/movies"};
    }

    void matchesEveryRoute()
    {
        QFETCH(QString, location);
        QFETCH(QString, name);
        QFETCH(int, branch);
        QFETCH(QString, params);
        QFETCH(QStringList, stack);

        const auto match = AppRoutes::table().match(location);
        // Ends the test here when nothing matched, before the lines below dereference the result.
        QVERIFY(match);
        QCOMPARE(match->name(), name);
        QCOMPARE(match->branch(), branch);
        QHash<QString, QString> expected;
        // For "id=s1;season=2" this gives id → s1 and season → 2. Empty parts are skipped, so a
        // row with no parameters expects an empty hash.
        for (const QString& pair : params.split(';', Qt::SkipEmptyParts)) {
            // The second call takes everything after the first equals sign, so a value could
            // contain one itself.
            expected.insert(pair.section('=', 0, 0), pair.section('=', 1));
        }
        // Compares the complete hash, so an unexpected extra parameter fails as well as a missing
        // one.
        QCOMPARE(match->pathParameters, expected);
        QCOMPARE(match->stackPaths, stack);
        // The location has to come back exactly as it was given, with its query, escapes and any
        // slash at the end.
        QCOMPARE(match->location, location);
    }

    void redirectOnlyPathsAndUnknownLocations()
    {
        // The table does not follow a redirect itself: the alias matches a route of its own that
        // only names the target, and moving there is left to the caller.
        for (const char* path : {"/history", "/home/history"}) {
            const auto match = AppRoutes::table().match(path);
            QVERIFY(match);
            QCOMPARE(match->route->redirectTo, QString("/favorites/history"));
        }
        QVERIFY(!AppRoutes::table().match("/nowhere"));
        // The path is one segment too long. A location must be used up completely, so the movie
        // route does not match on the first two segments alone.
        QVERIFY(!AppRoutes::table().match("/movies/1/extra"));
        // The same holds when the id is an escaped space.
        QVERIFY(!AppRoutes::table().match("/movies/%20/x"));
    }

    // The last three columns are variants because these arguments are optional: an invalid variant
    // means that the argument must be absent, which an empty text or a zero could not express.
    void playbackArguments_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("contentId");
        QTest::addColumn<QString>("contentType");
        QTest::addColumn<QVariant>("startPosition");
        QTest::addColumn<QVariant>("seriesId");
        QTest::addColumn<QVariant>("seriesTmdbId");

        // With no content type in the query, "movie" is assumed.
        QTest::newRow("only content id") << "/playback?contentId=m1"
                                         << "m1"
                                         << "movie" << QVariant() << QVariant() << QVariant();
        // A missing content id is not an error at this level: it is read as an empty text.
        QTest::newRow("nothing") << "/playback"
                                 << ""
                                 << "movie" << QVariant() << QVariant() << QVariant();
        // An empty series id counts as absent, not as an empty text, and a TMDB id that is not a
        // number is dropped without affecting the other fields.
        QTest::newRow("episode, empty series, bad tmdb")
            << "/playback?contentId=e1&contentType=episode&seriesId=&seriesTmdbId=abc"
            << "e1"
            << "episode" << QVariant() << QVariant() << QVariant();
        // Escapes in the query are decoded once: %2B becomes a plus sign and %20 a space, giving
        // "a+b" and "s 1".
        QTest::newRow("everything") << "/playback?contentId=a%2Bb&contentType=episode&startPosition=125&seriesId=s%201"
                                       "&seriesTmdbId=1399"
                                    << "a+b"
                                    << "episode" << QVariant(125) << QVariant("s 1") << QVariant(1399);
        // A number followed by a letter is rejected as a whole; the start position is absent, not
        // 12.
        QTest::newRow("bad start") << "/playback?contentId=x&contentType=live&startPosition=12s"
                                   << "x"
                                   << "live" << QVariant() << QVariant() << QVariant();
    }

    void playbackArguments()
    {
        QFETCH(QString, location);
        QFETCH(QString, contentId);
        QFETCH(QString, contentType);
        QFETCH(QVariant, startPosition);
        QFETCH(QVariant, seriesId);
        QFETCH(QVariant, seriesTmdbId);

        // The match is dereferenced unchecked, so every row has to use a location that the table
        // knows; all of them are under /playback.
        const auto arguments = PlaybackRouteArguments::from(*AppRoutes::table().match(location));
        QCOMPARE(arguments.contentId, contentId);
        QCOMPARE(arguments.contentType, contentType);
        // Presence is compared before the value. A failed comparison leaves the test function, so
        // the dereference below is reached only when both sides have a value. The two fields after
        // it follow the same pattern.
        QCOMPARE(arguments.startPosition.has_value(), startPosition.isValid());
        if (startPosition.isValid()) {
            QCOMPARE(*arguments.startPosition, startPosition.toInt());
        }
        QCOMPARE(arguments.seriesId.has_value(), seriesId.isValid());
        if (seriesId.isValid()) {
            QCOMPARE(*arguments.seriesId, seriesId.toString());
        }
        QCOMPARE(arguments.seriesTmdbId.has_value(), seriesTmdbId.isValid());
        if (seriesTmdbId.isValid()) {
            QCOMPARE(*arguments.seriesTmdbId, seriesTmdbId.toInt());
        }
    }

    // The code may come under either of two parameter names.
    void approveTvCode_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QVariant>("code");
        QTest::newRow("c") << "/approve-tv?c=111111" << QVariant("111111");
        QTest::newRow("code") << "/approve-tv?code=222222" << QVariant("222222");
        // The short name is preferred whatever the order: here it comes second in the query and
        // still wins.
        QTest::newRow("c wins") << "/approve-tv?code=222222&c=111111" << QVariant("111111");
        // With neither parameter there is no value at all, which differs from an empty code.
        QTest::newRow("none") << "/approve-tv" << QVariant();
    }

    void approveTvCode()
    {
        QFETCH(QString, location);
        QFETCH(QVariant, code);
        // The leading colons are needed: inside this class the plain name means the test function
        // itself, which hides the free function being tested.
        const auto value = ::approveTvCode(*AppRoutes::table().match(location));
        QCOMPARE(value.has_value(), code.isValid());
        if (code.isValid()) {
            QCOMPARE(*value, code.toString());
        }
    }
};

// Route matching needs no window or display, so a core application is enough.
QTEST_GUILESS_MAIN(RouteTableTest)
#include "tst_route_table.moc"

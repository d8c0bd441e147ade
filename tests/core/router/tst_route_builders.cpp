// Every route builder encodes what it is given once: the location matches back,
// through the app's route table, to its route and to the very values it was built from.

#include "app/shell/app_routes.h"
#include "core/router/route_arguments.h"
#include "core/router/routes.h"

#include <QTest>
#include <functional>

// Tests the builders against the table that has to read their output, so a change to the escaping
// on one side alone shows up here.
class RouteBuildersTest : public QObject {
    Q_OBJECT

private slots:
    // Nearly every row holds characters that mean something in a URL and would cut or split the
    // location if they were left unescaped.
    void idsWithAnyCharacter_data()
    {
        QTest::addColumn<QString>("id");
        QTest::newRow("plain") << "42";
        QTest::newRow("slash") << "a/b";
        QTest::newRow("question mark") << "7?x=1";
        QTest::newRow("hash") << "x#y";
        QTest::newRow("spaces") << " a b ";
        // Has a bare percent sign and text that already looks like an escape. It must come back as
        // it is; decoding twice would turn %2F into a slash.
        QTest::newRow("percent and plus") << "100%+a%2F";
        QTest::newRow("query separators") << "a&b=c;d";
        QTest::newRow("arabic") << QString::fromUtf8("مسلسل/٢ ج");
        // Could be taken for a step to the parent if the path were tidied up as a file path.
        QTest::newRow("dots") << "..";
        // Collides with the fixed segment of /settings/playlists/new, so the playlist builder has
        // to spell it differently.
        QTest::newRow("a fixed page's name") << "new";
    }

    void idsWithAnyCharacter()
    {
        QFETCH(QString, id);
        // Pairs each route name with its builder. All three routes take a single id, so one loop
        // can check them.
        const QList<std::pair<QString, std::function<QString(const QString&)>>> builders{
            {"movieDetails", &Routes::movieDetails},
            {"seriesDetails", &Routes::seriesDetails},
            {"playlistEdit", &Routes::playlistEdit},
        };
        for (const auto& [name, build] : builders) {
            const QString location = build(id);
            const auto match = AppRoutes::table().match(location);
            // Stops before the match is dereferenced, and prints the location that failed.
            QVERIFY2(match, qPrintable(location));
            QCOMPARE(match->name(), name);
            // Reads the id through the route's own argument function, so the parsing is covered as
            // well as the matching.
            QCOMPARE(match->route->arguments(*match).value<IdRouteArguments>().id, id);
        }

        // The id is used in two query fields at once, so a separator leaking out of one would
        // damage the other or a field in between.
        PlaybackRouteArguments playback;
        playback.contentId = id;
        playback.contentType = QStringLiteral("episode");
        playback.startPosition = 42;
        playback.seriesId = id;
        playback.seriesTmdbId = 7;
        const auto match = AppRoutes::table().match(Routes::playback(playback));
        QVERIFY(match);
        QCOMPARE(match->name(), QStringLiteral("playback"));
        // Compares the whole structure, so a field that is lost or changed on the way fails the
        // test.
        QCOMPARE(PlaybackRouteArguments::from(*match), playback);

        // The channel builder is given only an id: the content type must come back as live, and no
        // start position may appear.
        const auto channel = AppRoutes::table().match(Routes::channelPlayback(id));
        QVERIFY(channel);
        const PlaybackRouteArguments live = PlaybackRouteArguments::from(*channel);
        QCOMPARE(live.contentId, id);
        QCOMPARE(live.contentType, QStringLiteral("live"));
        QCOMPARE(live.startPosition, std::nullopt);
    }

    void idsAreEncodedOnce()
    {
        // The slash becomes %2F and the space %20. A second round of encoding would show as %252F
        // and %2520.
        QCOMPARE(Routes::movieDetails("a/b c"), "/movies/a%2Fb%20c");
        QCOMPARE(Routes::seriesDetails("7?x=1"), "/series/7%3Fx%3D1");
        // Here %252F is right: the id itself contains a percent sign, which is escaped to %25, and
        // one decoding gives %2F back.
        QCOMPARE(Routes::playlistEdit("%2F"), "/settings/playlists/%252F");
        // Only the id that would read as the new-playlist page is spelled differently.
        QCOMPARE(Routes::playlistEdit("new"), "/settings/playlists/%6Eew");
        QCOMPARE(Routes::playlistEdit("news"), "/settings/playlists/news");
        // Left bare, the ampersand would end the id at "ch" and start another parameter named 1.
        QCOMPARE(Routes::channelPlayback("ch&1"), "/playback?contentId=ch%261&contentType=live");
    }

    void routesWithoutArguments_data()
    {
        // Holds what the builder returned, not a path written out here, so a path may change as
        // long as builder and table agree.
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("route");
        QTest::newRow("login") << Routes::login() << "login";
        QTest::newRow("register") << Routes::registerAccount() << "register";
        QTest::newRow("forgot password") << Routes::forgotPassword() << "forgotPassword";
        QTest::newRow("tv pair") << Routes::tvPair() << "tvPair";
        QTest::newRow("profiles") << Routes::profileSelection() << "profileSelection";
        QTest::newRow("server code") << Routes::serverCodeEntry() << "serverCodeEntry";
        QTest::newRow("server address") << Routes::serverManualEntry() << "serverManualEntry";
        QTest::newRow("home") << Routes::home() << "home";
        QTest::newRow("settings") << Routes::settings() << "settings";
        QTest::newRow("playlists") << Routes::playlists() << "playlists";
        QTest::newRow("new playlist") << Routes::playlistNew() << "playlistNew";
        QTest::newRow("playback settings") << Routes::playbackSettings() << "playbackSettings";
        QTest::newRow("live tv") << Routes::liveTv() << "liveTv";
        QTest::newRow("search") << Routes::search() << "search";
        QTest::newRow("favorites") << Routes::favorites() << "favorites";
        QTest::newRow("watch history") << Routes::history() << "history";
    }

    void routesWithoutArguments()
    {
        QFETCH(QString, location);
        QFETCH(QString, route);
        const auto match = AppRoutes::table().match(location);
        QVERIFY(match);
        // Checks the name as well, since a location could match and still open the wrong page.
        QCOMPARE(match->name(), route);
    }
};

QTEST_GUILESS_MAIN(RouteBuildersTest)
#include "tst_route_builders.moc"

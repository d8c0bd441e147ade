/*
 * Runs TmdbArtworkService against a fake cloud and checks what it asks, how it reads the answers
 * and what it remembers. Tests that need the cloud register an answer, or hold the request open,
 * before they call the service. They then compare the number of recorded requests, which tells a
 * result taken from memory from one that was fetched. Held requests are answered by position, so a
 * test waits for them to arrive first. Failed requests, wrongly typed answers, a disabled feature
 * and a language change each have their own rule for what is kept.
 */
#include "core/services/tmdb_artwork_service.h"
#include "core/utils/json_type_error.h"
#include "services_cloud_fixture.h"
#include "support/await.h"
#include "support/json_rows.h"

#include <QTest>

using namespace tavrin::test;

namespace {

const QString artworkPath = QStringLiteral("/tmdb/artwork");
const QString episodePath = QStringLiteral("/tmdb/tv-episode");

// Wraps a record in an answer with the feature switched on. The disabled case is built by hand in
// its own test, since it carries no data.
FakeResponse artworkAnswer(const QJsonObject& data)
{
    return FakeResponse::json(QJsonObject{{"enabled", true}, {"data", data}});
}

} // namespace

class TmdbArtworkServiceTest : public QObject {
    Q_OBJECT

private slots:
    void lookupParameters_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<qint64>("tmdbId"); // 0 for none
        QTest::addColumn<bool>("series");
        QTest::addColumn<qint64>("year"); // 0 for none
        QTest::addColumn<QStringList>("query");
        // The id wins over the other details: with 603 given, neither the title nor the year 1999
        // is sent.
        QTest::newRow("by id") << "Ignored" << qint64(603) << false << qint64(1999)
                               << QStringList{"type=movie", "tmdbId=603", "language=en"};
        QTest::newRow("by cleaned title and year")
            << "01. The.Matrix (1999) [HD]" << qint64(0) << false << qint64(1999)
            << QStringList{"type=movie", "title=The Matrix", "year=1999", "language=en"};
        QTest::newRow("series, year 1901 is sent")
            << "Dark" << qint64(0) << true << qint64(1901)
            << QStringList{"type=series", "title=Dark", "year=1901", "language=en"};
        // With the 1901 row this puts the cut-off for years between 1899 and 1901. A year that is
        // too early is left out, and the look-up still goes ahead by title.
        QTest::newRow("year 1899 is not sent")
            << "Dark" << qint64(0) << true << qint64(1899) << QStringList{"type=series", "title=Dark", "language=en"};
        // The id -5 reaches the service as a real value, yet it must count as none, so the title
        // is sent instead. The & and the + have to survive the query, where a bare & would start a
        // new parameter and a bare + may be read as a blank.
        QTest::newRow("title with reserved characters")
            << "Fast & Furious + 1" << qint64(-5) << false << qint64(0)
            << QStringList{"type=movie", "title=Fast & Furious + 1", "language=en"};
    }
    void lookupParameters()
    {
        QFETCH(QString, title);
        QFETCH(qint64, tmdbId);
        QFETCH(bool, series);
        QFETCH(qint64, year);
        QFETCH(QStringList, query);
        CloudFixture fixture;
        fixture.cloud.on("GET", artworkPath, artworkAnswer({{"tmdbId", 1}}));
        TmdbArtworkService service(fixture.client);
        // A 0 in the table becomes std::nullopt here, so these rows cannot test a literal 0; other
        // values, -5 among them, are passed on unchanged.
        await(service.resolve(title, tmdbId ? std::optional(tmdbId) : std::nullopt,
            series ? TmdbContentType::series : TmdbContentType::movie, year ? std::optional(year) : std::nullopt));
        // Compares the complete list, so a reordered or additional parameter fails the row too.
        QCOMPARE(fixture.queryOf("GET", artworkPath), query);
    }

    void aTitleThatCleansToNothingAsksNothing()
    {
        CloudFixture fixture;
        TmdbArtworkService service(fixture.client);
        // The id 0 counts as none, which leaves only a blank title to search for.
        QCOMPARE(await(service.resolve("   ", 0, TmdbContentType::movie, std::nullopt)), TmdbArtwork{});
        // "(Bonus)" is removed as a trailing note, and the year 2001 alone is not enough to ask
        // with.
        QCOMPARE(await(service.resolve("(Bonus)", std::nullopt, TmdbContentType::series, 2001)), TmdbArtwork{});
        QCOMPARE(fixture.cloud.requests().size(), 0);
    }

    void identicalLookupsShareOneRequestAndAreRemembered()
    {
        CloudFixture fixture;
        // The request has to stay open while the second look-up starts. If it were answered at
        // once, the second call could be served from memory and would not show that two callers
        // can share one request.
        fixture.cloud.hold("GET", artworkPath);
        TmdbArtworkService service(fixture.client);
        auto first = service.resolve("Heat", std::nullopt, TmdbContentType::movie, 1995);
        auto second = service.resolve(" HEAT ", std::nullopt, TmdbContentType::movie, 1995); // the same key
        // answerHeld(0) picks a request by position, so it must have arrived before it can be
        // answered.
        QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
        fixture.cloud.answerHeld(0, artworkAnswer({{"tmdbId", 949}, {"title", "Heat"}}));
        QCOMPARE(await(std::move(first)).tmdbId, 949);
        QCOMPARE(await(std::move(second)).tmdbId, 949);

        QCOMPARE(await(service.resolve("heat", std::nullopt, TmdbContentType::movie, 1995)).title, "Heat");
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 1);
        // Another year, type or id is another look-up.
        fixture.cloud.on("GET", artworkPath, artworkAnswer({}));
        await(service.resolve("heat", std::nullopt, TmdbContentType::series, 1995));
        await(service.resolve("heat", std::nullopt, TmdbContentType::movie, std::nullopt));
        await(service.resolve("heat", 949, TmdbContentType::movie, 1995));
        // Four in all: the shared one, then one each for the series type, the missing year and the
        // id 949.
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 4);
    }

    // The record mixes types on purpose, and the reader converts them: the text "949" becomes 949,
    // "1995-12-15" becomes 1995, "8.3/10" becomes 8.3 and 170.4 minutes become 170. In the lists
    // the number 5 becomes "5", while the empty string and the null are dropped.
    void readsTheRecord()
    {
        CloudFixture fixture;
        fixture.cloud.on("GET", artworkPath,
            FakeResponse::json(QByteArray(R"({"enabled": true, "data": {"tmdbId": "949", "title": "Heat",
                "year": "1995-12-15", "overview": "Heist", "rating": "8.3/10", "posterUrl": "p", "backdropUrl": "b",
                "runtimeMinutes": 170.4, "genres": ["Crime", "", 5], "tagline": "T", "certification": "R",
                "director": "Mann", "cast": ["Pacino", null], "trailerYoutubeKey": "a b+c"}})")));
        TmdbArtworkService service(fixture.client);
        const TmdbArtwork artwork = await(service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt));
        TmdbArtwork expected;
        expected.tmdbId = 949;
        expected.title = "Heat";
        expected.year = 1995;
        expected.overview = "Heist";
        expected.rating = 8.3;
        expected.posterUrl = "p";
        expected.backdropUrl = "b";
        expected.runtimeMinutes = 170;
        expected.genres = QStringList{"Crime", "5"};
        expected.tagline = "T";
        expected.certification = "R";
        expected.director = "Mann";
        expected.cast = QStringList{"Pacino"};
        expected.trailerYoutubeKey = "a b+c";
        QCOMPARE(artwork, expected);
        // The key is stored as it came and encoded only for the link: the blank becomes %20 and
        // the plus becomes %2B.
        QCOMPARE(artwork.trailerUrl(), QStringLiteral("https://www.youtube.com/watch?v=a%20b%2Bc"));
    }

    void enrichment_data()
    {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<bool>("artwork");
        QTest::addColumn<bool>("enrichment");
        QTest::newRow("empty") << QByteArray("{}") << false << false;
        QTest::newRow("poster") << QByteArray(R"({"posterUrl": "p"})") << true << true;
        // An empty address counts like a missing one, so a caller can rely on hasArtwork() without
        // testing the strings itself.
        QTest::newRow("empty poster") << QByteArray(R"({"posterUrl": "", "backdropUrl": ""})") << false << false;
        QTest::newRow("blank overview") << QByteArray(R"({"overview": " ", "tagline": ""})") << false << false;
        QTest::newRow("overview") << QByteArray(R"({"overview": "o"})") << false << true;
        // For the rating, presence decides and not the value: 0 counts, whereas a blank text or a
        // list of empty entries does not.
        QTest::newRow("rating 0") << QByteArray(R"({"rating": 0})") << false << true;
        QTest::newRow("empty lists") << QByteArray(R"({"genres": [], "cast": [""]})") << false << false;
        QTest::newRow("one genre") << QByteArray(R"({"genres": ["Drama"]})") << false << true;
        QTest::newRow("director") << QByteArray(R"({"director": "D"})") << false << true;
        QTest::newRow("empty trailer key") << QByteArray(R"({"trailerYoutubeKey": ""})") << false << false;
        QTest::newRow("trailer key") << QByteArray(R"({"trailerYoutubeKey": "k"})") << false << true;
        QTest::newRow("year") << QByteArray(R"({"year": 2000})") << false << true;
        // Neither the id nor the title counts as enrichment, although both are read from the
        // record.
        QTest::newRow("id and title alone") << QByteArray(R"({"tmdbId": 1, "title": "T"})") << false << false;
    }
    void enrichment()
    {
        QFETCH(QByteArray, data);
        QFETCH(bool, artwork);
        QFETCH(bool, enrichment);
        // Goes straight to fromJson(), so these rows depend on neither a service nor a request.
        const TmdbArtwork record = TmdbArtwork::fromJson(jsonObject(data));
        QCOMPARE(record.hasArtwork(), artwork);
        QCOMPARE(record.hasEnrichment(), enrichment);
    }

    void failedRequestsAreRememberedAsEmpty_data() { addUnansweredRows(); }
    void failedRequestsAreRememberedAsEmpty()
    {
        QFETCH(Unanswered, unanswered);
        CloudFixture fixture;
        fixture.cloud.on("GET", artworkPath, unansweredResponse(unanswered));
        TmdbArtworkService service(fixture.client);
        QCOMPARE(await(service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt)), TmdbArtwork{});
        // The number is read here and not fixed at 1, so the test holds however many tries a row
        // causes. What matters is that the second look-up adds none.
        const int sent = fixture.cloud.count("GET", artworkPath);
        // From now on the cloud would answer with a title, so an empty second result can only come
        // from the remembered failure.
        fixture.cloud.on("GET", artworkPath, artworkAnswer({{"title", "Heat"}}));
        QCOMPARE(await(service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt)), TmdbArtwork{});
        QCOMPARE(fixture.cloud.count("GET", artworkPath), sent);
    }

    // Unlike a failed request, an answer with a wrong type is an error for the caller. Both
    // callers wait on the same request and both must get the exception. The key is free again
    // afterwards, so the next look-up sends request number 2 and succeeds.
    void aWronglyTypedFieldFailsEveryWaiterAndIsNotRemembered()
    {
        CloudFixture fixture;
        fixture.cloud.hold("GET", artworkPath);
        TmdbArtworkService service(fixture.client);
        auto first = service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt);
        auto second = service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt);
        QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
        // A number is refused as the title, although a number inside the genres list is turned
        // into text.
        fixture.cloud.answerHeld(0, artworkAnswer({{"title", 5}}));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, await(std::move(first)));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, await(std::move(second)));

        fixture.cloud.on("GET", artworkPath, artworkAnswer({{"title", "Heat"}}));
        QCOMPARE(await(service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt)).title, "Heat");
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 2);
    }

    void aDisabledFeatureStopsAllLookupsForTheRun()
    {
        CloudFixture fixture;
        fixture.cloud.on("GET", artworkPath, FakeResponse::json(QJsonObject{{"enabled", false}}));
        TmdbArtworkService service(fixture.client);
        QCOMPARE(await(service.resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt)), TmdbArtwork{});
        QVERIFY(service.isDisabled());
        // A language change empties the tables, but it must not lift the stop along with them.
        service.syncAppLocale(QLocale(QLocale::Arabic));
        QCOMPARE(await(service.resolve("Dark", std::nullopt, TmdbContentType::series, std::nullopt)), TmdbArtwork{});
        // The stop was set by an artwork answer and still covers episodes. These coordinates are
        // valid, so nothing else would hold the request back.
        QCOMPARE(await(service.resolveTvEpisode(1, 1, 70523)), TmdbTvEpisode{});
        QCOMPARE(fixture.cloud.requests().size(), 1);
    }

    void aLanguageChangeEmptiesTheTables()
    {
        CloudFixture fixture;
        // The answer repeats the language it was asked in, so the title shows which request a
        // result came from.
        fixture.cloud.on("GET", artworkPath, [](const RecordedRequest& request) {
            return artworkAnswer({{"title", request.query.queryItemValue("language")}});
        });
        TmdbArtworkService service(fixture.client);
        QCOMPARE(await(service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt)).title, "en");
        service.syncAppLocale(QLocale(QLocale::English, QLocale::UnitedKingdom)); // still "en": tables kept
        QCOMPARE(await(service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt)).title, "en");
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 1);

        service.syncAppLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
        QCOMPARE(service.language(), QStringLiteral("ar"));
        QCOMPARE(await(service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt)).title, "ar");
        service.syncAppLocale(std::nullopt); // following the system counts as English
        QCOMPARE(await(service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt)).title, "en");
        // Three requests: English, Arabic and English again. The first English result is gone
        // after the change, because the tables are emptied and not kept per language.
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 3);
    }

    // The language changes while the English request is still open. The Arabic look-up must send
    // its own request and not join the open one, and the two are then answered in reverse order.
    // The late English answer goes to its own caller but must not enter the table now in use, so
    // the last look-up still finds "ar" without a third request.
    void aLateAnswerKeepsToItsOwnLanguage()
    {
        CloudFixture fixture;
        fixture.cloud.hold("GET", artworkPath);
        TmdbArtworkService service(fixture.client);
        auto english = service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt);
        QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
        service.syncAppLocale(QLocale(QLocale::Arabic));
        auto arabic = service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt);
        QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 2; }));
        fixture.cloud.answerHeld(1, artworkAnswer({{"title", "ar"}}));
        QCOMPARE(await(std::move(arabic)).title, "ar");
        fixture.cloud.answerHeld(0, artworkAnswer({{"title", "en"}}));
        QCOMPARE(await(std::move(english)).title, "en");
        QCOMPARE(await(service.resolve("Heat", 949, TmdbContentType::movie, std::nullopt)).title, "ar");
        QCOMPARE(fixture.cloud.count("GET", artworkPath), 2);
    }

    void episodeLookups_data()
    {
        QTest::addColumn<qint64>("episode");
        QTest::addColumn<qint64>("season");
        QTest::addColumn<qint64>("seriesId");
        QTest::addColumn<bool>("asks");
        // The lower limits differ: a season may be 0, while the episode and the series id must be
        // at least 1.
        QTest::newRow("season 0 is asked") << qint64(1) << qint64(0) << qint64(70523) << true;
        QTest::newRow("episode 0") << qint64(0) << qint64(1) << qint64(70523) << false;
        QTest::newRow("negative season") << qint64(1) << qint64(-1) << qint64(70523) << false;
        QTest::newRow("no series id") << qint64(1) << qint64(1) << qint64(0) << false;
    }
    void episodeLookups()
    {
        QFETCH(qint64, episode);
        QFETCH(qint64, season);
        QFETCH(qint64, seriesId);
        QFETCH(bool, asks);
        CloudFixture fixture;
        // This answer has no "enabled" entry, and the episode must be read all the same.
        fixture.cloud.on("GET", episodePath,
            FakeResponse::json(QJsonObject{{"data", QJsonObject{{"name", "Secrets"}, {"stillUrl", "s.jpg"}}}}));
        TmdbArtworkService service(fixture.client);
        const TmdbTvEpisode found = await(service.resolveTvEpisode(episode, season, seriesId));
        QCOMPARE(found.name.has_value(), asks);
        if (asks) {
            // Only the season 0 row gets here, so its values can be written out. A further row
            // that asks would need its own expected query.
            QCOMPARE(fixture.queryOf("GET", episodePath),
                (QStringList{"seriesTmdbId=70523", "season=0", "episode=1", "language=en"}));
            QVERIFY(found.hasEnrichment());
            // The same coordinates again must be served from memory, which keeps the count below
            // at 1.
            await(service.resolveTvEpisode(episode, season, seriesId));
        }
        QCOMPARE(fixture.cloud.count("GET", episodePath), asks ? 1 : 0);
    }

    void episodeAnswersWithAWrongTypeFail()
    {
        CloudFixture fixture;
        fixture.cloud.on("GET", episodePath, FakeResponse::json(QJsonObject{{"data", QJsonObject{{"overview", 3}}}}));
        TmdbArtworkService service(fixture.client);
        // The coordinates are valid, so the request is sent and the exception comes from reading
        // the answer.
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, await(service.resolveTvEpisode(2, 1, 5)));
    }

    void seriesTmdbId()
    {
        CloudFixture fixture;
        // Titles other than "Dark" get the id 0, which the last check expects to come back as no
        // id.
        fixture.cloud.on("GET", artworkPath, [](const RecordedRequest& request) {
            return artworkAnswer({{"tmdbId", request.query.queryItemValue("title") == "Dark" ? 70523 : 0}});
        });
        TmdbArtworkService service(fixture.client);
        // An id the caller already has is handed back without a request. The 0 passed for "Dark"
        // below counts as none and leads to a search by title.
        QCOMPARE(await(service.resolveSeriesTmdbId("Anything", 42, std::nullopt)), 42);
        QCOMPARE(fixture.cloud.requests().size(), 0);
        QCOMPARE(await(service.resolveSeriesTmdbId("Dark", 0, 2017)), 70523);
        QCOMPARE(fixture.queryOf("GET", artworkPath),
            (QStringList{"type=series", "title=Dark", "year=2017", "language=en"}));
        QCOMPARE(await(service.resolveSeriesTmdbId("Unknown", std::nullopt, std::nullopt)), std::nullopt);
    }

    // The service is destroyed while its request is open. The pending task must therefore finish
    // on what it holds itself and not reach back into the service or its tables. The client
    // belongs to the fixture and outlives both.
    void aServiceGoneWhileAskingLeavesNothingBehind()
    {
        CloudFixture fixture;
        fixture.cloud.hold("GET", artworkPath);
        auto service = std::make_unique<TmdbArtworkService>(fixture.client);
        auto pending = service->resolve("Heat", std::nullopt, TmdbContentType::movie, std::nullopt);
        QVERIFY(waitUntil([&] { return fixture.cloud.heldCount() == 1; }));
        service.reset();
        fixture.cloud.answerHeld(0, artworkAnswer({{"title", "Heat"}}));
        QCOMPARE(await(std::move(pending)).title, "Heat");
    }
};

QTEST_GUILESS_MAIN(TmdbArtworkServiceTest)
#include "tst_tmdb_artwork_service.moc"

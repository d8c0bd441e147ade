/*
 * Checks the conversions between playlist JSON and C++ values in both directions, with no network
 * or window involved. Replies pass through the parse helper into a record's fromJson, and the
 * tests compare fields or expect a PlaylistReplyFormatError. Requests go the other way: a filled
 * struct is turned into JSON and compared as a whole object, so a surplus key fails as surely as a
 * missing one. Table-driven tests pair a slot with one of the same name ending in _data, which Qt
 * Test runs first to supply the rows. The tests share no state, so their order does not matter.
 */
#include "features/playlists/data/create_playlist_request.h"
#include "features/playlists/data/playlist.h"
#include "features/playlists/data/playlist_catalog_probe_result.h"
#include "features/playlists/data/playlist_catalog_refresh_result.h"
#include "features/playlists/data/playlist_connection_test_result.h"
#include "features/playlists/data/playlist_reply_format_error.h"
#include "features/playlists/data/test_playlist_connection_request.h"
#include "features/playlists/data/update_playlist_request.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Keeps a top-level array as an array, so a reply of the wrong shape can be handed to fromJson.
// Text that does not parse gives an empty array and no error, so a row that expects a failure
// needs well-formed JSON to fail for the reason in its name.
QJsonValue parse(const QByteArray& json)
{
    const auto document = QJsonDocument::fromJson(json);
    return document.isObject() ? QJsonValue(document.object()) : QJsonValue(document.array());
}

// For the expected bodies. QJsonObject equality ignores key order and spacing, so the literals can
// be laid out freely. Text that does not parse becomes an empty object.
QJsonObject object(const QByteArray& json)
{
    return QJsonDocument::fromJson(json).object();
}

} // namespace

// Reading the cloud's playlist records and writing the request bodies.
class TestPlaylistRecords : public QObject {
    Q_OBJECT

private slots:
    // A missing key is not an error here, except for the id: each field checked falls back to a
    // usable value, and the optional ones stay unset.
    void playlistWithOnlyAnIdTakesTheDefaults()
    {
        const auto playlist = Playlist::fromJson(parse(R"({"id": "p1"})"));
        QCOMPARE(playlist.id, QStringLiteral("p1"));
        QCOMPARE(playlist.name, QStringLiteral("Playlist"));
        QCOMPARE(playlist.sourceType, PlaylistSourceType::Xtream);
        // QString's equality treats null and empty as the same, so this accepts either.
        QCOMPARE(playlist.serverUrl, QString());
        QVERIFY(!playlist.hasUsername && !playlist.hasPassword && !playlist.isActive);
        QVERIFY(!playlist.epgUrl && !playlist.fetchUserAgent && !playlist.fetchReferer);
    }

    // The null updatedAt is part of the check: it must be accepted without an exception, although
    // no assertion reads either timestamp.
    void playlistReadsEveryField()
    {
        const auto playlist = Playlist::fromJson(parse(R"({"id": "p2", "name": "Home", "sourceType": "m3u",
            "serverUrl": "h/list.m3u", "hasUsername": true, "hasPassword": true, "epgUrl": "h/epg.xml",
            "fetchUserAgent": "UA", "fetchReferer": "r/", "isActive": true, "createdAt": "2024-01-01T00:00:00Z",
            "updatedAt": null})"));
        QCOMPARE(playlist.name, QStringLiteral("Home"));
        QCOMPARE(playlist.sourceType, PlaylistSourceType::M3u);
        QCOMPARE(playlist.serverUrl, QStringLiteral("h/list.m3u"));
        QVERIFY(playlist.hasUsername && playlist.hasPassword && playlist.isActive);
        // The expected side is spelled as a std::optional because QCOMPARE wants both arguments to
        // have the same type. It also makes an unset value fail the comparison.
        QCOMPARE(playlist.epgUrl, std::optional<QString>(QStringLiteral("h/epg.xml")));
        QCOMPARE(playlist.fetchUserAgent, std::optional<QString>(QStringLiteral("UA")));
        QCOMPARE(playlist.fetchReferer, std::optional<QString>(QStringLiteral("r/")));
    }

    void sourceTypeFromWire_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<PlaylistSourceType>("expected");
        QTest::newRow("xtream") << QByteArray(R"("xtream")") << PlaylistSourceType::Xtream;
        QTest::newRow("m3u") << QByteArray(R"("m3u")") << PlaylistSourceType::M3u;
        QTest::newRow("xmltv") << QByteArray(R"("xmltv")") << PlaylistSourceType::Xmltv;
        // Matching is case-sensitive. A string that is not recognised falls back to Xtream just as
        // null does, whereas a value that is not a string is rejected, as the "numeric source
        // type" row below shows.
        QTest::newRow("upper case") << QByteArray(R"("M3U")") << PlaylistSourceType::Xtream;
        QTest::newRow("unknown") << QByteArray(R"("stalker")") << PlaylistSourceType::Xtream;
        QTest::newRow("null") << QByteArray("null") << PlaylistSourceType::Xtream;
    }
    void sourceTypeFromWire()
    {
        QFETCH(QByteArray, value);
        QFETCH(PlaylistSourceType, expected);
        // The value is spliced in as raw JSON, which is why the rows carry their own quotes: "m3u"
        // with quotes gives {"id": "p", "sourceType": "m3u"}, while the bare null row gives a real
        // JSON null.
        QCOMPARE(Playlist::fromJson(parse(R"({"id": "p", "sourceType": )" + value + "}")).sourceType, expected);
    }

    // Wrong types are refused, not converted: "true" is no boolean and 5 is no name. The id is
    // stricter than the source type, since a missing or null id fails too.
    void wronglyTypedPlaylistFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("no id") << QByteArray(R"({"name": "A"})");
        QTest::newRow("null id") << QByteArray(R"({"id": null})");
        QTest::newRow("numeric id") << QByteArray(R"({"id": 7})");
        QTest::newRow("numeric name") << QByteArray(R"({"id": "p", "name": 5})");
        QTest::newRow("text active flag") << QByteArray(R"({"id": "p", "isActive": "true"})");
        QTest::newRow("numeric source type") << QByteArray(R"({"id": "p", "sourceType": 1})");
        QTest::newRow("boolean guide") << QByteArray(R"({"id": "p", "epgUrl": false})");
        QTest::newRow("object referer") << QByteArray(R"({"id": "p", "fetchReferer": {}})");
        QTest::newRow("text credential flag") << QByteArray(R"({"id": "p", "hasPassword": "yes"})");
        // Takes the array branch of parse, so fromJson receives a value that is not an object at
        // all.
        QTest::newRow("not an object") << QByteArray(R"(["p"])");
    }
    void wronglyTypedPlaylistFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(PlaylistReplyFormatError, Playlist::fromJson(parse(json)));
    }

    // Operator == looks at the id alone, so two versions of one playlist count as equal. Code that
    // must notice an edit has to call hasSameFields instead.
    void playlistsAreEqualByIdButCompareEveryFieldOnRequest()
    {
        const auto first = Playlist::fromJson(parse(R"({"id": "p1", "name": "A"})"));
        const auto renamed = Playlist::fromJson(parse(R"({"id": "p1", "name": "B"})"));
        QCOMPARE(first, renamed);
        QVERIFY(!first.hasSameFields(renamed));
        QVERIFY(first.hasSameFields(first));
        // The copy differs in one flag only, which proves that isActive takes part in the field
        // comparison.
        auto activated = first;
        activated.isActive = true;
        QVERIFY(!first.hasSameFields(activated));
    }

    // An optional left unset produces no key, while the activate flag is written even when false.
    void createBody_data()
    {
        QTest::addColumn<CreatePlaylistRequest>("request");
        QTest::addColumn<QByteArray>("expected");
        CreatePlaylistRequest base;
        base.name = QStringLiteral("Home");
        base.serverUrl = QStringLiteral("panel");
        QTest::newRow("minimal") << base << QByteArray(R"({"name": "Home", "sourceType": "xtream", "serverUrl": "panel",
                                    "activate": false})");
        auto withCredentials = base;
        // Assigning a null QString still sets the optional. That differs from leaving it unset as
        // in base, so the body gets "username": "" and not a missing key.
        withCredentials.username = QString();
        withCredentials.password = QStringLiteral(" secret ");
        withCredentials.activate = true;
        QTest::newRow("empty user name is written, password unchanged")
            << withCredentials
            << QByteArray(R"({"name": "Home", "sourceType": "xtream", "serverUrl": "panel", "username": "",
                "password": " secret ", "activate": true})");
        auto headers = base;
        headers.sourceType = PlaylistSourceType::Xmltv;
        // The three values follow different rules: the guide address keeps its spaces, the user
        // agent loses the outer ones but keeps the inner one ("  UA 1 " becomes "UA 1"), and the
        // referer is empty once trimmed, so its key is dropped.
        headers.epgUrl = QStringLiteral("  g  ");
        headers.fetchUserAgent = QStringLiteral("  UA 1 ");
        headers.fetchReferer = QStringLiteral("   ");
        QTest::newRow("guide untrimmed, headers trimmed, blank referer left out")
            << headers << QByteArray(R"({"name": "Home", "sourceType": "xmltv", "serverUrl": "panel",
                "epgUrl": "  g  ", "fetchUserAgent": "UA 1", "activate": false})");
        auto emptyGuide = base;
        // Unlike the user name above, an optional guide that is set but empty is dropped.
        emptyGuide.epgUrl = QString();
        QTest::newRow("empty guide left out")
            << emptyGuide
            << QByteArray(R"({"name": "Home", "sourceType": "xtream", "serverUrl": "panel", "activate": false})");
    }
    void createBody()
    {
        QFETCH(CreatePlaylistRequest, request);
        QFETCH(QByteArray, expected);
        QCOMPARE(request.toJson(), object(expected));
    }

    // Unset values are treated in two ways here: credentials are left out of the body, while the
    // guide address and both headers are written as explicit nulls. Swapping one form for the
    // other would change what is sent.
    void updateBody_data()
    {
        QTest::addColumn<UpdatePlaylistRequest>("request");
        QTest::addColumn<QByteArray>("expected");
        UpdatePlaylistRequest base;
        base.name = QStringLiteral("Home");
        base.sourceType = PlaylistSourceType::M3u;
        base.serverUrl = QStringLiteral("u");
        QTest::newRow("no credentials, headers null")
            << base << QByteArray(R"({"name": "Home", "sourceType": "m3u", "serverUrl": "u", "epgUrl": null,
                "fetchUserAgent": null, "fetchReferer": null})");
        // Once set, a value is written as it stands, with no trimming: " UA " keeps its spaces and
        // an empty string stays "" instead of turning into null. The create body trims or drops
        // the same kind of input.
        auto given = base;
        given.username = QString();
        given.password = QStringLiteral("pw");
        given.epgUrl = QString();
        given.fetchUserAgent = QStringLiteral(" UA ");
        given.fetchReferer = QStringLiteral("");
        QTest::newRow("everything given is written unchanged")
            << given
            << QByteArray(R"({"name": "Home", "sourceType": "m3u", "serverUrl": "u", "username": "", "password": "pw",
                "epgUrl": "", "fetchUserAgent": " UA ", "fetchReferer": ""})");
    }
    void updateBody()
    {
        QFETCH(UpdatePlaylistRequest, request);
        QFETCH(QByteArray, expected);
        QCOMPARE(request.toJson(), object(expected));
    }

    void connectionTestBody_data()
    {
        QTest::addColumn<TestPlaylistConnectionRequest>("request");
        QTest::addColumn<QByteArray>("expected");
        TestPlaylistConnectionRequest base;
        base.serverUrl = QStringLiteral("s");
        // All three are set yet none reaches the body. Empty credentials are dropped here although
        // the create body writes an empty user name, and the guide of two spaces counts as blank.
        auto empty = base;
        empty.username = QString();
        empty.password = QString();
        empty.epgUrl = QStringLiteral("  ");
        QTest::newRow("empty and blank values left out")
            << empty << QByteArray(R"({"sourceType": "xtream", "serverUrl": "s"})");
        // Spaces in a user name survive, so " u " is sent as typed, while the guide address and
        // both header values are trimmed.
        auto given = base;
        given.username = QStringLiteral(" u ");
        given.password = QStringLiteral("p");
        given.epgUrl = QStringLiteral(" g ");
        given.fetchUserAgent = QStringLiteral(" UA");
        given.fetchReferer = QStringLiteral("R ");
        QTest::newRow("credentials unchanged, addresses trimmed")
            << given << QByteArray(R"({"sourceType": "xtream", "serverUrl": "s", "username": " u ", "password": "p",
                "epgUrl": "g", "fetchUserAgent": "UA", "fetchReferer": "R"})");
    }
    void connectionTestBody()
    {
        QFETCH(TestPlaylistConnectionRequest, request);
        QFETCH(QByteArray, expected);
        QCOMPARE(request.toJson(), object(expected));
    }

    void connectionTestResult()
    {
        // An empty object is a valid reply and equals a default-constructed result.
        QCOMPARE(PlaylistConnectionTestResult::fromJson(parse("{}")), PlaylistConnectionTestResult{});
        // The extra parentheses keep the preprocessor from splitting the braced initialiser at its
        // comma into two macro arguments.
        QCOMPARE(PlaylistConnectionTestResult::fromJson(parse(R"({"ok": true, "message": "Xtream login succeeded."})")),
            (PlaylistConnectionTestResult{.ok = true, .message = QStringLiteral("Xtream login succeeded.")}));
        // The number 1 is not accepted as true.
        QVERIFY_THROWS_EXCEPTION(
            PlaylistReplyFormatError, PlaylistConnectionTestResult::fromJson(parse(R"({"ok": 1})")));
        QVERIFY_THROWS_EXCEPTION(
            PlaylistReplyFormatError, PlaylistConnectionTestResult::fromJson(parse(R"({"message": ["x"]})")));
    }

    // Counts arrive as JSON numbers and may have a fraction. Dropping it gives 12 for 12.7 and -3
    // for -3.9, where rounding down would give -4. The null appContentIndexed must pass without an
    // exception.
    void probeResultCutsFractionsTowardZero()
    {
        const auto result = PlaylistCatalogProbeResult::fromJson(
            parse(R"({"ok": true, "liveItemCount": 12.7, "vodItemCount": -3.9, "appContentIndexed": null})"));
        QVERIFY(result.ok);
        QCOMPARE(result.liveItemCount, std::optional<qint64>(12));
        QCOMPARE(result.vodItemCount, std::optional<qint64>(-3));
        // A count missing from the reply stays unset, so it can be told apart from a reported
        // zero.
        QVERIFY(!result.seriesItemCount && !result.liveCategoryCount && !result.vodCategoryCount
            && !result.seriesCategoryCount);
    }

    void wronglyTypedProbeFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("text count") << QByteArray(R"({"liveCategoryCount": "3"})");
        QTest::newRow("text indexed flag") << QByteArray(R"({"appContentIndexed": "yes"})");
        QTest::newRow("numeric message") << QByteArray(R"({"message": 1})");
        // 1e300 is a valid JSON number but far beyond qint64, whose limit is about 9.2e18.
        // Converting such a double is undefined behaviour in C++, so it has to be refused before
        // the cast.
        QTest::newRow("count out of range") << QByteArray(R"({"vodItemCount": 1e300})");
    }
    void wronglyTypedProbeFails()
    {
        QFETCH(QByteArray, json);
        QVERIFY_THROWS_EXCEPTION(PlaylistReplyFormatError, PlaylistCatalogProbeResult::fromJson(parse(json)));
    }

    // The live, movie and series groups must each be present as objects, unlike the optional
    // playlist fields. Inside a group the counts may be missing or null, as the "full" row shows
    // with "removed": null, but text is refused.
    void refreshResult_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("converts");
        QTest::newRow("empty groups") << QByteArray(R"({"ok": true, "live": {}, "movie": {}, "series": {}})") << true;
        QTest::newRow("full") << QByteArray(R"({"ok": true, "sourceId": "s", "skippedProviderFetch": false,
            "live": {"added": 1, "updated": 2, "removed": null}, "movie": {"added": 0}, "series": {}})")
                              << true;
        QTest::newRow("no groups") << QByteArray(R"({"ok": true})") << false;
        QTest::newRow("null group") << QByteArray(R"({"live": {}, "movie": null, "series": {}})") << false;
        QTest::newRow("list group") << QByteArray(R"({"live": {}, "movie": {}, "series": []})") << false;
        QTest::newRow("text count") << QByteArray(R"({"live": {"added": "1"}, "movie": {}, "series": {}})") << false;
        QTest::newRow("numeric source") << QByteArray(R"({"sourceId": 4, "live": {}, "movie": {}, "series": {}})")
                                        << false;
        QTest::newRow("text ok") << QByteArray(R"({"ok": "true", "live": {}, "movie": {}, "series": {}})") << false;
    }
    void refreshResult()
    {
        QFETCH(QByteArray, json);
        QFETCH(bool, converts);
        if (converts) {
            // There is no assertion because the row passes by not throwing. The converted values
            // are not compared here.
            PlaylistCatalogRefreshResult::fromJson(parse(json));
        } else {
            QVERIFY_THROWS_EXCEPTION(PlaylistReplyFormatError, PlaylistCatalogRefreshResult::fromJson(parse(json)));
        }
    }

    // The number is distinctive, so finding it in the message could only mean that the value had
    // been copied there. The field name is looked for with its quotes, which makes them part of
    // the expected wording.
    void formatErrorNamesTheFieldButNotItsValue()
    {
        try {
            Playlist::fromJson(parse(R"({"id": "p", "name": 123456789})"));
            // Reached only if the conversion succeeds. Without it, a fromJson that accepted the
            // number would let the test pass with nothing checked.
            QFAIL("expected a format error");
        } catch (const PlaylistReplyFormatError& error) {
            const QString text = QString::fromUtf8(error.what());
            QVERIFY2(text.contains(QLatin1String("\"name\"")), qPrintable(text));
            QVERIFY(!text.contains(QLatin1String("123456789")));
        }
    }
};

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPlaylistRecords)
#include "tst_playlist_records.moc"

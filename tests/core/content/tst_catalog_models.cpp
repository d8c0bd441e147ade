/*
 * Checks how catalogue records are decoded from loosely shaped JSON: which key wins, what is
 * converted, what becomes null and what raises JsonTypeError. A decoding row gives an input and
 * the members it expects; verifyDecodes() runs the record's fromJson(), turns the result back into
 * JSON through the matching allFields() overload and compares the members the row names. Rows that
 * must fail go through verifyFails(), and the equality rows decode two inputs and compare both the
 * records and their hashes. The rows share no state, so each can run alone.
 */
#include "core/content/categories_bundle.h"
#include "core/content/category.h"
#include "core/content/channel.h"
#include "core/content/movie.h"
#include "core/content/series.h"
#include "core/utils/json_parsing.h"
#include "core/utils/json_type_error.h"
#include "support/json_rows.h"

#include <QTest>

using tavrin::test::jsonObject;

namespace {

// Every field of a record as JSON, the ones outside its JSON form included, so
// one table row can state what any field decodes to.
QJsonObject allFields(const Channel& channel)
{
    // The channel's own JSON form already holds every field the rows ask about, so nothing is
    // added.
    return channel.toJson();
}

// Only the fields that the JSON forms of movies and series leave out.
void addTitleMetadata(QJsonObject& fields, const TitleMetadata& title)
{
    // Absent values are written as null rather than left out, because rows state them as null and
    // a member that is missing altogether would compare as undefined.
    fields.insert("description", jsonOrNull(title.description));
    fields.insert("cast", jsonOrNull(title.cast));
    fields.insert("genres", jsonOrNull(title.genres));
    fields.insert("director", jsonOrNull(title.director));
    fields.insert("trailer", jsonOrNull(title.trailer));
    fields.insert("contentRating", jsonOrNull(title.contentRating));
    fields.insert("tagline", jsonOrNull(title.tagline));
    fields.insert("tmdbId", jsonOrNull(title.tmdbId));
}

QJsonObject allFields(const Movie& movie)
{
    QJsonObject fields = movie.toJson();
    // Has to follow toJson(), since it adds to that object. The movie is passed as its
    // TitleMetadata, the same part that series use.
    addTitleMetadata(fields, movie);
    return fields;
}

QJsonObject allFields(const Episode& episode)
{
    QJsonObject fields = episode.toJson();
    fields.insert("coverImage", jsonOrNull(episode.coverImage));
    fields.insert("seriesId", jsonOrNull(episode.seriesId));
    fields.insert("seriesName", jsonOrNull(episode.seriesName));
    fields.insert("seriesPoster", jsonOrNull(episode.seriesPoster));
    fields.insert("durationSeconds", jsonOrNull(episode.durationSeconds));
    return fields;
}

QJsonObject allFields(const Season& season)
{
    QJsonObject fields = season.toJson();
    // Added for a season decoded on its own. Seasons nested in a series keep their plain JSON
    // form, so rows for series state them without a name.
    fields.insert("name", jsonOrNull(season.name));
    return fields;
}

QJsonObject allFields(const Series& series)
{
    // Nested seasons come from toJson() unchanged and are compared as whole values, so a series
    // row has to spell out each of their members and those of their episodes.
    QJsonObject fields = series.toJson();
    fields.insert("backdropImage", jsonOrNull(series.backdropImage));
    addTitleMetadata(fields, series);
    return fields;
}

QJsonObject allFields(const Category& category)
{
    QJsonObject fields = category.toJson();
    fields.insert("itemCount", jsonOrNull(category.itemCount));
    return fields;
}

// Decodes `json` and checks each member of `expected` against the record's field of that name.
template <typename Record> void verifyDecodes(const QByteArray& json, const QByteArray& expected)
{
    // The type of the decoded record selects the allFields() overload, so a new record type needs
    // one before it can be used here.
    const QJsonObject fields = allFields(Record::fromJson(jsonObject(json)));
    const QJsonObject wanted = jsonObject(expected);
    // Walks the expected members only. A row may therefore leave out top-level fields it does not
    // care about, while lists and objects inside a member must match completely.
    for (auto it = wanted.begin(); it != wanted.end(); ++it) {
        if (fields.value(it.key()) != it.value()) {
            // Leaves this function, not the calling test, which is why the tests call it as their
            // last step. A member the record lacks is reported as undefined, to tell it from null.
            QFAIL(qPrintable(QStringLiteral("%1: got %2, expected %3")
                                 .arg(it.key(), jsonTextForm(fields.value(it.key())).value_or("undefined"),
                                     jsonTextForm(it.value()).value_or("undefined"))));
        }
    }
}

template <typename Record> void verifyFails(const QByteArray& json)
{
    // Passes only when JsonTypeError is thrown. A record that decodes quietly to defaults fails
    // the row, as does an exception of an unrelated type.
    QVERIFY_THROWS_EXCEPTION(JsonTypeError, Record::fromJson(jsonObject(json)));
}

// The column names must match the names in QFETCH, and every row has to supply the input before
// the expectation.
void addDecodeColumns()
{
    QTest::addColumn<QByteArray>("json");
    QTest::addColumn<QByteArray>("expected");
}

} // namespace

class CatalogModelsTest : public QObject {
    Q_OBJECT

private slots:
    void channel_data()
    {
        addDecodeColumns();
        // An empty object is valid input: id, name and url become empty text, the optional fields
        // null, and the quality SD.
        QTest::newRow("empty record") << QByteArray(
            "{}") << QByteArray(R"({"id": "", "name": "", "logo": null, "number": null, "groupId": null, "url": "",
                              "quality": "SD", "isHD": false, "epgId": null, "urls": null})");
        QTest::newRow("primary keys")
            << QByteArray(R"({"id": "c1", "name": "News", "logo": "l.png", "num": 7, "url": "stream/1.ts",
                              "epg_id": "news.uk", "urls": ["stream/a", "stream/b"]})")
            << QByteArray(R"({"id": "c1", "name": "News", "logo": "l.png", "number": 7, "url": "stream/1.ts",
                              "epgId": "news.uk", "urls": ["stream/a", "stream/b"]})");
        // A numeric id is turned into text, 12 into "12", and a fractional channel number loses
        // its fraction, 3.9 becoming 3.
        QTest::newRow("alternative keys, numeric id as text")
            << QByteArray(R"({"stream_id": 12, "title": "Sport", "stream_icon": "s.png", "number": 3.9,
                              "stream_url": "stream/2.ts"})")
            << QByteArray(R"({"id": "12", "name": "Sport", "logo": "s.png", "number": 3, "url": "stream/2.ts"})");
        // A key holding null counts as absent, so the next spelling gets its turn.
        QTest::newRow("null falls through to the next key")
            << QByteArray(R"({"id": null, "stream_id": "9", "name": null, "title": "T"})")
            << QByteArray(R"({"id": "9", "name": "T"})");
        // Channel numbers are read from JSON numbers only. Text is passed over without an error,
        // so the following row can still find a number under the second key.
        QTest::newRow("number given as text is not read")
            << QByteArray(R"({"num": "7"})") << QByteArray(R"({"number": null})");
        QTest::newRow("number text falls through to number")
            << QByteArray(R"({"num": "7", "number": 8})") << QByteArray(R"({"number": 8})");
        QTest::newRow("group title wins over category id")
            << QByteArray(R"({"group": {"title": "Kids"}, "category_id": "5"})")
            << QByteArray(R"({"groupId": "Kids"})");
        // An object without a title is as good as no group, whereas a group that is not an object
        // fails the whole record.
        QTest::newRow("group without title falls back to category id")
            << QByteArray(R"({"group": {}, "category_id": "5"})") << QByteArray(R"({"groupId": "5"})");
        QTest::newRow("FHD") << QByteArray(R"({"quality": "FHD"})")
                             << QByteArray(R"({"quality": "FHD", "isHD": true})");
        QTest::newRow("HD") << QByteArray(R"({"quality": "HD"})") << QByteArray(R"({"quality": "HD", "isHD": true})");
        // The HD flag follows from the labels HD and FHD only. A 4K channel gets it just when
        // `is_hd` is true, as the next row shows.
        QTest::newRow("4K is not flagged HD")
            << QByteArray(R"({"quality": "4K"})") << QByteArray(R"({"quality": "4K", "isHD": false})");
        QTest::newRow("4K with is_hd") << QByteArray(R"({"quality": "4K", "is_hd": true})")
                                       << QByteArray(R"({"quality": "4K", "isHD": true})");
        QTest::newRow("Auto") << QByteArray(R"({"quality": "Auto"})") << QByteArray(R"({"quality": "Auto"})");
        // Channel labels are matched exactly, so "hd" is unknown and falls back to SD. Movies, in
        // contrast, accept quality text in either case.
        QTest::newRow("labels are case-sensitive")
            << QByteArray(R"({"quality": "hd"})") << QByteArray(R"({"quality": "SD", "isHD": false})");
        // A quality of the wrong type gives SD even though `is_hd` is true. Only a record with no
        // quality at all takes HD from the flag, which is the next row.
        QTest::newRow("non-text quality")
            << QByteArray(R"({"quality": 1080, "is_hd": true})") << QByteArray(R"({"quality": "SD", "isHD": true})");
        QTest::newRow("no quality, is_hd")
            << QByteArray(R"({"is_hd": true})") << QByteArray(R"({"quality": "HD", "isHD": true})");
        // The number 1 does not count as true here, unlike `watched` in an episode.
        QTest::newRow("is_hd must be JSON true")
            << QByteArray(R"({"is_hd": 1})") << QByteArray(R"({"quality": "SD", "isHD": false})");
        // With no `epg_id` the archive flag is used, converted to text. The same number under
        // `epg_id` is a type error.
        QTest::newRow("archive flag as epg id")
            << QByteArray(R"({"tv_archive": 1})") << QByteArray(R"({"epgId": "1"})");
        QTest::newRow("epg id wins over archive flag")
            << QByteArray(R"({"epg_id": "e", "tv_archive": 1})") << QByteArray(R"({"epgId": "e"})");
    }
    void channel()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Channel>(json, expected);
    }

    void channelFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("numeric name") << QByteArray(R"({"name": 5})");
        // Falling through to the second key does not relax the type check: the null name is
        // skipped, and the title is then held to the same rule.
        QTest::newRow("numeric title after a null name") << QByteArray(R"({"name": null, "title": 5})");
        QTest::newRow("numeric logo") << QByteArray(R"({"logo": 1})");
        QTest::newRow("group not an object") << QByteArray(R"({"group": "News"})");
        QTest::newRow("numeric group title") << QByteArray(R"({"group": {"title": 3}})");
        // A channel takes its category id as text only, while a movie turns the number 4 into "4".
        QTest::newRow("numeric category id") << QByteArray(R"({"category_id": 5})");
        QTest::newRow("numeric url") << QByteArray(R"({"url": 5})");
        QTest::newRow("numeric epg id") << QByteArray(R"({"epg_id": 5})");
        QTest::newRow("urls not a list") << QByteArray(R"({"urls": "stream/a"})");
        // One wrong entry fails the whole list. Entries are not skipped here as they are in lists
        // of seasons or episodes.
        QTest::newRow("urls with a number") << QByteArray(R"({"urls": ["stream/a", 5]})");
    }
    void channelFails()
    {
        QFETCH(QByteArray, json);
        verifyFails<Channel>(json);
    }

    void movie_data()
    {
        addDecodeColumns();
        QTest::newRow("empty record") << QByteArray(
            "{}") << QByteArray(R"({"id": "", "name": "", "coverImage": null, "backdropImage": null, "rating": null,
                              "year": null, "duration": null, "categoryId": null, "categoryName": null,
                              "description": null, "streamUrl": "", "quality": "SD", "cast": null, "genres": null,
                              "director": null, "trailer": null, "contentRating": null, "tagline": null,
                              "tmdbId": null})");
        // Shows the conversions together: "7.5/10" gives 7.5, the date "1995-12-15" gives the year
        // 1995, category 4 becomes "4", "A, B" splits into two names, the content rating and
        // tagline are trimmed, and the id "949" becomes a number.
        QTest::newRow("primary keys")
            << QByteArray(R"({"id": "m1", "name": "Heat", "cover": "c.jpg", "backdrop_image": "b.jpg",
                              "rating": "7.5/10", "year": "1995-12-15", "duration": 6000, "category_id": 4,
                              "category": {"category_name": "Crime"}, "description": "Heist",
                              "movie_link": "stream/m.mkv", "cast": "A, B", "genres": ["Crime"],
                              "director": "Mann", "youtube_trailer": "abc", "content_rating": " R ",
                              "tagline": " Big ", "tmdb_id": "949"})")
            << QByteArray(R"({"id": "m1", "name": "Heat", "coverImage": "c.jpg", "backdropImage": "b.jpg",
                              "rating": 7.5, "year": 1995, "duration": 6000, "categoryId": "4",
                              "categoryName": "Crime", "description": "Heist", "streamUrl": "stream/m.mkv",
                              "cast": ["A", "B"], "genres": ["Crime"], "director": "Mann", "trailer": "abc",
                              "contentRating": "R", "tagline": "Big", "tmdbId": 949})");
        // A single genre given as text still becomes a list of one, and a cast that is already a
        // list is taken as it is.
        QTest::newRow("alternative keys")
            << QByteArray(R"({"movie_id": 77, "title": "T", "cover_big": "big.jpg", "vote_average": 6,
                              "releasedate": "2001", "plot": "P", "url": "stream/u", "actors": ["X"],
                              "genre": "Drama", "trailer_url": "trailer.page", "age_rating": "12", "tmdb": 5})")
            << QByteArray(R"({"id": "77", "name": "T", "coverImage": "big.jpg", "rating": 6, "year": 2001,
                              "description": "P", "streamUrl": "stream/u", "cast": ["X"], "genres": ["Drama"],
                              "trailer": "trailer.page", "contentRating": "12", "tmdbId": 5})");
        // Text with no number in it does not end the search, so the rating comes from the next
        // key, where "8.2" is read as 8.2.
        QTest::newRow("unreadable rating falls through to vote_average")
            << QByteArray(R"({"rating": "N/A", "vote_average": "8.2"})") << QByteArray(R"({"rating": 8.2})");
        QTest::newRow("cover keys in order")
            << QByteArray(R"({"poster": "p.jpg", "stream_icon": "i.jpg"})") << QByteArray(R"({"coverImage": "p.jpg"})");
        // Empty text at the top level counts as missing when the nested `info` is merged in, and
        // so does text made of white space, as the next row shows.
        QTest::newRow("blank top-level name is filled from info")
            << QByteArray(R"({"name": "", "info": {"name": "Heat"}})") << QByteArray(R"({"name": "Heat"})");
        QTest::newRow("white-space plot is replaced by the plot of info")
            << QByteArray(R"({"plot": "  ", "info": {"plot": "Heist"}})") << QByteArray(R"({"description": "Heist"})");
        // Sources are ranked: `info` beats `movie_data` where both have a director, and
        // `movie_data` still supplies the stream address that `info` lacks.
        QTest::newRow("info wins over movie_data, which fills the rest")
            << QByteArray(R"({"info": {"director": "A"}, "movie_data": {"director": "B", "stream_url": "stream/x"}})")
            << QByteArray(R"({"director": "A", "streamUrl": "stream/x"})");
        QTest::newRow("enrichment fills tagline and tmdb id")
            << QByteArray(R"({"tmdbEnrichment": {"tagline": "T", "tmdbId": 12}})")
            << QByteArray(R"({"tagline": "T", "tmdbId": 12})");
        // Both values mean the same length, since 1 * 3600 + 45 * 60 = 6300 seconds.
        QTest::newRow("duration from info")
            << QByteArray(R"({"info": {"duration": "01:45:00", "duration_secs": 6300}})")
            << QByteArray(R"({"duration": 6300})");
        // For movies an empty list under the first key ends the search, so the usable second key
        // is not tried. Series behave differently and have their own row for it.
        QTest::newRow("an empty backdrop list does not fall through") << QByteArray(
            R"({"backdrop_image": [], "backdrop_path": "b.jpg"})") << QByteArray(R"({"backdropImage": null})");
        // Blank entries in the list are skipped, so the first usable image is taken rather than
        // simply the first entry.
        QTest::newRow("backdrop from a list")
            << QByteArray(R"({"backdrop_path": ["", "b.jpg"]})") << QByteArray(R"({"backdropImage": "b.jpg"})");
        QTest::newRow("blank tagline") << QByteArray(R"({"tagline": "  "})") << QByteArray(R"({"tagline": null})");
        // Movie quality is found by searching the text. "UHD" alone is no sign of 4K, but it
        // contains "HD" and ends there.
        QTest::newRow("quality UHD contains HD")
            << QByteArray(R"({"video_quality": "UHD"})") << QByteArray(R"({"quality": "HD"})");
        // This text contains "HD" as well, so the test for 4K has to come before the one for HD.
        QTest::newRow("quality 2160p UHDB")
            << QByteArray(R"({"video_quality": "2160p UHDB"})") << QByteArray(R"({"quality": "4K"})");
        QTest::newRow("quality 4k in lower case")
            << QByteArray(R"({"quality": "4k"})") << QByteArray(R"({"quality": "4K"})");
        QTest::newRow("quality 1080p") << QByteArray(R"({"video_quality": "1080p"})")
                                       << QByteArray(R"({"quality": "FHD"})");
        // A number is searched like text, so 1080 gives FHD. In a channel a numeric quality is
        // ignored.
        QTest::newRow("quality number 1080")
            << QByteArray(R"({"video_quality": 1080})") << QByteArray(R"({"quality": "FHD"})");
        QTest::newRow("quality 720p") << QByteArray(R"({"video_quality": "720p"})")
                                      << QByteArray(R"({"quality": "HD"})");
        // The JSON escape is a single character that upper-cases to two letters F, giving "FFHD",
        // which contains "FHD". Upper-casing one character at a time would leave the ligature
        // alone and find just "HD".
        QTest::newRow("quality ligature upper-cases to FHD")
            << QByteArray(R"({"video_quality": "\ufb00hd"})") << QByteArray(R"({"quality": "FHD"})");
        // The Kelvin sign looks like a K and lower-cases to k, but upper-casing leaves it
        // unchanged. The text therefore never becomes "4K", which would not hold if the comparison
        // were made in lower case.
        QTest::newRow("quality Kelvin sign is not a K")
            << QByteArray(R"({"video_quality": "4\u212a"})") << QByteArray(R"({"quality": "SD"})");
        QTest::newRow("quality none") << QByteArray(R"({"video_quality": "none"})")
                                      << QByteArray(R"({"quality": "SD"})");
        QTest::newRow("video_quality before quality")
            << QByteArray(R"({"video_quality": "720p", "quality": "4K"})") << QByteArray(R"({"quality": "HD"})");
    }
    void movie()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Movie>(json, expected);
    }

    void movieFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("numeric name") << QByteArray(R"({"name": 5})");
        // A value merged in from `info` is checked as strictly as one at the top level.
        QTest::newRow("numeric name from info") << QByteArray(R"({"info": {"name": 5}})");
        // A cover has to be text. Only the backdrop may be given as a list.
        QTest::newRow("list as cover") << QByteArray(R"({"cover": ["c.jpg"]})");
        QTest::newRow("category not an object") << QByteArray(R"({"category": "Crime"})");
        QTest::newRow("numeric category name") << QByteArray(R"({"category": {"category_name": 4}})");
    }
    void movieFails()
    {
        QFETCH(QByteArray, json);
        verifyFails<Movie>(json);
    }

    void series_data()
    {
        addDecodeColumns();
        // The nested episode keeps season number 0 although it sits in season 1, because an
        // episode reads its season from its own keys and takes nothing from its parent.
        QTest::newRow("primary keys")
            << QByteArray(R"({"id": "s1", "name": "Dark", "cover": "c.jpg", "rating": 8, "year": 2017,
                              "seasons": [{"season_number": 1, "episodes": [{"id": "e1", "episode_num": 1}]}]})")
            << QByteArray(R"({"id": "s1", "name": "Dark", "coverImage": "c.jpg", "rating": 8, "year": 2017,
                              "seasons": [{"seasonNumber": 1, "episodes": [{"id": "e1", "seasonNumber": 0,
                              "episodeNumber": 1, "name": "", "description": null, "streamUrl": "",
                              "isWatched": false}]}]})");
        QTest::newRow("alternative keys")
            << QByteArray(R"({"series_id": 3, "title": "T", "poster": "p.jpg", "plot": "P", "trailer": "k"})")
            << QByteArray(R"({"id": "3", "name": "T", "coverImage": "p.jpg", "description": "P", "trailer": "k"})");
        // The singular key serves when `seasons` is absent, and a season number is read from text,
        // which a channel number is not.
        QTest::newRow("season list under 'season', number as text")
            << QByteArray(R"({"season": [{"season_number": "2"}]})")
            << QByteArray(R"({"seasons": [{"seasonNumber": 2, "episodes": []}]})");
        // Entries that are not objects, null included, are dropped without an error and the rest
        // keep their order.
        QTest::newRow("non-object seasons are skipped")
            << QByteArray(R"({"seasons": [1, "x", {"seasonNumber": 4}, null]})")
            << QByteArray(R"({"seasons": [{"seasonNumber": 4, "episodes": []}]})");
        // A `seasons` key of the wrong shape gives an empty list. It neither fails nor falls
        // through, so the valid list under `season` stays unread.
        QTest::newRow("seasons not a list")
            << QByteArray(R"({"seasons": {"1": {}}, "season": [{"id": 1}]})") << QByteArray(R"({"seasons": []})");
        // The same input yields no backdrop for a movie. Sharing one lookup between the two
        // records would break one of the rows.
        QTest::newRow("an empty backdrop list falls through")
            << QByteArray(R"({"backdrop_image": [], "backdrop_path": "b.jpg"})")
            << QByteArray(R"({"backdropImage": "b.jpg"})");
        QTest::newRow("merged from info")
            << QByteArray(R"({"name": " ", "info": {"name": "Dark", "genre": "Drama, Mystery", "director": "Odar"}})")
            << QByteArray(R"({"name": "Dark", "genres": ["Drama", "Mystery"], "director": "Odar"})");
    }
    void series()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Series>(json, expected);
    }

    void seriesFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("numeric name") << QByteArray(R"({"name": 5})");
        QTest::newRow("numeric cover") << QByteArray(R"({"cover": 5})");
        QTest::newRow("category not an object") << QByteArray(R"({"category": 5})");
        QTest::newRow("numeric category name") << QByteArray(R"({"category": {"category_name": true}})");
        // An error inside a nested record is not contained: one season with a numeric name fails
        // the whole series, although a season that is no object would merely be skipped.
        QTest::newRow("a season with a numeric name") << QByteArray(R"({"seasons": [{"name": 1}]})");
        QTest::newRow("a season with a list as cover") << QByteArray(R"({"seasons": [{"cover": []}]})");
    }
    void seriesFails()
    {
        QFETCH(QByteArray, json);
        verifyFails<Series>(json);
    }

    void season_data()
    {
        addDecodeColumns();
        // The id stands in for the season number when no number key is present.
        QTest::newRow("number from id") << QByteArray(R"({"id": 3})") << QByteArray(R"({"seasonNumber": 3})");
        QTest::newRow("no number") << QByteArray(R"({"name": "Specials"})")
                                   << QByteArray(R"({"seasonNumber": 0, "name": "Specials", "episodes": []})");
        // Text that is no number counts as absent, so the next key is tried instead of settling
        // for 0.
        QTest::newRow("unreadable number falls through")
            << QByteArray(R"({"season_number": "one", "seasonNumber": 2})") << QByteArray(R"({"seasonNumber": 2})");
        QTest::newRow("episodes under 'episode'")
            << QByteArray(R"({"episode": [{"id": "e"}, 5]})")
            << QByteArray(R"({"episodes": [{"id": "e", "seasonNumber": 0, "episodeNumber": 0, "name": "",
                              "description": null, "streamUrl": "", "isWatched": false}]})");
        // The point is that decoding does not throw. A list as cover does fail, as a series row
        // shows, and the expected null name only gives the row something to compare.
        QTest::newRow("text cover is accepted")
            << QByteArray(R"({"cover": "c.jpg"})") << QByteArray(R"({"name": null})");
    }
    void season()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Season>(json, expected);
    }

    void episode_data()
    {
        addDecodeColumns();
        // The numeric series id becomes text, and cover, series fields and duration are visible
        // here because allFields() adds them to the episode's JSON form.
        QTest::newRow("primary keys") << QByteArray(
            R"({"id": "e1", "season": 1, "episode": 2, "name": "Pilot", "plot": "P", "cover": "c",
                              "series_id": 9, "series_name": "Dark", "series_poster": "sp", "duration": 3000,
                              "movie_link": "stream/e.mkv", "watched": true})")
                                      << QByteArray(
                                             R"({"id": "e1", "seasonNumber": 1, "episodeNumber": 2, "name": "Pilot",
                              "description": "P", "coverImage": "c", "seriesId": "9", "seriesName": "Dark",
                              "seriesPoster": "sp", "durationSeconds": 3000, "streamUrl": "stream/e.mkv",
                              "isWatched": true})");
        QTest::newRow("alternative keys")
            << QByteArray(R"({"episode_id": 5, "season_number": "2", "episode_number": 7, "EpisodeName": "E",
                              "summary": "S", "image": "i", "seriesId": "s", "seriesName": "N",
                              "series_cover": "sc", "url": "stream/x"})")
            << QByteArray(R"({"id": "5", "seasonNumber": 2, "episodeNumber": 7, "name": "E", "description": "S",
                              "coverImage": "i", "seriesId": "s", "seriesName": "N", "seriesPoster": "sc",
                              "streamUrl": "stream/x"})");
        // A name of white space only is passed over, and the name that is used loses its outer
        // spaces.
        QTest::newRow("blank name falls through, trimmed")
            << QByteArray(R"({"name": " ", "title": "Pilot "})") << QByteArray(R"({"name": "Pilot"})");
        // For an episode a name of the wrong type is skipped, where a channel, movie or series
        // would fail on it.
        QTest::newRow("non-text names are skipped")
            << QByteArray(R"({"name": 5, "movie_name": "M"})") << QByteArray(R"({"name": "M"})");
        QTest::newRow("no usable name") << QByteArray(R"({"name": "  ", "title": 3})") << QByteArray(R"({"name": ""})");
        // The empty title at the top level counts as missing, so the one from `info` takes its
        // place.
        QTest::newRow("filled from info")
            << QByteArray(R"({"id": "e", "title": "", "info": {"title": "From info", "plot": "Story",
                              "duration_secs": 1500, "movie_image": "ignored"}})")
            << QByteArray(R"({"name": "From info", "description": "Story", "durationSeconds": 1500})");
        // A movie would take this name from `movie_data`; an episode looks into `info` alone and
        // ends up with an empty name.
        QTest::newRow("only info fills an episode")
            << QByteArray(R"({"movie_data": {"name": "No"}})") << QByteArray(R"({"name": ""})");
        // Watched is true for JSON true and for the number 1. The text "1" is not accepted, as the
        // next row shows.
        QTest::newRow("watched as the number 1")
            << QByteArray(R"({"watched": 1})") << QByteArray(R"({"isWatched": true})");
        QTest::newRow("watched as the text 1")
            << QByteArray(R"({"watched": "1"})") << QByteArray(R"({"isWatched": false})");
        QTest::newRow("episode number by its fallback keys")
            << QByteArray(R"({"episode": "x", "episode_num": "4"})") << QByteArray(R"({"episodeNumber": 4})");
    }
    void episode()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Episode>(json, expected);
    }

    void category_data()
    {
        addDecodeColumns();
        // The parent id 0 becomes the text "0" and is not treated as having no parent. The count
        // 12.9 is cut to 12.
        QTest::newRow("primary keys") << QByteArray(
            R"({"category_id": 5, "category_name": "News", "parent_id": 0, "item_count": 12.9})")
                                      << QByteArray(R"({"id": "5", "name": "News", "parentId": "0", "itemCount": 12})");
        QTest::newRow("alternative keys")
            << QByteArray(R"({"id": "c", "title": "Kids", "itemCount": 3, "movie_count": 1, "series_count": 2})")
            << QByteArray(R"({"id": "c", "name": "Kids", "parentId": null, "itemCount": 3})");
        QTest::newRow("item_count before itemCount")
            << QByteArray(R"({"item_count": 4, "itemCount": 3})") << QByteArray(R"({"itemCount": 4})");
        // Cutting toward zero gives -2 where rounding down would give -3, and a negative count is
        // kept rather than raised to 0.
        QTest::newRow("negative count truncated toward zero")
            << QByteArray(R"({"item_count": -2.5})") << QByteArray(R"({"itemCount": -2})");
    }
    void category()
    {
        QFETCH(QByteArray, json);
        QFETCH(QByteArray, expected);
        verifyDecodes<Category>(json, expected);
    }

    void categoryFails_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("numeric name") << QByteArray(R"({"category_name": 5})");
        QTest::newRow("count as text") << QByteArray(R"({"item_count": "5"})");
        // The second count is checked although the first one is usable, so a decoder that stopped
        // at the first match would break this row.
        QTest::newRow("second count as text") << QByteArray(R"({"item_count": 5, "itemCount": "5"})");
        // The counts per kind have to be numbers too, and unlike a channel number they fail on
        // text instead of being skipped.
        QTest::newRow("movie count as text") << QByteArray(R"({"movie_count": "1"})");
        QTest::newRow("series count as a list") << QByteArray(R"({"series_count": []})");
        QTest::newRow("channel count as a boolean") << QByteArray(R"({"channel_count": true})");
    }
    void categoryFails()
    {
        QFETCH(QByteArray, json);
        verifyFails<Category>(json);
    }

    void kindItemTotals()
    {
        // The fraction of 10.7 is cut off and the missing `vod` total becomes 0, not an error.
        const CategoryKindTotals totals = CategoryKindTotals::fromJson(jsonObject(R"({"live": 10.7, "series": 3})"));
        QCOMPARE(totals, (CategoryKindTotals{.live = 10, .vod = 0, .series = 3}));
        QVERIFY_THROWS_EXCEPTION(JsonTypeError, CategoryKindTotals::fromJson(jsonObject(R"({"vod": "5"})")));
    }

    // A record equals another that differs only outside its equality fields, with the same hash.
    void equality_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QByteArray>("a");
        QTest::addColumn<QByteArray>("b");
        QTest::addColumn<bool>("equal");
        const QByteArray channel = R"({"id": "1", "name": "N", "logo": "l", "num": 1, "category_id": "g", "url": "u",
                                       "quality": "HD", "epg_id": "e", "urls": ["x"]})";
        // Fields left out of equality must be left out of the hash as well, or equal records could
        // land in different buckets of a hash container.
        QTest::newRow("channel: epg id and urls do not count")
            << "channel" << channel << QByteArray(R"({"id": "1", "name": "N", "logo": "l", "num": 1,
                                                     "category_id": "g", "url": "u", "quality": "HD"})")
            << true;
        QTest::newRow("channel: number counts")
            << "channel" << channel << QByteArray(R"({"id": "1", "name": "N", "logo": "l", "num": 2,
                                                     "category_id": "g", "url": "u", "quality": "HD"})")
            << false;
        const QByteArray movie = R"({"id": "1", "name": "N", "cover": "c", "rating": 7, "year": 2000,
                                     "quality": "HD", "plot": "p", "movie_link": "s"})";
        // Equality works on decoded values, so the rating "7" equals 7, the year "2000" equals
        // 2000 and the quality "720" equals "HD".
        QTest::newRow("movie: description and stream do not count")
            << "movie" << movie << QByteArray(R"({"id": "1", "name": "N", "cover": "c", "rating": "7",
                                                 "year": "2000", "quality": "720"})")
            << true;
        QTest::newRow("movie: year counts")
            << "movie" << movie << QByteArray(R"({"id": "1", "name": "N", "cover": "c", "rating": 7,
                                                 "year": 2001, "quality": "HD"})")
            << false;
        // An empty text and a missing value stay distinct after decoding, so an optional field
        // must not be compared through a default of empty text.
        QTest::newRow("movie: an absent cover differs from an empty one")
            << "movie" << QByteArray(R"({"cover": ""})") << QByteArray("{}") << false;
        const QByteArray series = R"({"id": "1", "name": "N", "cover": "c", "rating": 7, "year": 2000,
                                      "seasons": [{"season_number": 1}]})";
        QTest::newRow("series: seasons do not count")
            << "series" << series << QByteArray(R"({"id": "1", "name": "N", "cover": "c", "rating": 7,
                                                   "year": 2000})")
            << true;
        const QByteArray season = R"({"season_number": 1, "name": "S", "episodes": [{"id": "e", "plot": "p"}]})";
        // Episodes are compared by their own equality, which leaves out the plot, so two seasons
        // can be equal while their episodes differ in detail.
        QTest::newRow("season: episodes compare by their own fields")
            << "season" << season << QByteArray(R"({"season_number": 1, "name": "S",
                                                   "episodes": [{"id": "e", "plot": "other"}]})")
            << true;
        QTest::newRow("season: episode names count")
            << "season" << season << QByteArray(R"({"season_number": 1, "name": "S",
                                                   "episodes": [{"id": "e", "name": "x"}]})")
            << false;
        const QByteArray episode = R"({"id": "e", "season": 1, "episode": 2, "name": "n", "url": "u",
                                       "series_name": "s", "series_poster": "p", "cover": "c", "watched": true})";
        // Watching an episode does not make it a different one, so code that compares episodes to
        // find changes will not notice the watched state.
        QTest::newRow("episode: cover and watched do not count")
            << "episode" << episode << QByteArray(R"({"id": "e", "season": 1, "episode": 2, "name": "n",
                                                     "url": "u", "series_name": "s", "series_poster": "p"})")
            << true;
        QTest::newRow("episode: series poster counts")
            << "episode" << episode << QByteArray(R"({"id": "e", "season": 1, "episode": 2, "name": "n",
                                                     "url": "u", "series_name": "s"})")
            << false;
        QTest::newRow("category: parent does not count")
            << "category" << QByteArray(R"({"id": "1", "title": "A", "itemCount": 2, "parent_id": "p"})")
            << QByteArray(R"({"id": "1", "title": "A", "itemCount": 2})") << true;
        // A known count of 2 differs from an unknown one, so the count cannot be ignored when
        // absent.
        QTest::newRow("category: count counts")
            << "category" << QByteArray(R"({"id": "1", "title": "A", "itemCount": 2})")
            << QByteArray(R"({"id": "1", "title": "A"})") << false;
    }
    void equality()
    {
        QFETCH(QString, kind);
        QFETCH(QByteArray, a);
        QFETCH(QByteArray, b);
        QFETCH(bool, equal);
        // Generic so that one body serves all six record types. A failed QCOMPARE leaves only the
        // lambda, which does no harm because nothing follows the call in the test.
        const auto check = [&](auto decode) {
            const auto first = decode(jsonObject(a));
            const auto second = decode(jsonObject(b));
            QCOMPARE(first == second, equal);
            if (equal) {
                // Both hashes use the same seed, since different seeds may give different values
                // for equal records. Unequal records are not compared by hash, as collisions are
                // allowed.
                QCOMPARE(qHash(first, 7), qHash(second, 7));
            }
        };
        if (kind == "channel") {
            check(&Channel::fromJson);
        } else if (kind == "movie") {
            check(&Movie::fromJson);
        } else if (kind == "series") {
            check(&Series::fromJson);
        } else if (kind == "season") {
            check(&Season::fromJson);
        } else if (kind == "episode") {
            check(&Episode::fromJson);
        } else {
            // Takes "category" and also any kind not named above, so a new record type needs its
            // own branch or its rows would be decoded as categories.
            check(&Category::fromJson);
        }
    }

    void bundleEquality()
    {
        const Category news = Category::fromJson(jsonObject(R"({"id": "1", "title": "News"})"));
        const CategoriesBundle withTotals{{news}, CategoryKindTotals{1, 2, 3}};
        // The outer parentheses keep the commas inside the braces from being read as separate
        // macro arguments.
        QCOMPARE(withTotals, (CategoriesBundle{{news}, CategoryKindTotals{1, 2, 3}}));
        QCOMPARE(qHash(withTotals), qHash(CategoriesBundle{{news}, CategoryKindTotals{1, 2, 3}}));
        // Bundles with the same categories still differ when one has totals and the other has
        // none, and in the next line when only the categories differ.
        QVERIFY(withTotals != (CategoriesBundle{{news}, std::nullopt}));
        QVERIFY(withTotals != (CategoriesBundle{{}, CategoryKindTotals{1, 2, 3}}));
        // A default bundle has no totals at all, which is not the same as totals of zero.
        QCOMPARE(CategoriesBundle{}, (CategoriesBundle{{}, std::nullopt}));
    }

    void qualityNames()
    {
        QCOMPARE(qualityLabel(Quality::fourK), QStringLiteral("4K"));
        QCOMPARE(qualityDebugName(Quality::fullHd), QStringLiteral("Quality.fullHd"));
        // The enumerator carries an underscore because `auto` is a keyword, and the debug name has
        // to drop it.
        QCOMPARE(qualityDebugName(Quality::auto_), QStringLiteral("Quality.auto"));
        QCOMPARE(qualityForLabel(u"Auto"), Quality::auto_);
        // The lookup is case-sensitive and returns nothing for an unknown label instead of picking
        // a default quality.
        QCOMPARE(qualityForLabel(u"auto"), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(CatalogModelsTest)
#include "tst_catalog_models.moc"

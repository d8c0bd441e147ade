// How much decoding a catalogue page into records costs on top of parsing its JSON.
//
// Generates one page of 5000 movies and one of 5000 channels shaped like the
// cloud's answers: provider list fields under their alternative keys, numbers
// given as text, every movie with the provider's detail object (`info`, as an
// Xtream panel answers it, probed video and audio included), some with
// `movie_data` or the cloud's `tmdbEnrichment`. Then times, over several rounds,
// parsing alone and parsing plus decoding, and prints both medians and their ratio.

#include "bench_stats.h"
#include "core/content/channel.h"
#include "core/content/movie.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QRandomGenerator>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The pagination block of the generated page repeats this number as both limit and total, so each
// page presents itself as a complete catalogue.
constexpr int itemsPerPage = 5000;
// With an odd number of rounds the median is a real sample: of 15 sorted times it is the one at
// index 7, with no averaging of two.
constexpr int rounds = 15;

// The callers of pick() pass the length of this table and of the next one as a literal 7, so
// adding or removing an entry means changing those calls too.
const char* const genres[] = {"Action", "Drama", "Comedy", "Crime", "Thriller", "Family", "Documentary"};
const char* const qualities[] = {"1080p", "720p", "HD", "4K UHD", "SD", "2160p UHDB", ""};

// `count` must not exceed the length of `from`, since bounded(count) yields 0 to count - 1 and
// nothing else checks the index. Each call advances the shared generator, so an added or removed
// call changes the random values of the records that follow.
QString pick(QRandomGenerator& random, const char* const* from, int count)
{
    return QString::fromLatin1(from[random.bounded(count)]);
}

// The provider's detail object as an Xtream panel answers it, with the stream's
// probed video and audio description.
QJsonObject providerInfo(int i, const QString& image, QRandomGenerator& random)
{
    // Entries of a braced list are evaluated in written order, so moving a field that draws from
    // `random` changes the generated data. The release year is 1960 plus 0 to 63, which gives 1960
    // to 2023. Cast and plot are present twice under different keys, which adds to the bytes that
    // both timed steps must parse.
    return QJsonObject{
        {"kinopoisk_url", QStringLiteral("https://www.themoviedb.org/movie/%1").arg(1000 + i)},
        {"tmdb_id", 1000 + i},
        {"name", QStringLiteral("Movie Title %1").arg(i)},
        {"o_name", QStringLiteral("Original Title %1").arg(i)},
        {"cover_big", image},
        {"movie_image", image},
        {"releasedate", QStringLiteral("%1-05-01").arg(1960 + random.bounded(64))},
        {"episode_run_time", 95 + random.bounded(60)},
        {"youtube_trailer", QStringLiteral("dQw4w9WgXcQ")},
        {"director", QStringLiteral("Some Director")},
        {"actors", QStringLiteral("Actor One, Actor Two, Actor Three, Actor Four")},
        {"cast", QStringLiteral("Actor One, Actor Two, Actor Three, Actor Four")},
        {"description",
            QStringLiteral("A crew of professionals plans one last job in the city while a detective "
                           "closes in; number %1 of the generated catalogue.")
                .arg(i)},
        {"plot",
            QStringLiteral("A crew of professionals plans one last job in the city while a detective closes "
                           "in; number %1 of the generated catalogue.")
                .arg(i)},
        {"age", QString()},
        {"mpaa_rating", QStringLiteral("PG-13")},
        {"rating_count_kinopoisk", 0},
        {"country", QStringLiteral("United States of America")},
        {"genre", pick(random, genres, 7) + QStringLiteral(", ") + pick(random, genres, 7)},
        {"backdrop_path", QJsonArray{image, image}},
        {"duration_secs", 4000 + random.bounded(5000)},
        {"duration", QStringLiteral("01:45:00")},
        {"bitrate", 2400 + random.bounded(4000)},
        {"rating", QStringLiteral("7.4/10")},
        {"status", QStringLiteral("Released")},
        {"runtime", QStringLiteral("105")},
        {"subtitles", QJsonArray{}},
        {"video",
            QJsonObject{
                {"index", 0},
                {"codec_name", QStringLiteral("h264")},
                {"profile", QStringLiteral("High")},
                {"codec_type", QStringLiteral("video")},
                {"width", 1920},
                {"height", 800},
                {"pix_fmt", QStringLiteral("yuv420p")},
                {"level", 40},
                {"r_frame_rate", QStringLiteral("24000/1001")},
                {"avg_frame_rate", QStringLiteral("24000/1001")},
                {"time_base", QStringLiteral("1/1000")},
                {"tags",
                    QJsonObject{{"language", QStringLiteral("eng")}, {"DURATION", QStringLiteral("01:45:00.000")}}},
            }},
        {"audio",
            QJsonObject{
                {"index", 1},
                {"codec_name", QStringLiteral("aac")},
                {"profile", QStringLiteral("LC")},
                {"codec_type", QStringLiteral("audio")},
                {"sample_fmt", QStringLiteral("fltp")},
                {"sample_rate", QStringLiteral("48000")},
                {"channels", 2},
                {"channel_layout", QStringLiteral("stereo")},
                {"tags", QJsonObject{{"language", QStringLiteral("eng")}}},
            }},
    };
}

QJsonObject movieRecord(int i, QRandomGenerator& random)
{
    // One number identifies the movie throughout: for i = 7 it is 100007, used in the image and
    // stream addresses and, as text or as a number, under the id key of the variant chosen below.
    const QString id = QString::number(100000 + i);
    const QString image = QStringLiteral("http://images.provider.example/vod/%1/poster.jpg").arg(id);
    // These fields are common to all variants, and no key inserted by the switch is among them, so
    // nothing here gets overwritten. Category ids run from 10 to 49: i = 45 gives 10 + 5 = 15,
    // both at the top level and inside `category`.
    QJsonObject movie{
        {"stream_type", QStringLiteral("movie")},
        {"added", QStringLiteral("1700000000")},
        {"is_adult", QStringLiteral("0")},
        {"container_extension", QStringLiteral("mkv")},
        {"custom_sid", QString()},
        {"direct_source", QString()},
        {"rating_5based", 3.7},
        {"category_id", QString::number(10 + i % 40)},
        {"category",
            QJsonObject{{"category_id", QString::number(10 + i % 40)}, {"category_name", pick(random, genres, 7)}}},
        {"video_quality", pick(random, qualities, 7)},
        {"info", providerInfo(i, image, random)},
    };
    // Alternative keys, as different providers write them.
    switch (i % 4) {
    // Text variant: the id and the rating are strings, and the year appears at this level only
    // inside the name.
    case 0:
        movie.insert("id", id);
        movie.insert("name", QStringLiteral("Movie Title %1 (2001)").arg(i));
        movie.insert("stream_icon", image);
        movie.insert("rating", QStringLiteral("7.9"));
        movie.insert("movie_link", QStringLiteral("http://provider.example:8080/movie/u/p/%1.mkv").arg(id));
        break;
    // Numeric variant: the id, the vote and the year are JSON numbers, and the title, image and
    // stream address sit under other keys than in the case above. For i = 5 the id is the number
    // 100005.
    case 1:
        movie.insert("movie_id", 100000 + i);
        movie.insert("title", QStringLiteral("Another Title %1").arg(i));
        movie.insert("cover", image);
        movie.insert("vote_average", 6.8);
        movie.insert("year", 2011);
        movie.insert("stream_url", QStringLiteral("http://provider.example:8080/movie/u/p/%1.mp4").arg(id));
        break;
    // Sparse variant: the name is empty and the plot only blanks, while `movie_data` carries a
    // usable name. The record also holds two container extensions, mkv at the top level and ts
    // inside `movie_data`; the address ends in .ts.
    case 2:
        movie.insert("id", id);
        movie.insert("name", QString()); // filled from movie_data
        movie.insert("plot", QStringLiteral("   "));
        movie.insert("movie_data",
            QJsonObject{{"stream_id", 100000 + i}, {"name", QStringLiteral("Data Title %1").arg(i)},
                {"added", QStringLiteral("1700000000")}, {"category_id", QString::number(10 + i % 40)},
                {"container_extension", QStringLiteral("ts")}, {"custom_sid", QString()},
                {"direct_source", QString()}});
        movie.insert("url", QStringLiteral("http://provider.example:8080/movie/u/p/%1.ts").arg(id));
        break;
    // Since i is never negative, this branch takes exactly the remainder 3. The enrichment repeats
    // the TMDB id of the detail object, 1000 + i, so the two sources agree on which movie it is.
    default:
        movie.insert("id", id);
        movie.insert("name", QStringLiteral("Enriched %1").arg(i));
        movie.insert("tmdbEnrichment",
            QJsonObject{{"tmdbId", 1000 + i}, {"tagline", QStringLiteral("Every job has a price.")},
                {"overview", QStringLiteral("A heist story.")}, {"genres", QJsonArray{"Crime", "Drama"}},
                {"posterUrl", image}, {"certification", QStringLiteral("R")}});
        movie.insert("movie_link", QStringLiteral("http://provider.example:8080/movie/u/p/%1.mkv").arg(id));
        break;
    }
    return movie;
}

// Takes no generator, so channels can be built in the same loop as the movies without disturbing
// the random sequence those depend on.
QJsonObject channelRecord(int i)
{
    const QString id = QString::number(5000 + i);
    // The flags follow independent cycles of 3, 5 and 2, so their combinations repeat every 30
    // channels. For i = 15, tv_archive is 1 and the quality is FHD, yet is_hd is false because 15
    // is odd.
    QJsonObject channel{
        {"stream_type", QStringLiteral("live")},
        {"added", QStringLiteral("1700000000")},
        {"custom_sid", QString()},
        {"direct_source", QString()},
        {"tv_archive", i % 3 == 0 ? 1 : 0},
        {"tv_archive_duration", 0},
        {"epg_channel_id", QStringLiteral("channel%1.example").arg(i)},
        {"quality", i % 5 == 0 ? QStringLiteral("FHD") : QStringLiteral("HD")},
        {"is_hd", i % 2 == 0},
    };
    // Even channels use flat keys with a numeric id and a category id. Odd ones use a text id, a
    // nested group, a second guide id beside epg_channel_id, and a list with a backup address. The
    // channel number is i + 1 in both, so numbering runs on across the two shapes.
    if (i % 2 == 0) {
        channel.insert("num", i + 1);
        channel.insert("stream_id", 5000 + i);
        channel.insert("name", QStringLiteral("Channel %1 HD").arg(i));
        channel.insert("stream_icon", QStringLiteral("http://images.provider.example/live/%1.png").arg(id));
        channel.insert("category_id", QString::number(1 + i % 30));
        channel.insert("url", QStringLiteral("http://provider.example:8080/live/u/p/%1.ts").arg(id));
    } else {
        channel.insert("id", id);
        channel.insert("number", i + 1);
        channel.insert("title", QStringLiteral("Channel %1").arg(i));
        channel.insert("logo", QStringLiteral("http://images.provider.example/live/%1.png").arg(id));
        channel.insert("group", QJsonObject{{"title", QStringLiteral("News")}});
        channel.insert("epg_id", QStringLiteral("epg-%1").arg(i));
        channel.insert("stream_url", QStringLiteral("http://provider.example:8080/live/u/p/%1.m3u8").arg(id));
        channel.insert("urls", QJsonArray{QStringLiteral("http://backup.example/live/%1.ts").arg(id)});
    }
    return channel;
}

// Compact output keeps indentation out of the body, so the parse time is not inflated by
// whitespace.
QByteArray page(const QJsonArray& items)
{
    return QJsonDocument(
        QJsonObject{{"success", true}, {"data", items},
            {"pagination", QJsonObject{{"page", 1}, {"limit", itemsPerPage}, {"total", itemsPerPage}}}})
        .toJson(QJsonDocument::Compact);
}

// Parse errors are not reported: a body that is not valid JSON, or has no `data` array, ends up as
// an empty array and adds nothing to the item count that main() keeps.
QJsonArray dataOf(const QByteArray& body)
{
    return QJsonDocument::fromJson(body).object().value("data").toArray();
}

// Record needs a static fromJson() that accepts a QJsonObject. Space is reserved first so that
// regrowing the list is not timed as decoding. An item that is not an object is passed on as an
// empty one, so the result has as many records as the input has items.
template <typename Record> QList<Record> decodeAll(const QJsonArray& items)
{
    QList<Record> records;
    records.reserve(items.size());
    // Copied by value because the array does not store QJsonValue objects that a reference could
    // bind to.
    for (const QJsonValue item : items) {
        records.append(Record::fromJson(item.toObject()));
    }
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The fixed seed makes every run generate the same pages, so times from different runs or
    // builds can be compared.
    QRandomGenerator random(20240501);
    QJsonArray movies;
    QJsonArray channels;
    for (int i = 0; i < itemsPerPage; ++i) {
        movies.append(movieRecord(i, random));
        channels.append(channelRecord(i));
    }
    // Both pages are serialised before any timer starts, so generating them costs the measurements
    // nothing and each round starts from the same bytes.
    const QByteArray moviePage = page(movies);
    const QByteArray channelPage = page(channels);

    std::vector<double> parseMs;
    std::vector<double> decodeMs;
    // Adding up the sizes makes the results count for something, so the work being timed cannot be
    // dropped as unused. The sum also decides the exit code.
    qsizetype sink = 0;
    for (int round = 0; round < rounds; ++round) {
        // What each step produced is released after its timer stopped, as a caller keeps it.
        QElapsedTimer timer;
        // First sample of the round: parsing both pages and nothing else. Nanoseconds divided by
        // 1e6 give milliseconds, so 2,500,000 ns is stored as 2.5.
        timer.start();
        const QJsonArray parsedMovies = dataOf(moviePage);
        const QJsonArray parsedChannels = dataOf(channelPage);
        parseMs.push_back(timer.nsecsElapsed() / 1e6);
        sink += parsedMovies.size() + parsedChannels.size();

        // The second sample parses the bytes again instead of reusing the arrays above, so it
        // holds the whole path from bytes to records and its ratio to the first one can never
        // leave the parsing out.
        timer.restart();
        const QJsonArray movieItems = dataOf(moviePage);
        const QJsonArray channelItems = dataOf(channelPage);
        const QList<Movie> decodedMovies = decodeAll<Movie>(movieItems);
        const QList<Channel> decodedChannels = decodeAll<Channel>(channelItems);
        decodeMs.push_back(timer.nsecsElapsed() / 1e6);
        sink += decodedMovies.size() + decodedChannels.size();
    }

    // Each series gets its own median, so the ratio printed below compares two medians and is not
    // the median of the per-round ratios.
    const double parse = median(parseMs);
    const double parseAndDecode = median(decodeMs);
    std::printf("catalogue page: %d movies (%.1f KiB) + %d channels (%.1f KiB), median of %d rounds\n", itemsPerPage,
        moviePage.size() / 1024.0, itemsPerPage, channelPage.size() / 1024.0, rounds);
    std::printf("parse only (QJsonDocument):   %8.2f ms\n", parse);
    std::printf("parse + decode into records:  %8.2f ms\n", parseAndDecode);
    // With 40 ms for parsing and 70 ms for both steps this prints 1.75, meaning that decoding adds
    // three quarters of the parse time.
    std::printf("ratio (parse+decode / parse): %8.2f   (target <= 2.00)\n", parseAndDecode / parse);
    // The exit code only tells whether anything was parsed or decoded at all; the ratio target is
    // printed but does not affect it.
    return sink > 0 ? 0 : 1;
}

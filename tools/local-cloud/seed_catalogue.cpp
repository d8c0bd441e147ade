/*
 * Builds a fixed catalogue of made-up channels, movies and series and turns it into the JSON the
 * local cloud answers with. The constructor expands categorySeeds into m_categories and m_titles,
 * and the methods here then only read them. Lists go through titles(), which applies the kids
 * filter, and then titleJson. Episodes are not stored but computed from the series' number when
 * asked for. Year, rating and season count follow from the number too, so each run gives the same
 * catalogue.
 */
#include "seed_catalogue.h"

#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// One line of the table below: items is the number of titles made for the category, and adult
// marks what the kids filter leaves out. Inserting a line renumbers the categories after it and
// the later titles of the same kind, so their ids change.
struct CategorySeed {
    const char* name;
    SeedCatalogue::Kind kind;
    int items;
    bool adult;
};

// A few hundred titles in all; the Arabic names and the adult categories are there so
// the app's right-to-left text and its kids filter meet real data.
const CategorySeed categorySeeds[] = {
    {"News", SeedCatalogue::Kind::Live, 40, false},
    {"Sports", SeedCatalogue::Kind::Live, 40, false},
    {"قنوات عربية", SeedCatalogue::Kind::Live, 50, false},
    {"Kids", SeedCatalogue::Kind::Live, 30, false},
    {"Documentary", SeedCatalogue::Kind::Live, 30, false},
    {"Adult Live", SeedCatalogue::Kind::Live, 10, true},
    {"Action", SeedCatalogue::Kind::Movie, 30, false},
    {"Comedy", SeedCatalogue::Kind::Movie, 30, false},
    {"أفلام عربية", SeedCatalogue::Kind::Movie, 30, false},
    {"Family", SeedCatalogue::Kind::Movie, 25, false},
    {"Adult Movies", SeedCatalogue::Kind::Movie, 8, true},
    {"Drama Series", SeedCatalogue::Kind::Series, 12, false},
    {"مسلسلات عربية", SeedCatalogue::Kind::Series, 12, false},
    {"Cartoons", SeedCatalogue::Kind::Series, 10, false},
    {"Adult Series", SeedCatalogue::Kind::Series, 4, true},
};

const char* const englishWords[] = {"Silver", "Harbor", "Northern", "Quiet", "Golden", "Hidden", "Evening", "Crimson",
    "Distant", "Winter", "Paper", "Copper", "Last", "Open", "Summer", "Falcon"};
const char* const englishNouns[] = {
    "River", "Station", "Garden", "Signal", "Road", "Light", "Mountain", "City", "Voyage", "Bridge", "Island", "Story"};
const char* const arabicWords[] = {"القمر", "البحر", "الصحراء", "النجوم", "الطريق", "المدينة", "الحلم", "الربيع"};
const char* const arabicNouns[] = {"الأخير", "الذهبي", "البعيد", "الجميل", "الهادئ", "الكبير"};

// How ids begin, per kind: titles "ch/001", "mv/001", "sr/001"; categories say their
// kind ("live_3", "vod_7", "series_12"), by which the app sorts the one categories
// answer into its three catalogues.
struct IdPrefixes {
    QString title;
    QString category;
};

IdPrefixes idPrefixes(SeedCatalogue::Kind kind)
{
    switch (kind) {
    case SeedCatalogue::Kind::Live:
        return {u"ch"_s, u"live_"_s};
    case SeedCatalogue::Kind::Movie:
        return {u"mv"_s, u"vod_"_s};
    case SeedCatalogue::Kind::Series:
        return {u"sr"_s, u"series_"_s};
    }
    // Reached only by a value outside the three kinds; it gives empty prefixes.
    return {};
}

// Names depend on the position inside the category, which starts again at 0 for each one. Action
// and Comedy therefore both hold a "Silver River 1"; ids are unique, names are not.
QString titleName(const CategorySeed& seed, int index)
{
    // One letter of the Arabic block in the category's name is enough to give its titles Arabic
    // names, channels included.
    const bool arabic = QString::fromUtf8(seed.name).contains(QRegularExpression(u"[\\x{0600}-\\x{06FF}]"_s));
    if (arabic) {
        return QString::fromUtf8(arabicWords[index % std::size(arabicWords)]) + u' '
            + QString::fromUtf8(arabicNouns[(index / 3) % std::size(arabicNouns)]) + u' ' + QString::number(index + 1);
    }
    // Words and nouns advance at different paces, which varies the pairs. Index 5 takes word 5 and
    // noun 5 * 7 / 5 = 7, giving "Hidden City 6".
    const QString words = QString::fromLatin1(englishWords[index % std::size(englishWords)]) + u' '
        + QString::fromLatin1(englishNouns[(index * 7 / 5) % std::size(englishNouns)]);
    // These channels are named after their category, and every fourth one from the first is marked
    // HD: "News 1 HD", "News 2", then "News 5 HD".
    if (seed.kind == SeedCatalogue::Kind::Live) {
        return QString::fromUtf8(seed.name) + u' ' + QString::number(index + 1)
            + (index % 4 == 0 ? u" HD"_s : QString());
    }
    return words + u' ' + QString::number(index + 1);
}

// The total counts the matches before paging, so a client can work out how many pages there are.
QJsonObject listAnswer(const QJsonArray& rows, qsizetype total, int page, int limit)
{
    return QJsonObject{{u"data"_s, rows}, {u"total"_s, qint64(total)}, {u"page"_s, page}, {u"limit"_s, limit}};
}

} // namespace

SeedCatalogue::SeedCatalogue(QUrl origin)
    : m_origin(std::move(origin))
{
    int categoryNumber = 0;
    // Running title number per kind. It carries on across categories: News takes channels 1 to 40,
    // and Sports starts at 41 with the id "ch/041".
    QHash<int, int> numbers;
    for (const CategorySeed& seed : categorySeeds) {
        ++categoryNumber;
        // The category number runs across the kinds, unlike the title numbers, so the first movie
        // category is "vod_7" and not "vod_1".
        const Category category{idPrefixes(seed.kind).category + QString::number(categoryNumber),
            QString::fromUtf8(seed.name), seed.kind, seed.adult};
        m_categories.append(category);
        for (int i = 0; i < seed.items; ++i) {
            const int number = ++numbers[int(seed.kind)];
            Title title;
            title.kind = seed.kind;
            title.number = number;
            // A slash inside every title id: an id the app put into a path unencoded would
            // name another resource, which a walk through the app then notices.
            title.id = idPrefixes(seed.kind).title + u'/' + QString::number(number).rightJustified(3, u'0');
            title.name = titleName(seed, i);
            title.categoryId = category.id;
            // Seven and 35 share a factor, so the years come in steps of seven from 1990 to 2018;
            // number 1 gives 1997.
            title.year = 1990 + (number * 7) % 35;
            // Ratings lie between 5.0 and 9.4; number 4 gives 52 % 45 = 7 and so 5.7.
            title.rating = 5.0 + double((number * 13) % 45) / 10.0;
            m_titles.append(title);
        }
    }
}

// Returns copies in catalogue order. Lists, search and the tmdb lookups start here, so the kids
// rule for them is kept in this one condition.
QList<SeedCatalogue::Title> SeedCatalogue::titles(Kind kind, bool forKids) const
{
    QList<Title> found;
    for (const Title& title : m_titles) {
        if (title.kind == kind && !(forKids && isAdult(title))) {
            found.append(title);
        }
    }
    return found;
}

// Kind and id must both match, so a movie id asked for as a series finds nothing.
std::optional<SeedCatalogue::Title> SeedCatalogue::title(Kind kind, const QString& id) const
{
    const auto found = std::find_if(
        m_titles.cbegin(), m_titles.cend(), [&](const Title& t) { return t.kind == kind && t.id == id; });
    return found == m_titles.cend() ? std::nullopt : std::optional<Title>(*found);
}

std::optional<SeedCatalogue::Category> SeedCatalogue::category(const QString& id) const
{
    const auto found
        = std::find_if(m_categories.cbegin(), m_categories.cend(), [&](const Category& c) { return c.id == id; });
    return found == m_categories.cend() ? std::nullopt : std::optional<Category>(*found);
}

// The flag belongs to the category, not the title. A title whose category cannot be found counts
// as not adult.
bool SeedCatalogue::isAdult(const Title& title) const
{
    const std::optional<Category> home = category(title.categoryId);
    return home && home->adult;
}

// Adult categories are skipped before counting, so the totals agree with the rows sent: a kids
// profile sees 190 channels, others 200.
QJsonObject SeedCatalogue::categoriesAnswer(bool forKids) const
{
    QJsonArray rows;
    QHash<int, int> totals;
    for (const Category& category : m_categories) {
        if (forKids && category.adult) {
            continue;
        }
        const auto items = std::count_if(
            m_titles.cbegin(), m_titles.cend(), [&](const Title& title) { return title.categoryId == category.id; });
        totals[int(category.kind)] += int(items);
        // Indexed by the value of Kind, so the names must stay in the enum's order. Movies are
        // "movie" here but "vod" in the totals below.
        static const char* const kindNames[] = {"live", "movie", "series"};
        rows.append(QJsonObject{
            {u"category_id"_s, category.id},
            {u"category_name"_s, category.name},
            {u"parent_id"_s, 0},
            {u"type"_s, QString::fromLatin1(kindNames[int(category.kind)])},
            {u"item_count"_s, qint64(items)},
        });
    }
    return QJsonObject{
        {u"data"_s, rows},
        {u"kind_item_totals"_s,
            QJsonObject{{u"live"_s, totals[int(Kind::Live)]}, {u"vod"_s, totals[int(Kind::Movie)]},
                {u"series"_s, totals[int(Kind::Series)]}}},
    };
}

// Filters first and cuts the page afterwards, so total covers the whole selection. A page past the
// end gives no rows but the same total.
QJsonObject SeedCatalogue::pageAnswer(Kind kind, const QString& categoryId, int page, int limit, bool forKids) const
{
    QList<Title> matching = titles(kind, forKids);
    if (!categoryId.isEmpty()) {
        matching.removeIf([&](const Title& title) { return title.categoryId != categoryId; });
    }
    page = std::max(page, 1);
    limit = std::clamp(limit, 1, 1000);
    QJsonArray rows;
    // Page 3 with a limit of 50 starts at index 100 and ends after 149. Widening to qsizetype
    // before the multiplication keeps a very large page number from overflowing int.
    for (qsizetype i = qsizetype(page - 1) * limit; i < matching.size() && rows.size() < limit; ++i) {
        rows.append(titleJson(matching.at(i)));
    }
    return listAnswer(rows, matching.size(), page, limit);
}

// Each kind is searched and paged on its own, and the answer has a member for each of the three
// even when nothing matched.
QJsonObject SeedCatalogue::searchAnswer(const QString& text, int page, int limit, bool forKids) const
{
    const QString needle = text.trimmed();
    QJsonObject found;
    for (const auto& [kind, member] : {std::pair{Kind::Live, u"channels"_s}, std::pair{Kind::Movie, u"movies"_s},
             std::pair{Kind::Series, u"series"_s}}) {
        QJsonArray rows;
        int skipped = 0;
        for (const Title& title : titles(kind, forKids)) {
            // An empty search finds nothing; without this test contains() would accept every
            // title.
            if (needle.isEmpty() || !title.name.contains(needle, Qt::CaseInsensitive)) {
                continue;
            }
            // Counts matches, not titles: on page 2 with a limit of 20 the first 20 matches of the
            // kind are passed over.
            if (skipped++ < (std::max(page, 1) - 1) * limit) {
                continue;
            }
            if (rows.size() < limit) {
                rows.append(titleJson(title));
            }
        }
        found.insert(member, rows);
    }
    return QJsonObject{{u"success"_s, true}, {u"data"_s, found}};
}

// The fields movies and series have in common; titleJson adds the rest. The year is sent as text,
// unlike the number in the artwork answer.
QJsonObject SeedCatalogue::storedTitle(const Title& title, const QString& categoryName) const
{
    const bool movie = title.kind == Kind::Movie;
    return QJsonObject{
        {u"id"_s, title.id},
        {u"name"_s, title.name},
        {u"cover"_s, imageUrl(u"poster"_s, title.id).toString()},
        {u"backdrop_path"_s, QJsonArray{imageUrl(u"backdrop"_s, title.id).toString()}},
        {u"rating"_s, title.rating},
        {u"year"_s, QString::number(title.year)},
        {u"category_id"_s, title.categoryId},
        {u"category_name"_s, categoryName},
        {u"plot"_s, movie ? u"A seeded movie of the local cloud."_s : u"A seeded series of the local cloud."_s},
        {u"tmdb_id"_s, tmdbId(title)},
    };
}

// Separate ranges keep a movie and a series with the same number apart: 7 gives 100007 and 200007.
// The tmdb routes compare against this value, so it must match the tmdb_id sent with the title.
int SeedCatalogue::tmdbId(const Title& title)
{
    return (title.kind == Kind::Series ? 200000 : 100000) + title.number;
}

// Channels have their own set of fields, while movies and series build on storedTitle. The
// withSeasons flag matters for series alone; it embeds each season with its episodes, which makes
// the object much larger, and list rows leave it out.
QJsonObject SeedCatalogue::titleJson(const Title& title, bool withSeasons) const
{
    const std::optional<Category> home = category(title.categoryId);
    const QString categoryName = home ? home->name : QString();
    switch (title.kind) {
    case Kind::Live:
        return QJsonObject{
            {u"id"_s, title.id},
            {u"name"_s, title.name},
            {u"stream_icon"_s, imageUrl(u"logo"_s, title.id).toString()},
            {u"num"_s, title.number},
            {u"category_id"_s, title.categoryId},
            {u"url"_s, mediaUrl(Kind::Live, title.id).toString()},
            {u"is_hd"_s, title.name.endsWith(u" HD"_s)},
            {u"epg_id"_s, title.id + u".local"_s},
        };
    case Kind::Movie: {
        QJsonObject movie = storedTitle(title, categoryName);
        // The same 95 minutes that the artwork answer gives as runtimeMinutes.
        movie.insert(u"duration"_s, u"01:35:00"_s);
        movie.insert(u"stream_url"_s, mediaUrl(Kind::Movie, title.id).toString());
        movie.insert(u"video_quality"_s, title.number % 3 == 0 ? u"FHD"_s : u"HD"_s);
        return movie;
    }
    case Kind::Series: {
        QJsonObject series = storedTitle(title, categoryName);
        if (withSeasons) {
            QJsonArray seasons;
            for (int season = 1; season <= seasonCount(title); ++season) {
                seasons.append(QJsonObject{{u"season_number"_s, season},
                    {u"name"_s, u"Season "_s + QString::number(season)}, {u"episodes"_s, episodesJson(title, season)}});
            }
            series.insert(u"seasons"_s, seasons);
        }
        return series;
    }
    }
    return {};
}

// One to three seasons, taken from the series number: series 1 has two, series 3 has one.
int SeedCatalogue::seasonCount(const Title& series) const
{
    return 1 + series.number % 3;
}

// Four to seven episodes, the same for each season of a series; series 1 has five.
int SeedCatalogue::episodeCount(const Title& series) const
{
    return 4 + series.number % 4;
}

// A season outside the series' range gives an empty array, not an error.
QJsonArray SeedCatalogue::episodesJson(const Title& series, int season) const
{
    QJsonArray episodes;
    if (season < 1 || season > seasonCount(series)) {
        return episodes;
    }
    for (int episode = 1; episode <= episodeCount(series); ++episode) {
        episodes.append(episodeObject(series, season, episode));
    }
    return episodes;
}

// Reads an episode id back into its parts. "sr/001-s2e5" is the last episode of series 1, which
// has two seasons of five; "sr/001-s3e1" has the right shape but is refused.
std::optional<QJsonObject> SeedCatalogue::episodeJson(const QString& episodeId) const
{
    // Has to stay in step with the id built in episodeObject, or the episodes listed could no
    // longer be looked up.
    static const QRegularExpression shape(u"^(sr/\\d+)-s(\\d+)e(\\d+)$"_s);
    const QRegularExpressionMatch match = shape.match(episodeId);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const std::optional<Title> series = title(Kind::Series, match.captured(1));
    const int season = match.captured(2).toInt();
    const int episode = match.captured(3).toInt();
    // Digits too long for an int convert to 0, so the lower bounds turn them away as well.
    if (!series || season < 1 || season > seasonCount(*series) || episode < 1 || episode > episodeCount(*series)) {
        return std::nullopt;
    }
    return episodeObject(*series, season, episode);
}

// Used for season lists and for single lookups, so an episode looks the same in both. The id is
// built anew from the numbers: a lookup of "s02e5" answers with "s2e5".
QJsonObject SeedCatalogue::episodeObject(const Title& series, int season, int episode) const
{
    const QString id = series.id + u"-s"_s + QString::number(season) + u'e' + QString::number(episode);
    return QJsonObject{
        {u"id"_s, id},
        {u"season"_s, season},
        {u"episode_num"_s, episode},
        {u"title"_s, u"Episode "_s + QString::number(episode)},
        {u"plot"_s, u"Episode "_s + QString::number(episode) + u" of season "_s + QString::number(season) + u'.'},
        {u"cover"_s, imageUrl(u"still"_s, id).toString()},
        {u"series_id"_s, series.id},
        {u"series_name"_s, series.name},
        {u"series_poster"_s, imageUrl(u"poster"_s, series.id).toString()},
        {u"stream_url"_s, mediaUrl(Kind::Series, id).toString()},
    };
}

QUrl SeedCatalogue::imageUrl(const QString& kind, const QString& id) const
{
    QUrl url = m_origin;
    // The id is encoded first so that its slash does not split the path; "ch/001" stays a single
    // segment in front of ".png".
    url.setPath(u"/images/"_s + kind + u'/' + QString::fromLatin1(QUrl::toPercentEncoding(id)) + u".png"_s);
    return url;
}

QUrl SeedCatalogue::mediaUrl(Kind kind, const QString& id) const
{
    QUrl url = m_origin;
    const QString name = QString::fromLatin1(QUrl::toPercentEncoding(id));
    // The ending decides what mediaAnswer sends: a playlist for channels, a video file for movies
    // and episodes.
    url.setPath(kind == Kind::Live ? u"/media/live/"_s + name + u".m3u8"_s : u"/media/vod/"_s + name + u".mp4"_s);
    return url;
}

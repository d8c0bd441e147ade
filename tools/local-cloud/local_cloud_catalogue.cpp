/*
 * Answers catalogue, title details and media requests with data made up on this machine.
 * addCatalogueRoutes registers browsing and search, addDetailsRoutes the tmdb answers,
 * addMediaRoutes pictures and streams. Handlers turn query values and path segments into calls on
 * m_catalogue and wrap the result with ok, notFound or error. The picture and stream addresses in
 * those answers lead back to this server, where the proxy routes and the direct routes share
 * imageAnswer and mediaAnswer. Handlers that capture this need the LocalCloud object to outlive
 * them.
 */
#include "cloud_answers.h"
#include "local_cloud.h"

#include <QRegularExpression>
#include <algorithm>

using namespace Qt::StringLiterals;
using namespace cloud_answers;

namespace {

using Kind = SeedCatalogue::Kind;

// The error code sent with status 403, so that a client can tell a kids refusal from a title that
// does not exist (404).
const QString kidsBlocked = u"KIDS_CONTENT_BLOCKED"_s;

} // namespace

// True as soon as one playlist row has isActive set to true. A missing or non-boolean value reads
// as false through toBool, so an account with no active playlist gets empty lists from the
// category and page routes, and 404 for a single movie or series.
bool LocalCloud::catalogueShown() const
{
    const QJsonArray playlists = m_account.playlistsJson();
    return std::any_of(
        playlists.begin(), playlists.end(), [](const QJsonValue& row) { return row[u"isActive"_s].toBool(); });
}

void LocalCloud::addCatalogueRoutes()
{
    // With no active playlist this is still a successful answer with an empty data array, not an
    // error.
    route("GET", u"categories"_s, [this](const Request& request) {
        return catalogueShown() ? ok(m_catalogue.categoriesAnswer(forKids(request)))
                                : ok(QJsonObject{{u"data"_s, QJsonArray()}});
    });
    // What differs between the three list routes: the kind served, the path, and the query key
    // that carries the category id. Channels call that key group_id, the other two category_id.
    struct PageRoute {
        Kind kind;
        QString path;
        QString filter;
    };
    for (const PageRoute& page :
        {PageRoute{Kind::Live, u"channels"_s, u"group_id"_s}, PageRoute{Kind::Movie, u"movies"_s, u"category_id"_s},
            PageRoute{Kind::Series, u"series"_s, u"category_id"_s}}) {
        // The page entry is captured by value because the loop's temporary list is gone by the
        // time a request arrives.
        route("GET", page.path, [this, page](const Request& request) {
            if (!catalogueShown()) {
                return ok(QJsonObject{{u"data"_s, QJsonArray()}, {u"total"_s, 0}});
            }
            // Missing paging values fall back to page 1 and 50 rows. Values out of range are left
            // to pageAnswer, which clamps them and reports the clamped numbers back.
            return ok(m_catalogue.pageAnswer(page.kind, request.query.queryItemValue(page.filter),
                queryNumber(request, u"page"_s, 1), queryNumber(request, u"limit"_s, 50), forKids(request)));
        });
    }
    // The text is fully decoded before matching, so percent-encoded spaces and Arabic letters are
    // compared as the characters they stand for. Paging applies to channels, movies and series
    // separately: a limit of 20 can return up to 60 rows.
    route("GET", u"search"_s, [this](const Request& request) {
        return ok(m_catalogue.searchAnswer(request.query.queryItemValue(u"q"_s, QUrl::FullyDecoded),
            queryNumber(request, u"page"_s, 1), queryNumber(request, u"limit"_s, 20), forKids(request)));
    });

    // A title outside the kids profile's categories is refused, not hidden.
    const auto titleAnswer = [this](Kind kind, const QString& id, const Request& request, bool withSeasons) {
        const std::optional<SeedCatalogue::Title> title = m_catalogue.title(kind, id);
        // The 404 test comes before the kids test, because isAdult needs a title to look at.
        if (!title || !catalogueShown()) {
            return notFound(u"Title"_s);
        }
        if (forKids(request) && m_catalogue.isAdult(*title)) {
            return error(403, kidsBlocked, u"This title is not available in a kids profile"_s);
        }
        return ok(m_catalogue.titleJson(*title, withSeasons));
    };
    // Segment 0 is "movies" and segment 1 the title id. If there were no segment 1, value(1) would
    // give an empty string, which matches no title and ends in 404.
    route("GET", u"movies/*"_s, [titleAnswer](const Request& request) {
        return titleAnswer(Kind::Movie, segments(request).value(1), request, false);
    });
    route("GET", u"series/*"_s, [titleAnswer](const Request& request) {
        return titleAnswer(Kind::Series, segments(request).value(1), request, true);
    });
    // The path splits into series, id, season, number and episodes, so the id is part 1 and the
    // season part 3. A season that is not a number becomes 0, and episodesJson answers a season
    // outside the series' range with an empty list, so only an unknown series gives 404.
    route("GET", u"series/*/season/*/episodes"_s, [this](const Request& request) {
        const QStringList parts = segments(request);
        const std::optional<SeedCatalogue::Title> series = m_catalogue.title(Kind::Series, parts.value(1));
        if (!series) {
            return notFound(u"Series"_s);
        }
        if (forKids(request) && m_catalogue.isAdult(*series)) {
            return error(403, kidsBlocked, u"This title is not available in a kids profile"_s);
        }
        return ok(QJsonObject{{u"data"_s, m_catalogue.episodesJson(*series, parts.value(3).toInt())}});
    });
    route("GET", u"episodes/*"_s, [this](const Request& request) {
        const std::optional<QJsonObject> episode = m_catalogue.episodeJson(segments(request).value(1));
        return episode ? ok(*episode) : notFound(u"Episode"_s);
    });
}

void LocalCloud::addDetailsRoutes()
{
    // Details a real cloud takes from TMDB, made up here from the catalogue itself.
    route("GET", u"tmdb/artwork"_s, [this](const Request& request) {
        const QString type = request.query.queryItemValue(u"type"_s);
        // Both "tv" and "series" select series; any other value, a missing one included, selects
        // movies.
        const Kind kind = type == "tv"_L1 || type == "series"_L1 ? Kind::Series : Kind::Movie;
        const QString tmdbId = request.query.queryItemValue(u"tmdbId"_s);
        const QString title = request.query.queryItemValue(u"title"_s, QUrl::FullyDecoded);
        for (const SeedCatalogue::Title& candidate : m_catalogue.titles(kind, forKids(request))) {
            // An id in the request decides alone, and the title is compared only when no id was
            // sent. With type=tv and tmdbId=200007 the series numbered 7 is found. An id that is
            // not a number converts to 0, which no title has.
            const bool byId = !tmdbId.isEmpty() && tmdbId.toInt() == SeedCatalogue::tmdbId(candidate);
            // The whole name has to match apart from case. Names can repeat between categories,
            // and the first match in catalogue order is the one answered.
            const bool byTitle = tmdbId.isEmpty() && candidate.name.compare(title, Qt::CaseInsensitive) == 0;
            if (!byId && !byTitle) {
                continue;
            }
            return ok(QJsonObject{{u"success"_s, true},
                {u"data"_s,
                    QJsonObject{{u"tmdbId"_s, SeedCatalogue::tmdbId(candidate)}, {u"title"_s, candidate.name},
                        {u"year"_s, candidate.year},
                        {u"overview"_s, u"Made up by the local cloud for "_s + candidate.name},
                        {u"rating"_s, candidate.rating},
                        {u"posterUrl"_s, m_catalogue.imageUrl(u"poster"_s, candidate.id).toString()},
                        {u"backdropUrl"_s, m_catalogue.imageUrl(u"backdrop"_s, candidate.id).toString()},
                        {u"runtimeMinutes"_s, 95}, {u"genres"_s, QJsonArray{u"Drama"_s, u"Family"_s}},
                        {u"tagline"_s, u"A local story"_s}, {u"certification"_s, u"PG"_s},
                        {u"director"_s, u"A. Director"_s},
                        {u"cast"_s, QJsonArray{u"First Actor"_s, u"Second Actor"_s}}}}});
        }
        // Finding nothing still counts as success; the null data is what tells the client.
        return ok(QJsonObject{{u"success"_s, true}, {u"data"_s, QJsonValue::Null}});
    });
    route("GET", u"tmdb/tv-episode"_s, [this](const Request& request) {
        const QString season = request.query.queryItemValue(u"season"_s);
        const QString episode = request.query.queryItemValue(u"episode"_s);
        // Builds a picture id from the query alone, without looking up the series: seriesTmdbId
        // 200001, season 2 and episode 3 give "tmdb-200001-s2e3". The same episode thus gets the
        // same still on each request.
        const QString still
            = u"tmdb-"_s + request.query.queryItemValue(u"seriesTmdbId"_s) + u"-s"_s + season + u'e' + episode;
        return ok(QJsonObject{{u"success"_s, true},
            {u"data"_s,
                QJsonObject{{u"name"_s, u"Episode "_s + episode},
                    {u"overview"_s, u"Season "_s + season + u", episode "_s + episode + u'.'},
                    {u"stillUrl"_s, m_catalogue.imageUrl(u"still"_s, still).toString()}}}});
    });
    route("GET", u"tmdb/search"_s, [this](const Request& request) {
        const QString type = request.query.queryItemValue(u"type"_s);
        const Kind kind = type == "tv"_L1 || type == "series"_L1 ? Kind::Series : Kind::Movie;
        const QString title = request.query.queryItemValue(u"title"_s, QUrl::FullyDecoded).trimmed();
        QJsonArray found;
        for (const SeedCatalogue::Title& candidate : m_catalogue.titles(kind, forKids(request))) {
            // The empty check is needed because contains() is true for an empty string, which
            // would list the first ten titles. Matches beyond ten are dropped.
            if (!title.isEmpty() && candidate.name.contains(title, Qt::CaseInsensitive) && found.size() < 10) {
                found.append(QJsonObject{{u"tmdbId"_s, SeedCatalogue::tmdbId(candidate)}, {u"title"_s, candidate.name},
                    {u"year"_s, candidate.year},
                    {u"posterUrl"_s, m_catalogue.imageUrl(u"poster"_s, candidate.id).toString()}});
            }
        }
        return ok(QJsonObject{{u"success"_s, true}, {u"data"_s, found}});
    });
    // Accepts the override and answers 201, but stores nothing, so later artwork answers stay as
    // they were.
    route("POST", u"tmdb/artwork/user-override"_s, [](const Request&) {
        return ok(QJsonObject{{u"success"_s, true}}, 201);
    });
    // The segments lie inside the generated media whatever its length, so a short walk
    // still meets the intro prompt and, at the credits, up next.
    route("GET", u"tmdb/skip-segments"_s, [this](const Request& request) {
        // Worked in whole seconds. At 180 the intro ends at 35, since 180 * 3 / 8 = 67 is over the
        // cap, and the outro runs from 150 to 175. At 60 the intro ends at 22 and the outro runs
        // from 50 to 55.
        const int length = m_media.seconds();
        return ok(QJsonObject{{u"data"_s,
            QJsonObject{{u"season"_s, request.query.queryItemValue(u"season"_s)},
                {u"episode"_s, request.query.queryItemValue(u"episode"_s)},
                {u"intro"_s, QJsonObject{{u"startSeconds"_s, 5}, {u"endSeconds"_s, std::min(35, length * 3 / 8)}}},
                {u"recap"_s, QJsonObject{{u"startSeconds"_s, 0}, {u"endSeconds"_s, 4}}},
                {u"outro"_s, QJsonObject{{u"startSeconds"_s, length * 5 / 6}, {u"endSeconds"_s, length - 5}}}}}});
    });
}

void LocalCloud::addMediaRoutes()
{
    route("GET", u"image-proxy/playlist"_s, [this](const Request& request) {
        const QUrl source(request.query.queryItemValue(u"url"_s, QUrl::FullyDecoded));
        // Only this server's own pictures: the stand-in never fetches from elsewhere.
        if (source.host() != m_server.origin().host() || source.port() != m_server.port()) {
            return error(404, u"IMAGE_NOT_FOUND"_s, u"Only the local cloud's pictures are served"_s);
        }
        return imageAnswer(source.path(QUrl::FullyEncoded));
    });
    // The stream proxy checks the access token it is given in the address.
    m_server.on("GET", u"stream-proxy"_s, [this](const Request& request) {
        // This route is registered on m_server itself, so both outcomes are passed through
        // logged() here by hand.
        if (!m_account.isSignedIn(request.query.queryItemValue(u"token"_s, QUrl::FullyDecoded))) {
            return logged(request, error(401, u"UNAUTHORIZED"_s, u"Unauthorized"_s));
        }
        return logged(request, mediaAnswer(QUrl(request.query.queryItemValue(u"url"_s, QUrl::FullyDecoded))));
    });
    rawRoute("GET", u"images/**"_s, [this](const Request& request) { return imageAnswer(request.path); });
    rawRoute("GET", u"media/**"_s, [this](const Request& request) {
        // A direct request carries just a path. Putting it on this server's origin gives
        // mediaAnswer the full address it checks, so direct and proxied streams take the same way.
        QUrl source = m_server.origin();
        source.setPath(request.path);
        return mediaAnswer(source);
    });
}

LocalCloud::Response LocalCloud::imageAnswer(const QString& path)
{
    // The id part allows percent signs but no slash, so an id such as "ch/001" has to arrive with
    // its slash encoded. It is decoded again before it reaches the drawing code.
    static const QRegularExpression shape(u"^/images/([a-z]+)/([A-Za-z0-9_%.-]+)\\.png$"_s);
    const QRegularExpressionMatch match = shape.match(path);
    const QByteArray png = match.hasMatch()
        ? m_art.png(match.captured(1), QUrl::fromPercentEncoding(match.captured(2).toLatin1()))
        : QByteArray();
    // Empty bytes stand for both failures: a path of the wrong shape and a kind that m_art does
    // not draw.
    if (png.isEmpty()) {
        return error(404, u"IMAGE_NOT_FOUND"_s, u"No such picture"_s);
    }
    // A picture depends on nothing but its kind and id, so a client may keep it for a day (86400
    // seconds).
    return Response::raw(png, "image/png").withHeader("Cache-Control", "max-age=86400");
}

// Checks the address first, then whether the media exists yet, and only then picks the answer by
// path. The name in front of .m3u8 or .mp4 is not looked at: channels share one playlist, and
// movies and episodes share one video.
LocalCloud::Response LocalCloud::mediaAnswer(const QUrl& source)
{
    const QString path = source.path();
    if (source.host() != m_server.origin().host() || source.port() != m_server.port()
        || !path.startsWith(u"/media/"_s)) {
        return error(404, u"STREAM_NOT_FOUND"_s, u"Only the local cloud's streams are served"_s);
    }
    if (!m_media.isReady()) {
        return error(503, u"MEDIA_NOT_READY"_s, u"The test media is still being made; try again shortly"_s);
    }
    if (path.startsWith(u"/media/hls/"_s)) {
        // "/media/hls/" is 11 characters long, so "/media/hls/segment003.ts" asks for
        // "segment003.ts".
        const std::optional<QByteArray> segment = m_media.hlsSegment(path.mid(11));
        return segment ? Response::raw(*segment, "video/mp2t") : notFound(u"Segment"_s);
    }
    if (path.endsWith(u".m3u8"_s)) {
        // Segments are named by absolute address: relative ones would resolve against the proxy's path.
        QByteArray playlist = m_media.hlsPlaylist().value_or(QByteArray());
        QUrl segmentBase = m_server.origin();
        segmentBase.setPath(u"/media/hls/"_s);
        // MultilineOption lets ^ and $ match at each line, so lines holding nothing but a segment
        // name are rewritten and the playlist's tag lines stay untouched.
        static const QRegularExpression segmentLine(u"^(segment\\d{3}\\.ts)$"_s, QRegularExpression::MultilineOption);
        QString text = QString::fromUtf8(playlist);
        text.replace(segmentLine, segmentBase.toString() + u"\\1"_s);
        return Response::raw(text.toUtf8(), "application/vnd.apple.mpegurl");
    }
    if (path.endsWith(u".mp4"_s)) {
        const std::optional<QByteArray> video = m_media.mp4();
        return video ? Response::raw(*video, "video/mp4") : notFound(u"Stream"_s);
    }
    return notFound(u"Stream"_s);
}

/*
 * Builds the location strings that RouteTable later matches and the route argument types read
 * back. Plain pages return fixed paths, while title and playlist pages append an encoded id
 * through withId. The playback builders fill a PlaybackRouteArguments and go through playback,
 * which writes the query that PlaybackRouteArguments::from parses. The fixed paths must agree with
 * the patterns in the route table, since fixed segments are compared literally.
 */
#include "core/router/routes.h"

#include "core/api/api_url.h"

namespace {

QString withId(QString path, const QString& id)
{
    // The id is encoded here, so callers pass it raw; encoding it beforehand would leave one layer
    // on after the router decodes it.
    return path + QLatin1Char('/') + encodeUriComponent(id);
}

// The same segment with its first (ASCII) letter percent-encoded. The router compares
// fixed segments as written and hands parameters over decoded, so such a segment
// still carries the id but is never taken for the fixed page spelled like it.
QString escapedFirstLetter(const QString& segment)
{
    // For "new", the letter n is 0x6E, giving "%6Eew": unlike "new" as written, yet decoded to
    // "new" as a parameter. The segment must not be empty, and its first character needs a
    // two-digit hex code.
    return QLatin1Char('%') + QString::number(segment.front().unicode(), 16).toUpper() + segment.mid(1);
}

void addQuery(QString* location, QLatin1StringView key, const QString& encodedValue)
{
    // The first parameter is joined with "?", later ones with "&". The value is appended as it is,
    // so the caller must have encoded it.
    location->append(location->contains(QLatin1Char('?')) ? QLatin1Char('&') : QLatin1Char('?'));
    location->append(key + QLatin1Char('=') + encodedValue);
}

} // namespace

QString Routes::login()
{
    return QStringLiteral("/login");
}

QString Routes::registerAccount()
{
    return QStringLiteral("/register");
}

QString Routes::forgotPassword()
{
    return QStringLiteral("/forgot-password");
}

QString Routes::tvPair()
{
    return QStringLiteral("/tv-pair");
}

QString Routes::profileSelection()
{
    return QStringLiteral("/profiles");
}

QString Routes::serverCodeEntry()
{
    return QStringLiteral("/connect-server-code");
}

QString Routes::serverManualEntry()
{
    return QStringLiteral("/connect-server-manual");
}

QString Routes::home()
{
    return QStringLiteral("/home");
}

QString Routes::movieDetails(const QString& id)
{
    return withId(QStringLiteral("/movies"), id);
}

QString Routes::seriesDetails(const QString& id)
{
    return withId(QStringLiteral("/series"), id);
}

QString Routes::settings()
{
    return QStringLiteral("/settings");
}

QString Routes::playlists()
{
    return QStringLiteral("/settings/playlists");
}

QString Routes::playlistNew()
{
    return QStringLiteral("/settings/playlists/new");
}

QString Routes::playlistEdit(const QString& id)
{
    const QString location = withId(playlists(), id);
    // The two are equal only when the id encodes to exactly "new". That location would open the
    // new-playlist page, because a static segment beats `:id` in RouteTable::match.
    if (location != playlistNew()) {
        return location;
    }
    return playlists() + QLatin1Char('/') + escapedFirstLetter(id);
}

QString Routes::playbackSettings()
{
    return QStringLiteral("/settings/playback");
}

QString Routes::channelPlayback(const QString& channelId)
{
    PlaybackRouteArguments arguments;
    arguments.contentId = channelId;
    // The other fields stay unset, so channel 7 gives "/playback?contentId=7&contentType=live".
    arguments.contentType = QStringLiteral("live");
    return playback(arguments);
}

QString Routes::playback(const PlaybackRouteArguments& arguments)
{
    QString location = QStringLiteral("/playback");
    // The content id and type are written even when empty. For the type this matters: if it were
    // left out, it would read back as "movie".
    addQuery(&location, QLatin1StringView("contentId"), encodeUriComponent(arguments.contentId));
    addQuery(&location, QLatin1StringView("contentType"), encodeUriComponent(arguments.contentType));
    // Tests for presence, not for a non-zero value, so a position of 0 is written and stays
    // distinct from having none.
    if (arguments.startPosition) {
        addQuery(&location, QLatin1StringView("startPosition"), QString::number(*arguments.startPosition));
    }
    // PlaybackRouteArguments::from reads an empty series id as absent, so leaving it out loses
    // nothing.
    if (arguments.seriesId && !arguments.seriesId->isEmpty()) {
        addQuery(&location, QLatin1StringView("seriesId"), encodeUriComponent(*arguments.seriesId));
    }
    // Zero and negative ids are left out and so read back as none.
    if (arguments.seriesTmdbId && *arguments.seriesTmdbId > 0) {
        addQuery(&location, QLatin1StringView("seriesTmdbId"), QString::number(*arguments.seriesTmdbId));
    }
    return location;
}

QString Routes::liveTvBrowse()
{
    return QStringLiteral("/live-tv/browse");
}

QString Routes::movies()
{
    return QStringLiteral("/movies");
}

QString Routes::series()
{
    return QStringLiteral("/series");
}

QString Routes::liveTv()
{
    return QStringLiteral("/live-tv");
}

QString Routes::history()
{
    return QStringLiteral("/favorites/history");
}

QString Routes::episodePlayback(const QString& episodeId)
{
    PlaybackRouteArguments arguments;
    arguments.contentId = episodeId;
    // Must be set explicitly, since a location without a content type is read as a movie. With no
    // start position set, none appears in the query.
    arguments.contentType = QStringLiteral("episode");
    return playback(arguments);
}

QString Routes::favoritesList()
{
    return QStringLiteral("/favorites/list");
}

QString Routes::search()
{
    return QStringLiteral("/search");
}

QString Routes::favorites()
{
    return QStringLiteral("/favorites");
}

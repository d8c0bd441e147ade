#include "core/router/routes.h"

#include "core/api/api_url.h"

namespace {

QString withId(QString path, const QString& id)
{
    return path + QLatin1Char('/') + encodeUriComponent(id);
}

void addQuery(QString* location, QLatin1StringView key, const QString& encodedValue)
{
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
    return withId(playlists(), id);
}

QString Routes::playbackSettings()
{
    return QStringLiteral("/settings/playback");
}

QString Routes::channelPlayback(const QString& channelId)
{
    PlaybackRouteArguments arguments;
    arguments.contentId = channelId;
    arguments.contentType = QStringLiteral("live");
    return playback(arguments);
}

QString Routes::playback(const PlaybackRouteArguments& arguments)
{
    QString location = QStringLiteral("/playback");
    addQuery(&location, QLatin1StringView("contentId"), encodeUriComponent(arguments.contentId));
    addQuery(&location, QLatin1StringView("contentType"), encodeUriComponent(arguments.contentType));
    if (arguments.startPosition) {
        addQuery(&location, QLatin1StringView("startPosition"), QString::number(*arguments.startPosition));
    }
    if (arguments.seriesId && !arguments.seriesId->isEmpty()) {
        addQuery(&location, QLatin1StringView("seriesId"), encodeUriComponent(*arguments.seriesId));
    }
    if (arguments.seriesTmdbId && *arguments.seriesTmdbId > 0) {
        addQuery(&location, QLatin1StringView("seriesTmdbId"), QString::number(*arguments.seriesTmdbId));
    }
    return location;
}

QString Routes::deviceManagement()
{
    return QStringLiteral("/settings/devices");
}

QString Routes::notificationsSettings()
{
    return QStringLiteral("/settings/notifications");
}

QString Routes::approveTv()
{
    return QStringLiteral("/approve-tv");
}

/*
 * Builds the JSON body of an update. The name is inserted directly, so it is present even when
 * empty, while credentials and optional texts use different writers because their missing values
 * mean different things.
 */
#include "features/playlists/data/update_playlist_request.h"

#include "features/playlists/data/playlist_request_fields.h"

using namespace PlaylistRequestFields;

QJsonObject UpdatePlaylistRequest::toJson() const
{
    QJsonObject body = describeSource(sourceType, serverUrl);
    body.insert(QStringLiteral("name"), name);
    writeGiven(body, QStringLiteral("username"), username);
    writeGiven(body, QStringLiteral("password"), password);
    writeOrNull(body, QStringLiteral("epgUrl"), epgUrl);
    writeOrNull(body, QStringLiteral("fetchUserAgent"), fetchUserAgent);
    writeOrNull(body, QStringLiteral("fetchReferer"), fetchReferer);
    return body;
}

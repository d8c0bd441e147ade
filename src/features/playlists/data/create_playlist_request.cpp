/*
 * Builds the JSON body for registering a source, leaving out optional fields according to the
 * writing rule chosen for each.
 */
#include "features/playlists/data/create_playlist_request.h"

#include "features/playlists/data/playlist_request_fields.h"

using namespace PlaylistRequestFields;

QJsonObject CreatePlaylistRequest::toJson() const
{
    QJsonObject body = describeSource(sourceType, serverUrl);
    body.insert(QStringLiteral("name"), name);
    // An empty user name or password is still sent, while an empty guide address is left out as if
    // absent.
    writeGiven(body, QStringLiteral("username"), username);
    writeGiven(body, QStringLiteral("password"), password);
    writeNonEmpty(body, QStringLiteral("epgUrl"), epgUrl);
    writeTrimmed(body, QStringLiteral("fetchUserAgent"), fetchUserAgent);
    writeTrimmed(body, QStringLiteral("fetchReferer"), fetchReferer);
    body.insert(QStringLiteral("activate"), activate);
    return body;
}

/*
 * Builds the JSON body of a connection test. describeSource starts it from the source type and
 * address; the credentials then go through writeNonEmpty and the three optional texts through
 * writeTrimmed.
 */
#include "features/playlists/data/test_playlist_connection_request.h"

#include "features/playlists/data/playlist_request_fields.h"

using namespace PlaylistRequestFields;

QJsonObject TestPlaylistConnectionRequest::toJson() const
{
    QJsonObject body = describeSource(sourceType, serverUrl);
    writeNonEmpty(body, QStringLiteral("username"), username);
    writeNonEmpty(body, QStringLiteral("password"), password);
    writeTrimmed(body, QStringLiteral("epgUrl"), epgUrl);
    writeTrimmed(body, QStringLiteral("fetchUserAgent"), fetchUserAgent);
    writeTrimmed(body, QStringLiteral("fetchReferer"), fetchReferer);
    return body;
}

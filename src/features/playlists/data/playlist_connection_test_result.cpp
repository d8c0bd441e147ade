/*
 * Converts the reply of a connection test; a reply without a verdict counts as failed, and one
 * without a message gives an empty text.
 */
#include "features/playlists/data/playlist_connection_test_result.h"

#include "features/playlists/data/strict_json_object.h"

PlaylistConnectionTestResult PlaylistConnectionTestResult::fromJson(const QJsonValue& json)
{
    const auto object = StrictJsonObject::from(json, QStringLiteral("connection test"));
    return {
        .ok = object.optionalBool(QStringLiteral("ok")).value_or(false),
        .message = object.optionalString(QStringLiteral("message")).value_or(QString()),
    };
}

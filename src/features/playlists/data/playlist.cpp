/*
 * Converts a cloud record into a Playlist and compares two playlists field by field. A wrongly
 * typed field throws out of fromJson(), so no half-filled playlist is returned.
 */
#include "features/playlists/data/playlist.h"

#include "features/playlists/data/strict_json_object.h"

Playlist Playlist::fromJson(const QJsonValue& json)
{
    const auto object = StrictJsonObject::from(json, QStringLiteral("playlist"));
    Playlist playlist;
    playlist.id = object.requiredString(QStringLiteral("id"));
    playlist.name = object.optionalString(QStringLiteral("name")).value_or(QStringLiteral("Playlist"));
    // A missing kind becomes an empty text, which the wire mapping resolves to Xtream.
    playlist.sourceType
        = playlistSourceTypeFromWire(object.optionalString(QStringLiteral("sourceType")).value_or(QString()));
    playlist.serverUrl = object.optionalString(QStringLiteral("serverUrl")).value_or(QString());
    playlist.hasUsername = object.optionalBool(QStringLiteral("hasUsername")).value_or(false);
    playlist.hasPassword = object.optionalBool(QStringLiteral("hasPassword")).value_or(false);
    // These three stay absent when the reply has no value, so hasSameFields() can tell absent from
    // empty, although the text getters return an empty string for both.
    playlist.epgUrl = object.optionalString(QStringLiteral("epgUrl"));
    playlist.fetchUserAgent = object.optionalString(QStringLiteral("fetchUserAgent"));
    playlist.fetchReferer = object.optionalString(QStringLiteral("fetchReferer"));
    playlist.isActive = object.optionalBool(QStringLiteral("isActive")).value_or(false);
    return playlist;
}

bool Playlist::hasSameFields(const Playlist& other) const
{
    // operator== compares ids only, so a renamed playlist is equal there but different here. A new
    // member must be added to this list by hand, or changes to it go unnoticed.
    return id == other.id && name == other.name && sourceType == other.sourceType && serverUrl == other.serverUrl
        && hasUsername == other.hasUsername && hasPassword == other.hasPassword && epgUrl == other.epgUrl
        && fetchUserAgent == other.fetchUserAgent && fetchReferer == other.fetchReferer && isActive == other.isActive;
}

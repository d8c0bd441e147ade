/*
 * Small writers that put optional texts into a request body. They differ in what they do with
 * absent, empty and blank values, so the choice of writer decides whether a key appears at all.
 */
#include "features/playlists/data/playlist_request_fields.h"

namespace PlaylistRequestFields {

QJsonObject describeSource(PlaylistSourceType sourceType, const QString& serverUrl)
{
    return {
        {QStringLiteral("sourceType"), playlistSourceTypeWire(sourceType)},
        {QStringLiteral("serverUrl"), serverUrl},
    };
}

void writeGiven(QJsonObject& body, const QString& key, const std::optional<QString>& value)
{
    if (value) {
        body.insert(key, *value);
    }
}

// Only a truly empty text is dropped: two spaces are written here, whereas writeTrimmed() would
// omit them.
void writeNonEmpty(QJsonObject& body, const QString& key, const std::optional<QString>& value)
{
    if (value && !value->isEmpty()) {
        body.insert(key, *value);
    }
}

void writeTrimmed(QJsonObject& body, const QString& key, const std::optional<QString>& value)
{
    if (!value) {
        return;
    }
    const QString trimmed = value->trimmed();
    if (!trimmed.isEmpty()) {
        body.insert(key, trimmed);
    }
}

// Keeps the key even without a value, so the receiver can tell an explicit null from an omitted
// key.
void writeOrNull(QJsonObject& body, const QString& key, const std::optional<QString>& value)
{
    body.insert(key, value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null));
}

} // namespace PlaylistRequestFields

#pragma once

#include "features/playlists/data/playlist_source_type.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The writing rules the three playlist request bodies share.
namespace PlaylistRequestFields {

// The keys every body starts with: the kind as its wire text and the address.
QJsonObject describeSource(PlaylistSourceType sourceType, const QString& serverUrl);

// Written when given, exactly as given (an empty text too).
void writeGiven(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Written when given and not empty, unchanged.
void writeNonEmpty(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Written trimmed when the trimmed text is not empty.
void writeTrimmed(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Always written: the text unchanged, or null when none.
void writeOrNull(QJsonObject& body, const QString& key, const std::optional<QString>& value);

} // namespace PlaylistRequestFields

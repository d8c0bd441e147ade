#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The writing rules the three playlist request bodies share.
namespace PlaylistRequestFields {

// Written when given, exactly as given (an empty text too).
void writeGiven(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Written when given and not empty, unchanged.
void writeNonEmpty(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Written trimmed when the trimmed text is not empty.
void writeTrimmed(QJsonObject& body, const QString& key, const std::optional<QString>& value);
// Always written: the text unchanged, or null when none.
void writeOrNull(QJsonObject& body, const QString& key, const std::optional<QString>& value);

} // namespace PlaylistRequestFields

/*
 * Builds the JSON of one profile record with its eight keys set, so a test can serve it from the
 * fake cloud or parse it straight into a Profile.
 */
#pragma once

#include <QJsonObject>
#include <QString>

namespace tavrin::test {

// A profile record as the cloud lists it.
inline QJsonObject profileJson(const QString& id, const QString& name, bool hasPin = false, bool isKids = false,
    const QJsonValue& avatarUrl = QJsonValue::Null)
{
    // avatarUrl stays in the object as an explicit null when the caller gives none.
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("userId"), QStringLiteral("user-1")},
        {QStringLiteral("name"), name},
        {QStringLiteral("avatarUrl"), avatarUrl},
        {QStringLiteral("hasPin"), hasPin},
        {QStringLiteral("isKids"), isKids},
        {QStringLiteral("createdAt"), QStringLiteral("2024-03-01T10:00:00Z")},
        {QStringLiteral("updatedAt"), QStringLiteral("2024-03-01T10:00:00Z")},
    };
}

} // namespace tavrin::test

#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// Reads the fields of one JSON object of a cloud reply strictly: an absent field or a
// JSON null counts as "not given", while a present value of another JSON type fails
// the whole reply with a PlaylistReplyFormatError.
class StrictJsonObject {
public:
    // `record` names the record in error texts, e.g. "playlist".
    static StrictJsonObject from(const QJsonValue& value, const QString& record);

    QString requiredString(const QString& key) const;
    std::optional<QString> optionalString(const QString& key) const;
    std::optional<bool> optionalBool(const QString& key) const;
    // A JSON number with its fraction cut toward zero.
    std::optional<qint64> optionalInteger(const QString& key) const;
    // A nested object that must be present and must be an object.
    StrictJsonObject requiredObject(const QString& key) const;

private:
    StrictJsonObject(QJsonObject object, QString record);

    // The value when present and not null.
    std::optional<QJsonValue> given(const QString& key) const;
    // The same, failing when the value is not of the type `isType` tests for.
    std::optional<QJsonValue> givenOfType(
        const QString& key, bool (QJsonValue::*isType)() const, const char* expected) const;
    [[noreturn]] void fail(const QString& key, const char* expected) const;

    QJsonObject m_object;
    QString m_record;
};

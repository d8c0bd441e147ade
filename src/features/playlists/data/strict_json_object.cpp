/*
 * Typed reads over one JSON object that give back a value or throw PlaylistReplyFormatError. The
 * optional reads go through givenOfType, which uses given to sort out what was not sent and then
 * tests the JSON type; the required reads add a failure for a missing value.
 */
#include "features/playlists/data/strict_json_object.h"

#include "features/playlists/data/playlist_reply_format_error.h"

#include <cmath>

StrictJsonObject::StrictJsonObject(QJsonObject object, QString record)
    : m_object(std::move(object))
    , m_record(std::move(record))
{ }

StrictJsonObject StrictJsonObject::from(const QJsonValue& value, const QString& record)
{
    if (!value.isObject()) {
        throw PlaylistReplyFormatError(
            QStringLiteral("Malformed %1 reply: not a JSON object").arg(record).toStdString());
    }
    return StrictJsonObject(value.toObject(), record);
}

std::optional<QJsonValue> StrictJsonObject::given(const QString& key) const
{
    const QJsonValue value = m_object.value(key);
    if (value.isUndefined() || value.isNull()) {
        return std::nullopt;
    }
    return value;
}

void StrictJsonObject::fail(const QString& key, const char* expected) const
{
    // The three-argument arg fills the markers in one pass, so a key that itself contains "%3" is
    // not substituted again.
    throw PlaylistReplyFormatError(QStringLiteral("Malformed %1 reply: \"%2\" is not %3")
                                       .arg(m_record, key, QLatin1String(expected))
                                       .toStdString());
}

std::optional<QJsonValue> StrictJsonObject::givenOfType(
    const QString& key, bool (QJsonValue::*isType)() const, const char* expected) const
{
    auto value = given(key);
    if (value && !((*value).*isType)()) {
        fail(key, expected);
    }
    return value;
}

QString StrictJsonObject::requiredString(const QString& key) const
{
    const auto value = optionalString(key);
    if (!value) {
        // fail does not return, so the dereference below is reached only with a value.
        fail(key, "a text");
    }
    return *value;
}

std::optional<QString> StrictJsonObject::optionalString(const QString& key) const
{
    const auto value = givenOfType(key, &QJsonValue::isString, "a text");
    return value ? std::optional(value->toString()) : std::nullopt;
}

std::optional<bool> StrictJsonObject::optionalBool(const QString& key) const
{
    const auto value = givenOfType(key, &QJsonValue::isBool, "a boolean");
    return value ? std::optional(value->toBool()) : std::nullopt;
}

std::optional<qint64> StrictJsonObject::optionalInteger(const QString& key) const
{
    const auto value = givenOfType(key, &QJsonValue::isDouble, "a number");
    if (!value) {
        return std::nullopt;
    }
    // Cuts toward zero: 7.9 gives 7 and -7.9 gives -7.
    const double whole = std::trunc(value->toDouble());
    // Beyond this range the conversion to an integer is undefined; no count is that large.
    constexpr double limit = 9.0e15;
    // The negated comparison also refuses NaN, for which a plain "greater than limit" test would
    // be false. Up to this limit a double still holds whole numbers exactly.
    if (!(std::abs(whole) <= limit)) {
        fail(key, "a number in range");
    }
    return static_cast<qint64>(whole);
}

StrictJsonObject StrictJsonObject::requiredObject(const QString& key) const
{
    const auto value = givenOfType(key, &QJsonValue::isObject, "an object");
    if (!value) {
        fail(key, "an object");
    }
    // The nested reader keeps the outer record name, so its errors name the same record.
    return StrictJsonObject(value->toObject(), m_record);
}

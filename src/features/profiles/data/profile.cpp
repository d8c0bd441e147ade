/*
 * Reads a profile from the cloud's JSON and writes one out again. A small field reader looks each
 * value up by its camelCase and then its snake_case key and checks its type. A missing required
 * field or a wrongly typed one throws ProfileFormatError, so the caller gets a fully read profile
 * or none. The PIN hash is reduced to a flag while reading and is written as null.
 */
#include "features/profiles/data/profile.h"

#include "features/profiles/data/profile_format_error.h"

#include <QLatin1StringView>

namespace {

// One field that the cloud may send in camelCase or snake_case.
struct FieldKeys {
    // Error messages name the field by this spelling, whichever one was sent.
    QLatin1StringView camel;
    // Empty for a field with a single spelling.
    QLatin1StringView snake;
};

// Typed reads over one JSON object. Only a reference is kept, so the object must outlive the
// reader; fromJson holds it in a local declared before the reader.
class ProfileFields {
public:
    explicit ProfileFields(const QJsonObject& object)
        : m_object(object)
    { }

    // The first value that is neither absent nor null.
    QJsonValue given(FieldKeys keys) const
    {
        const QJsonValue camel = m_object.value(keys.camel);
        if (!camel.isNull() && !camel.isUndefined()) {
            return camel;
        }
        // The snake_case value is returned as it stands, even when null, so callers test for null
        // as well as undefined.
        return keys.snake.isEmpty() ? QJsonValue(QJsonValue::Undefined) : m_object.value(keys.snake);
    }

    // Optional covers absence only: a missing or null value gives none, but a number in place of
    // text throws.
    std::optional<QString> optionalText(FieldKeys keys) const
    {
        const QJsonValue value = given(keys);
        if (value.isNull() || value.isUndefined()) {
            return std::nullopt;
        }
        if (!value.isString()) {
            fail(keys, "text");
        }
        return value.toString();
    }

    // An empty string counts as present and is accepted.
    QString requiredText(FieldKeys keys) const
    {
        if (auto text = optionalText(keys)) {
            return *text;
        }
        missing(keys);
    }

    // Absent or null reads as false, while 1 or "true" is not a JSON boolean and throws.
    bool flag(FieldKeys keys) const
    {
        const QJsonValue value = given(keys);
        if (value.isNull() || value.isUndefined()) {
            return false;
        }
        if (!value.isBool()) {
            fail(keys, "a boolean");
        }
        return value.toBool();
    }

    // Fails in two ways: requiredText throws when the value is missing or not text, and text that
    // does not parse, such as "yesterday", is reported here.
    QDateTime requiredTime(FieldKeys keys) const
    {
        const QString text = requiredText(keys);
        QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
        if (!time.isValid()) {
            fail(keys, "an ISO-8601 date-time");
        }
        return time;
    }

private:
    [[noreturn]] static void fail(FieldKeys keys, const char* expected)
    {
        throw ProfileFormatError(
            QStringLiteral("Profile field \"%1\" is not %2").arg(keys.camel, QLatin1StringView(expected)));
    }
    // Declared as not returning, which lets requiredText end in this call without a return value.
    [[noreturn]] static void missing(FieldKeys keys)
    {
        throw ProfileFormatError(QStringLiteral("Profile field \"%1\" is missing").arg(keys.camel));
    }

    const QJsonObject& m_object;
};

constexpr FieldKeys idKeys{QLatin1StringView("id"), {}};
constexpr FieldKeys userIdKeys{QLatin1StringView("userId"), QLatin1StringView("user_id")};
constexpr FieldKeys nameKeys{QLatin1StringView("name"), {}};
constexpr FieldKeys avatarUrlKeys{QLatin1StringView("avatarUrl"), QLatin1StringView("avatar_url")};
constexpr FieldKeys pinHashKeys{QLatin1StringView("pinHash"), QLatin1StringView("pin_hash")};
constexpr FieldKeys hasPinKeys{QLatin1StringView("hasPin"), QLatin1StringView("has_pin")};
constexpr FieldKeys isKidsKeys{QLatin1StringView("isKids"), QLatin1StringView("is_kids")};
constexpr FieldKeys createdAtKeys{QLatin1StringView("createdAt"), QLatin1StringView("created_at")};
constexpr FieldKeys updatedAtKeys{QLatin1StringView("updatedAt"), QLatin1StringView("updated_at")};

} // namespace

Profile Profile::fromJson(const QJsonValue& json)
{
    if (!json.isObject()) {
        throw ProfileFormatError(QStringLiteral("Profile is not a JSON object"));
    }
    const QJsonObject object = json.toObject();
    const ProfileFields fields(object);

    Profile profile;
    profile.id = fields.requiredText(idKeys);
    // A profile without a user id is accepted with an empty one, unlike a missing id or name.
    profile.userId = fields.optionalText(userIdKeys).value_or(QString());
    profile.name = fields.requiredText(nameKeys);
    profile.avatarUrl = fields.optionalText(avatarUrlKeys);
    // Any hash that is not a non-empty text counts as none; its value is never kept.
    const QJsonValue pinHash = fields.given(pinHashKeys);
    // The hash is read through `given` rather than optionalText, so one of the wrong type does not
    // reject the profile.
    profile.hasPinHash = pinHash.isString() && !pinHash.toString().isEmpty();
    // At most one of the two PIN flags is true, as a hash overrules the cloud's own flag. That
    // flag is still read first, so a non-boolean throws even beside a hash.
    profile.hasPinFromApi = fields.flag(hasPinKeys) && !profile.hasPinHash;
    profile.isKids = fields.flag(isKidsKeys);
    profile.createdAt = fields.requiredTime(createdAtKeys);
    profile.updatedAt = fields.requiredTime(updatedAtKeys);
    return profile;
}

QJsonObject Profile::toJson() const
{
    // With only the hash's presence kept, "pinHash" has no value to carry and goes out as null;
    // hasPin() supplies the PIN flag. An avatar that is not set is also written as null, not left
    // out.
    return QJsonObject{
        {QStringLiteral("id"), id},
        {QStringLiteral("userId"), userId},
        {QStringLiteral("name"), name},
        {QStringLiteral("avatarUrl"), avatarUrl ? QJsonValue(*avatarUrl) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("pinHash"), QJsonValue(QJsonValue::Null)},
        {QStringLiteral("hasPinFromApi"), hasPin()},
        {QStringLiteral("isKids"), isKids},
        {QStringLiteral("createdAt"), createdAt.toString(Qt::ISODateWithMs)},
        {QStringLiteral("updatedAt"), updatedAt.toString(Qt::ISODateWithMs)},
    };
}

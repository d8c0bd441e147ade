#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QMetaType>
#include <QString>
#include <optional>

// A viewer profile of the account as the cloud lists it. The PIN hash the cloud may
// send is never kept: only the fact that one was sent survives, which is all the PIN
// test needs (the cloud verifies PINs itself).
struct Profile {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id CONSTANT)
    Q_PROPERTY(QString userId MEMBER userId CONSTANT)
    Q_PROPERTY(QString name MEMBER name CONSTANT)
    Q_PROPERTY(QString avatarUrl READ avatarUrlText CONSTANT)
    Q_PROPERTY(bool hasPin READ hasPin CONSTANT)
    Q_PROPERTY(bool isKids MEMBER isKids CONSTANT)

public:
    QString id;
    QString userId;
    QString name;
    // A built-in avatar key ("avatar_7") or an image address.
    std::optional<QString> avatarUrl;
    // The cloud sent a non-empty PIN hash.
    bool hasPinHash = false;
    // The cloud's has-PIN flag, set only when no hash was sent.
    bool hasPinFromApi = false;
    bool isKids = false;
    QDateTime createdAt;
    QDateTime updatedAt;

    // Reads camelCase keys first and their snake_case form when the first is absent or
    // null. Throws ProfileFormatError for a missing required field, a value of another
    // JSON type or a date that does not parse.
    static Profile fromJson(const QJsonValue& json);
    // The map form; "pinHash" is always null, and "hasPinFromApi" tells whether the
    // profile has a PIN, so a reader of the map never misses one.
    QJsonObject toJson() const;

    // The only PIN test: choosing this profile asks for its PIN.
    bool hasPin() const { return hasPinFromApi || hasPinHash; }
    QString avatarUrlText() const { return avatarUrl.value_or(QString()); }

    // A profile is identified by its id alone.
    bool operator==(const Profile& other) const { return id == other.id; }
};

inline size_t qHash(const Profile& profile, size_t seed = 0)
{
    return qHash(profile.id, seed);
}

Q_DECLARE_METATYPE(Profile)

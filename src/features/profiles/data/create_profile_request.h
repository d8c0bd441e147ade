#pragma once

#include <QJsonObject>
#include <QString>
#include <optional>

// The body of a profile creation. It may carry a PIN, so it has no printable form.
struct CreateProfileRequest {
    QString name;
    QString avatarUrl;
    std::optional<QString> pin;
    bool isKids = false;

    // "pin" is written only when a PIN is given.
    QJsonObject toJson() const;

    bool operator==(const CreateProfileRequest&) const = default;
};

/*
 * Builds the request's JSON body; the PIN is tested for presence, not content, so an empty one is
 * still written.
 */
#include "features/profiles/data/create_profile_request.h"

QJsonObject CreateProfileRequest::toJson() const
{
    QJsonObject body{
        {QStringLiteral("name"), name},
        {QStringLiteral("avatarUrl"), avatarUrl},
    };
    if (pin) {
        body.insert(QStringLiteral("pin"), *pin);
    }
    body.insert(QStringLiteral("isKids"), isKids);
    return body;
}

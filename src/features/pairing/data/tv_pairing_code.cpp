/*
 * Reads a pairing reply into a code and its expiry, and throws TvPairingReplyError as soon as a
 * member does not fit.
 */
#include "features/pairing/data/tv_pairing_code.h"

#include "features/pairing/data/tv_pairing_reply_error.h"

#include <QJsonValue>

namespace {

QString requiredText(const QJsonObject& reply, const QString& key)
{
    const QJsonValue value = reply.value(key);
    // A missing key reads as Undefined, so this one test covers absent, null and wrongly typed
    // members. An empty text passes.
    if (!value.isString()) {
        throw TvPairingReplyError("pairing reply: '" + key.toStdString() + "' is missing or not a text");
    }
    return value.toString();
}

} // namespace

TvPairingCode TvPairingCode::fromJson(const QJsonObject& reply)
{
    TvPairingCode parsed;
    parsed.code = requiredText(reply, QStringLiteral("code"));
    parsed.expiresAt = parseExpiry(reply);
    return parsed;
}

QDateTime TvPairingCode::parseExpiry(const QJsonObject& reply)
{
    const QDateTime at = QDateTime::fromString(requiredText(reply, QStringLiteral("expiresAt")), Qt::ISODateWithMs);
    if (!at.isValid()) {
        throw TvPairingReplyError("pairing reply: 'expiresAt' is not a date-time");
    }
    return at;
}

/*
 * Reduces the cloud's reply to success or one of two failures, which differ only in their message.
 */
#include "features/profiles/data/pin_verification_result.h"

#include <QJsonObject>

const PinVerificationResult PinVerificationResult::succeeded{true, std::nullopt};

PinVerificationResult PinVerificationResult::fromAnswer(const QJsonValue& answer)
{
    const PinVerificationResult incorrect = failure(QStringLiteral("Incorrect PIN"));
    const PinVerificationResult unverified = failure(QStringLiteral("Failed to verify PIN"));
    if (!answer.isObject()) {
        return unverified;
    }
    const QJsonObject reply = answer.toObject();
    QJsonValue valid = reply.value(QStringLiteral("valid"));
    // `isValid` is consulted only when `valid` is absent or null; a `valid` of "yes" stays and
    // ends as unverified.
    if (valid.isNull() || valid.isUndefined()) {
        valid = reply.value(QStringLiteral("isValid"));
    }
    // An object with neither key, such as {}, is a wrong PIN, whereas a reply that is no object is
    // unverified.
    if (valid.isNull() || valid.isUndefined()) {
        return incorrect;
    }
    if (!valid.isBool()) {
        return unverified;
    }
    return valid.toBool() ? succeeded : incorrect;
}

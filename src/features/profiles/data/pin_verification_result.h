#pragma once

#include <QJsonValue>
#include <QString>
#include <optional>

// The cloud's answer to a profile PIN. A failure carries its English message, which
// also tells a wrong PIN ("Incorrect PIN") from a cloud that could not be asked.
struct PinVerificationResult {
    bool success = false;
    std::optional<QString> message;

    static const PinVerificationResult succeeded;
    static PinVerificationResult failure(QString message) { return {false, std::move(message)}; }
    // The reading of the cloud's answer to a PIN check: `valid` (or `isValid`) true
    // passes, false or absent is a wrong PIN, anything else leaves the PIN unverified.
    static PinVerificationResult fromAnswer(const QJsonValue& answer);

    bool operator==(const PinVerificationResult&) const = default;
};

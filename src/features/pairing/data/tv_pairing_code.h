#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QString>

// A pairing code as the cloud issued it, with the instant it stops being valid.
struct TvPairingCode {
    // Kept exactly as received: no trimming, no filtering.
    QString code;
    QDateTime expiresAt;

    // Reads `code` (a text) and `expiresAt` (an ISO-8601 date-time text; without a zone it
    // is local time). Throws TvPairingReplyError when either is missing, of another type
    // or not a date-time.
    static TvPairingCode fromJson(const QJsonObject& reply);
    // The reply's `expiresAt` as fromJson reads it, with the same failures.
    static QDateTime parseExpiry(const QJsonObject& reply);

    bool operator==(const TvPairingCode&) const = default;
};

#pragma once

#include <QString>
#include <QUrl>

// Rules for the addresses handed to the video engine and for writing them down.
class StreamAddress {
public:
    // Catalogue streams play only over the network: http, https, rtmp, rtsp, udp or rtp.
    static bool isPlayable(const QUrl& url);

    // `text` with every token and provider credential replaced by "***" (see
    // redactAddressCredentials).
    static QString redacted(const QString& text);
};

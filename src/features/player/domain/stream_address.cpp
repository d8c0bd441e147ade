/*
 * Checks stream addresses against a fixed list of network schemes and passes texts on to the
 * shared redaction helper.
 */
#include "features/player/domain/stream_address.h"

#include "core/utils/address_redaction.h"

bool StreamAddress::isPlayable(const QUrl& url)
{
    static const QStringList networkSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtmp"),
        QStringLiteral("rtsp"), QStringLiteral("udp"), QStringLiteral("rtp")};
    // A host is required too, so an address that names only a path is refused.
    return url.isValid() && !url.host().isEmpty() && networkSchemes.contains(url.scheme().toLower());
}

QString StreamAddress::redacted(const QString& text)
{
    return redactAddressCredentials(text);
}

#include "features/player/domain/stream_address.h"

#include <QRegularExpression>

bool StreamAddress::isPlayable(const QUrl& url)
{
    static const QStringList networkSchemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("rtmp"),
        QStringLiteral("rtsp"), QStringLiteral("udp"), QStringLiteral("rtp")};
    return url.isValid() && !url.host().isEmpty() && networkSchemes.contains(url.scheme().toLower());
}

QString StreamAddress::redacted(const QString& text)
{
    // A query parameter named token, access_token or refresh_token, plain or percent-encoded;
    // its value runs to the next separator, encoded or not.
    static const QRegularExpression tokenValue(
        QStringLiteral(R"(((?:[?&;]|%3[Ff]|%26)(?:access_|refresh_)?token(?:=|%3[Dd]))(?:(?!%26)[^&\s"'<>#])+)"),
        QRegularExpression::CaseInsensitiveOption);
    QString masked = text;
    masked.replace(tokenValue, QStringLiteral("\\1***"));
    return masked;
}

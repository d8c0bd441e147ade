#include "core/api/api_url.h"

#include <QRegularExpression>

QString encodeUriComponent(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text, QByteArrayLiteral("!*'()")));
}

QString encodePathSegment(const QString& id)
{
    return encodeUriComponent(id);
}

bool isAbsoluteHttpAddress(const QString& path)
{
    return path.startsWith(QLatin1String("http://"), Qt::CaseInsensitive)
        || path.startsWith(QLatin1String("https://"), Qt::CaseInsensitive);
}

namespace {

// Collapses runs of slashes behind the scheme's "//", up to the query.
QString collapseSlashes(const QString& address)
{
    static const QRegularExpression runOfSlashes(QStringLiteral("/{2,}"));
    const qsizetype schemeEnd = address.indexOf(QLatin1String("://"));
    const qsizetype start = schemeEnd < 0 ? 0 : schemeEnd + 3;
    qsizetype end = address.indexOf(QLatin1Char('?'), start);
    if (end < 0) {
        end = address.size();
    }
    QString middle = address.mid(start, end - start);
    middle.replace(runOfSlashes, QStringLiteral("/"));
    return address.left(start) + middle + address.mid(end);
}

} // namespace

QUrl joinApiUrl(const QUrl& baseUrl, const QString& path, const ApiQuery& query)
{
    // Joined as text: QUrl::resolved would drop the base's /api/v1 for a path with a
    // leading slash.
    const QString address = isAbsoluteHttpAddress(path)
        ? path
        : collapseSlashes(baseUrl.toString(QUrl::FullyEncoded) + QLatin1Char('/') + path);
    QUrl url(address, QUrl::TolerantMode);
    if (query.isEmpty()) {
        return url;
    }
    QString encoded = url.query(QUrl::FullyEncoded);
    for (const auto& [name, value] : query) {
        if (!encoded.isEmpty()) {
            encoded += QLatin1Char('&');
        }
        encoded += encodeUriComponent(name) + QLatin1Char('=') + encodeUriComponent(value);
    }
    url.setQuery(encoded, QUrl::StrictMode);
    return url;
}

bool isUnderApiBase(const QUrl& baseUrl, const QString& path)
{
    if (!isAbsoluteHttpAddress(path)) {
        return true;
    }
    const QUrl url = QUrl(path, QUrl::TolerantMode).adjusted(QUrl::NormalizePathSegments);
    // Credentials go only where the base points: QUrl::isParentOf would also accept an
    // address without a host ("https:///api/v1/x"), so the origin is compared part by part.
    const int defaultPort = url.scheme() == QLatin1String("https") ? 443 : 80;
    if (url.host().isEmpty() || url.scheme() != baseUrl.scheme() || url.host() != baseUrl.host()
        || url.port(defaultPort) != baseUrl.port(defaultPort) || url.userInfo() != baseUrl.userInfo()) {
        return false;
    }
    const QString basePath = baseUrl.adjusted(QUrl::StripTrailingSlash).path();
    const QString urlPath = url.path();
    return urlPath == basePath || urlPath.startsWith(basePath + QLatin1Char('/'));
}

/*
 * Answers media requests on the fake cloud from local files, keyed by source address. The test
 * registers files or failure statuses; answer() runs per request, checks the token, then failures,
 * then files, and sends a rewritten playlist, a byte range or the whole body. Playlist entries are
 * rewritten to addresses of this same route, so a player's segment requests come back through
 * answer(). Registration and rewriting must spell a resolved address alike, since it is the lookup
 * key.
 */
#include "support/fake_stream_proxy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QRegularExpression>

namespace tavrin::test {

namespace {

QByteArray contentTypeOf(const QString& path)
{
    if (path.endsWith(QLatin1String(".m3u8"))) {
        return "application/vnd.apple.mpegurl";
    }
    if (path.endsWith(QLatin1String(".ts"))) {
        return "video/mp2t";
    }
    return "video/mp4";
}

// "bytes=a-" or "bytes=a-b" within `size`; anything else is no range.
std::optional<std::pair<qint64, qint64>> byteRange(const QByteArray& header, qint64 size)
{
    static const QRegularExpression form(QStringLiteral(R"(^bytes=(\d+)-(\d*)$)"));
    const QRegularExpressionMatch match = form.match(QString::fromLatin1(header.trimmed()));
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Both ends are inclusive and the last is capped at the file's end: for 1000 bytes,
    // "bytes=900-" and "bytes=900-5000" both give 900 to 999.
    const qint64 first = match.captured(1).toLongLong();
    const qint64 last = match.captured(2).isEmpty() ? size - 1 : qMin(match.captured(2).toLongLong(), size - 1);
    // A start at or past the end, such as 1000 of 1000, counts as no range, so answer() sends the
    // whole body.
    if (first >= size || last < first) {
        return std::nullopt;
    }
    return std::make_pair(first, last);
}

} // namespace

FakeStreamProxy::FakeStreamProxy(FakeCloud& cloud, QString token)
    : m_cloud(cloud)
    , m_token(std::move(token))
{
    // The route keeps `this`, so files and failures registered later count for the next request.
    m_cloud.on(
        "GET", QStringLiteral("/stream-proxy"), [this](const RecordedRequest& request) { return answer(request); });
}

QUrl FakeStreamProxy::address(const QString& sourceUrl, const QString& extraQuery) const
{
    // Encoding the source keeps its own & and = from being read as further parameters.
    // `extraQuery` is appended as it stands, so it must already be encoded.
    QString text = m_cloud.baseUrl().toString() + QStringLiteral("stream-proxy?url=")
        + QString::fromLatin1(QUrl::toPercentEncoding(sourceUrl)) + QStringLiteral("&token=")
        + QString::fromLatin1(QUrl::toPercentEncoding(m_token));
    if (!extraQuery.isEmpty()) {
        text += QLatin1Char('&') + extraQuery;
    }
    return QUrl(text, QUrl::StrictMode);
}

QUrl FakeStreamProxy::segmentAddress(const QString& sourceUrl) const
{
    return QUrl(m_cloud.baseUrl().toString() + QStringLiteral("stream-proxy?token=")
            + QString::fromLatin1(QUrl::toPercentEncoding(m_token)) + QStringLiteral("&url=")
            + QString::fromLatin1(QUrl::toPercentEncoding(sourceUrl)),
        QUrl::StrictMode);
}

void FakeStreamProxy::serveFile(const QString& sourceUrl, const QString& path)
{
    m_files.insert(sourceUrl, path);
}

void FakeStreamProxy::serveHls(const QString& playlistUrl, const QString& directory, const QString& playlistFile)
{
    m_files.insert(playlistUrl, directory + QLatin1Char('/') + playlistFile);
    const QUrl base(playlistUrl);
    const QStringList entries = QDir(directory).entryList(QDir::Files);
    for (const QString& file : entries) {
        if (file != playlistFile) {
            // A playlist at /vod/a/index.m3u8 and a file seg1.ts give a key ending in
            // /vod/a/seg1.ts. rewritePlaylist() uses the same resolved() and toString(), so its
            // addresses match. Subdirectories are not entered.
            m_files.insert(base.resolved(QUrl(file)).toString(), directory + QLatin1Char('/') + file);
        }
    }
}

void FakeStreamProxy::fail(const QString& sourceUrl, int status)
{
    m_failures.insert(sourceUrl, status);
}

int FakeStreamProxy::requestCount(const QString& sourceUrl) const
{
    int count = 0;
    for (const RecordedRequest& request : m_cloud.requestsTo("GET", QStringLiteral("/stream-proxy"))) {
        if (request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded) == sourceUrl) {
            ++count;
        }
    }
    return count;
}

FakeResponse FakeStreamProxy::answer(const RecordedRequest& request) const
{
    if (request.query.queryItemValue(QStringLiteral("token"), QUrl::FullyDecoded) != m_token) {
        return FakeResponse::json(QJsonObject{{QStringLiteral("message"), QStringLiteral("Invalid token")}}, 401);
    }
    const QString source = request.query.queryItemValue(QStringLiteral("url"), QUrl::FullyDecoded);
    if (m_failures.contains(source)) {
        return FakeResponse::empty(m_failures.value(source));
    }
    QFile file(m_files.value(source));
    if (!m_files.contains(source) || !file.open(QIODevice::ReadOnly)) {
        return FakeResponse::empty(404);
    }
    QByteArray body = file.readAll();
    const QByteArray type = contentTypeOf(file.fileName());
    // Playlists ignore the Range header, since the rewritten text can differ in length from the
    // file.
    if (file.fileName().endsWith(QLatin1String(".m3u8"))) {
        return FakeResponse::raw(rewritePlaylist(body, source), type);
    }
    const auto range = byteRange(request.header("Range"), body.size());
    if (!range) {
        return FakeResponse::raw(std::move(body), type).withHeader("Accept-Ranges", "bytes");
    }
    const auto [first, last] = *range;
    // The end is inclusive, hence the + 1: 0 to 99 of 1000 sends 100 bytes with "bytes 0-99/1000".
    return FakeResponse::raw(body.mid(first, last - first + 1), type, 206)
        .withHeader("Accept-Ranges", "bytes")
        .withHeader("Content-Range", QStringLiteral("bytes %1-%2/%3").arg(first).arg(last).arg(body.size()).toLatin1());
}

QByteArray FakeStreamProxy::rewritePlaylist(const QByteArray& playlist, const QString& playlistUrl) const
{
    const QUrl base(playlistUrl);
    QList<QByteArray> lines = playlist.split('\n');
    for (QByteArray& line : lines) {
        // Trimming drops the carriage return of CRLF files before the address is parsed. Blank
        // lines and lines starting with # stay as they are, including any address inside a tag.
        const QByteArray entry = line.trimmed();
        if (entry.isEmpty() || entry.startsWith('#')) {
            continue;
        }
        // Entries of other schemes pass through untouched, as a provider wrote them.
        const QUrl resolved = base.resolved(QUrl(QString::fromUtf8(entry)));
        if (resolved.scheme() == QLatin1String("http") || resolved.scheme() == QLatin1String("https")) {
            line = segmentAddress(resolved.toString()).toEncoded();
        }
    }
    return lines.join('\n');
}

} // namespace tavrin::test

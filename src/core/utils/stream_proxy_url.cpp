/*
 * Builds the proxy address for a plain-http stream in two steps: an optional swap of the media
 * extension, then percent-encoding of the whole address into the `url` query value. The swap has
 * to come first, since encoding turns "?" into "%3F" and the patterns would no longer see where
 * the path ends.
 */
#include "core/utils/stream_proxy_url.h"

#include "core/api/api_url.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace {

// Replaces the first media extension that ends the address (or its path, before
// the query) by `extension`; when the address then carries the extension nowhere,
// it goes before the first "?", or at the end.
QString withMediaExtension(const QString& address, const QRegularExpression& replaceable, const QString& extension)
{
    QString result = address;
    const QRegularExpressionMatch match = replaceable.match(result);
    if (match.hasMatch()) {
        // Group 2 is the "?" or the empty end of the text; it is put back because the match covers
        // it, so "/a.ts?x=1" becomes "/a.m3u8?x=1".
        result.replace(match.capturedStart(), match.capturedLength(), extension + match.captured(2));
    }
    // Reached without the extension when nothing matched: "/live/7?x=1" becomes
    // "/live/7.m3u8?x=1".
    if (!result.contains(extension)) {
        const qsizetype query = result.indexOf(u'?');
        if (query >= 0) {
            result.insert(query, extension);
        } else {
            result.append(extension);
        }
    }
    return result;
}

} // namespace

QString webStreamUrl(
    const QString& streamUrl, const QString& accessToken, const QString& apiBaseUrl, WebStreamOptions options)
{
    if (!streamUrl.startsWith("http:"_L1, Qt::CaseInsensitive)) {
        return streamUrl;
    }
    QString source = streamUrl;
    if (options.preferHls) {
        static const QRegularExpression anyMedia(u"\\.(ts|m3u8|mpeg|mpegts|mkv|mp4|avi|mov|m4v)(\\z|\\?)"_s);
        source = withMediaExtension(source, anyMedia, u".m3u8"_s);
    } else if (options.forceMp4) {
        static const QRegularExpression nonMp4Media(u"\\.(ts|m3u8|mpeg|mpegts|mkv|avi|mov|m4v)(\\z|\\?)"_s);
        source = withMediaExtension(source, nonMp4Media, u".mp4"_s);
    }
    QString address = apiBaseUrl;
    // A base with or without its final slash gives the same address.
    if (!address.endsWith(u'/')) {
        address += u'/';
    }
    address += "stream-proxy?url="_L1 + encodeUriComponent(source) + "&token="_L1 + encodeUriComponent(accessToken);
    if (options.autoHls) {
        address += "&hls=auto"_L1;
    }
    return address;
}

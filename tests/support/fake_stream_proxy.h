#pragma once

// The cloud's stream proxy, played by the fake cloud: GET <api>/stream-proxy with the
// source address in `url` and the access token in `token` answers the media the test
// registered for that source. HLS playlists come back with every http(s) entry rewritten
// to a proxy address, as the real proxy does, and byte ranges are honoured so players can seek.

#include "support/fake_cloud.h"

#include <QHash>
#include <QString>
#include <QUrl>

namespace tavrin::test {

class FakeStreamProxy {
public:
    // Installs the route on `cloud`; both must outlive every request.
    FakeStreamProxy(FakeCloud& cloud, QString token);

    // The proxy address of `sourceUrl`, in the form the app builds (`extraQuery` e.g. "hls=auto").
    QUrl address(const QString& sourceUrl, const QString& extraQuery = {}) const;

    // `sourceUrl` answers the file's bytes.
    void serveFile(const QString& sourceUrl, const QString& path);
    // `playlistUrl` answers the playlist file in `directory`; its entries, resolved against
    // `playlistUrl`, answer the files of the same name in `directory`.
    void serveHls(const QString& playlistUrl, const QString& directory, const QString& playlistFile);
    // `sourceUrl` answers this HTTP status with an empty body.
    void fail(const QString& sourceUrl, int status);

    // How many proxy requests asked for `sourceUrl`.
    int requestCount(const QString& sourceUrl) const;

private:
    FakeResponse answer(const RecordedRequest& request) const;
    // Playlist entries carry the source address last, so the address ends in the
    // segment's own extension, which ffmpeg's HLS reader insists on.
    QUrl segmentAddress(const QString& sourceUrl) const;
    QByteArray rewritePlaylist(const QByteArray& playlist, const QString& playlistUrl) const;

    FakeCloud& m_cloud;
    QString m_token;
    QHash<QString, QString> m_files;
    QHash<QString, int> m_failures;
};

} // namespace tavrin::test

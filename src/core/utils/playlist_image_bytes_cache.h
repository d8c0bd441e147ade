#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The bytes of provider images fetched through the cloud's image proxy, so that
// scrolling back to a logo does not fetch it again. One process-wide table of at
// most 256 entries, least recently used first out; memory only.
class PlaylistImageBytesCache {
public:
    PlaylistImageBytesCache() = delete;

    static constexpr int capacity = 256;

    // A hit becomes the most recently used entry.
    static std::optional<QByteArray> get(const QString& playlistId, const QString& imageUrl);
    // Empty bytes are ignored.
    static void put(const QString& playlistId, const QString& imageUrl, const QByteArray& bytes);
    // The playlist id, "|" and the address, unescaped.
    static QString key(const QString& playlistId, const QString& imageUrl);
};

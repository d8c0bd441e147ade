/*
 * Maps source kinds to their wire texts and back, with Xtream as the fallback in both directions.
 */
#include "features/playlists/data/playlist_source_type.h"

PlaylistSourceType playlistSourceTypeFromWire(const QString& wire)
{
    if (wire == QLatin1String("m3u")) {
        return PlaylistSourceType::M3u;
    }
    if (wire == QLatin1String("xmltv")) {
        return PlaylistSourceType::Xmltv;
    }
    return PlaylistSourceType::Xtream;
}

QString playlistSourceTypeWire(PlaylistSourceType type)
{
    switch (type) {
    case PlaylistSourceType::M3u:
        return QStringLiteral("m3u");
    case PlaylistSourceType::Xmltv:
        return QStringLiteral("xmltv");
    case PlaylistSourceType::Xtream:
        // Without a default label, compilers can warn when a new kind is not handled here; Xtream
        // takes the return below.
        break;
    }
    return QStringLiteral("xtream");
}

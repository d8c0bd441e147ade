#include "features/playlists/data/playlist_source_type.h"

PlaylistSourceType playlistSourceTypeFromWire(const QString& wire)
{
    if (wire == QLatin1String("m3u")) {
        return PlaylistSourceType::m3u;
    }
    if (wire == QLatin1String("xmltv")) {
        return PlaylistSourceType::xmltv;
    }
    return PlaylistSourceType::xtream;
}

QString playlistSourceTypeWire(PlaylistSourceType type)
{
    switch (type) {
    case PlaylistSourceType::m3u:
        return QStringLiteral("m3u");
    case PlaylistSourceType::xmltv:
        return QStringLiteral("xmltv");
    case PlaylistSourceType::xtream:
        break;
    }
    return QStringLiteral("xtream");
}

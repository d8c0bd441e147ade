#pragma once

#include <QString>

// The kind of an IPTV source. The order is part of the contract: views pick icons
// and labels by position.
enum class PlaylistSourceType {
    xtream, // Xtream-codes panel; the only kind whose catalogue the cloud imports
    m3u, // M3U playlist address; tested and probed only
    xmltv, // XMLTV guide address; tested and probed only
};

// The exact wire text of a kind; any other text (other case included) is `xtream`.
PlaylistSourceType playlistSourceTypeFromWire(const QString& wire);
QString playlistSourceTypeWire(PlaylistSourceType type);

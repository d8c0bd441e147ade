#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The kind of an IPTV source. The order is part of the contract: views pick icons
// and labels by position. QML compares them by name: `PlaylistSourceType.M3u` (QML
// reads only capitalised enumerators; the wire texts stay lower case).
namespace PlaylistSourceTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlaylistSourceType)

enum class PlaylistSourceType {
    Xtream, // Xtream-codes panel; the only kind whose catalogue the cloud imports
    M3u, // M3U playlist address; tested and probed only
    Xmltv, // XMLTV guide address; tested and probed only
};
Q_ENUM_NS(PlaylistSourceType)
} // namespace PlaylistSourceTypes

using PlaylistSourceType = PlaylistSourceTypes::PlaylistSourceType;

// The exact wire text of a kind; any other text (other case included) is `Xtream`.
PlaylistSourceType playlistSourceTypeFromWire(const QString& wire);
QString playlistSourceTypeWire(PlaylistSourceType type);

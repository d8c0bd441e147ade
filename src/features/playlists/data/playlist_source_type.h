#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The kind of an IPTV source. The order is part of the contract: views pick icons
// and labels by position. QML compares them by name: `PlaylistSourceType.m3u`.
namespace PlaylistSourceTypes {
Q_NAMESPACE
QML_NAMED_ELEMENT(PlaylistSourceType)

enum class PlaylistSourceType {
    xtream, // Xtream-codes panel; the only kind whose catalogue the cloud imports
    m3u, // M3U playlist address; tested and probed only
    xmltv, // XMLTV guide address; tested and probed only
};
Q_ENUM_NS(PlaylistSourceType)
} // namespace PlaylistSourceTypes

using PlaylistSourceType = PlaylistSourceTypes::PlaylistSourceType;

// The exact wire text of a kind; any other text (other case included) is `xtream`.
PlaylistSourceType playlistSourceTypeFromWire(const QString& wire);
QString playlistSourceTypeWire(PlaylistSourceType type);

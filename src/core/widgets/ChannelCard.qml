import QtQuick
import Tavrin

// The tile of a live channel of the catalogue; starts its playback.
ChannelPosterTile {
    id: tile

    property string channelId

    onActivated: AppRouter.push(Routes.channelPlayback(tile.channelId))
}

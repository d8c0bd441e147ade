import QtQuick
import Tavrin

// A channel tile over a row of the catalogue's card models.
ChannelCard {
    required property string itemId
    required property string image
    required name

    channelId: itemId
    logoUrl: image
}

import QtQuick
import Tavrin

// The 16:9 tile of a live channel: its logo fitted whole on a dark tile (the live-TV
// icon without one) and the channel name along the bottom.
FocusScope {
    id: tile

    property string logoUrl
    property string name
    property real cardWidth: TavrinLayoutMetrics.current.channelCardWidth
    readonly property alias focusControl: focusable
    readonly property real radius: TavrinLayoutMetrics.current.channelRadius

    signal activated

    implicitWidth: tile.cardWidth
    implicitHeight: PosterCardRules.channelBoxHeight(tile.cardWidth, TvMode.isTv)

    TavrinFocusable {
        id: focusable

        objectName: "channelFocusable"
        anchors.horizontalCenter: parent.horizontalCenter
        focus: true
        cornerRadius: tile.radius
        onActivated: tile.activated()

        Rectangle {
            width: tile.cardWidth
            height: tile.cardWidth * 9 / 16
            radius: tile.radius
            color: Qt.rgba(0, 0, 0, 0.6)

            NetworkOrProxyImage {
                anchors.fill: parent
                anchors.margins: 14
                url: tile.logoUrl
                fit: RemoteImage.Contain

                Icon {
                    objectName: "liveTvIcon"
                    anchors.centerIn: parent
                    name: "live_tv"
                    size: 40
                    color: AppTheme.gold
                }
            }

            PosterTitleOverlay {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: implicitHeight
                radius: tile.radius
                title: tile.name
            }
        }
    }
}

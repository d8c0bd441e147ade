import QtQuick
import Tavrin

// The frosted bar of the transport controls: a translucent dark pill with a hairline
// border, as wide as its controls. Its row is never mirrored: the media controls read
// the way time runs, also in Arabic.
Rectangle {
    id: dock

    default property alias controls: row.data
    property real horizontalPadding: 16
    property real verticalPadding: 10
    property real spacing: 8

    implicitWidth: row.implicitWidth + 2 * dock.horizontalPadding
    implicitHeight: row.implicitHeight + 2 * dock.verticalPadding
    radius: TavrinPlayerChrome.transportRadius
    color: TavrinPlayerChrome.transportFill
    border.width: 1
    border.color: TavrinPlayerChrome.hairline
    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true

    Row {
        id: row

        anchors.centerIn: parent
        spacing: dock.spacing
    }
}

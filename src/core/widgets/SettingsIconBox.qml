import QtQuick
import Tavrin

// The square icon at the start of a settings row.
Rectangle {
    id: box

    property string icon
    property color tint: AppTheme.gold
    property real boxSize: 40

    implicitWidth: box.boxSize
    implicitHeight: box.boxSize
    radius: 10
    color: Qt.rgba(box.tint.r, box.tint.g, box.tint.b, 0.14)

    Icon {
        anchors.centerIn: parent
        name: box.icon
        size: 22
        color: box.tint
    }
}

import QtQuick
import Tavrin

// The activity indicator of the kit: a ring with a turning arc.
Item {
    id: spinner

    property real size: 22
    property color color: AppTheme.gold
    property bool running: true

    implicitWidth: spinner.size
    implicitHeight: spinner.size

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: Math.max(2, spinner.size / 10)
        border.color: Qt.rgba(spinner.color.r, spinner.color.g, spinner.color.b, 0.25)
    }

    Item {
        id: arc

        anchors.fill: parent

        Rectangle {
            width: Math.max(3, spinner.size / 6)
            height: width
            radius: width / 2
            x: (arc.width - width) / 2
            color: spinner.color
        }

        RotationAnimator on rotation {
            from: 0
            to: 360
            duration: 900
            loops: Animation.Infinite
            running: spinner.running && spinner.visible
        }
    }
}

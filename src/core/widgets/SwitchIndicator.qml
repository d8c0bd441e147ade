import QtQuick
import Tavrin

// A switch that only shows its value: it takes neither pointer input nor focus.
Item {
    id: indicator

    property bool checked
    property color thumbColor: AppTheme.gold
    property color trackColor: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45)

    implicitWidth: 48
    implicitHeight: 28

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: indicator.trackColor
    }

    Rectangle {
        objectName: "switchThumb"
        width: indicator.height - 6
        height: width
        radius: width / 2
        y: 3
        x: indicator.checked ? indicator.width - width - 3 : 3
        color: indicator.thumbColor

        Behavior on x {
            NumberAnimation {
                duration: 120
            }
        }
    }
}

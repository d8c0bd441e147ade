import QtQuick
import Tavrin

// The panel of the TV profile cards: rounded corners, a thin blue border at rest, a
// gold border with a gold glow while `focused`, and 4 % growth over 140 ms.
Item {
    id: panel

    property bool focused: false
    default property alias content: holder.data

    scale: panel.focused ? 1.04 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 140
        }
    }

    Rectangle {
        anchors.fill: parent
        anchors.margins: -8
        radius: 32
        color: AppTheme.gold
        opacity: panel.focused ? 0.16 : 0
    }

    Rectangle {
        objectName: "tvPanelFrame"
        anchors.fill: parent
        radius: 24
        color: panel.focused ? AppTheme.surfaceRaised : Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.85)
        border.width: panel.focused ? 3 : 1
        border.color: panel.focused ? AppTheme.gold : AppTheme.outline
    }

    Item {
        id: holder

        anchors.fill: parent
    }
}

import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// A round icon button of a top bar with a tooltip, usable by pointer and keyboard.
ToolButton {
    id: button

    property string glyph
    property color iconColor: AppTheme.cream
    property string tip

    implicitWidth: 40
    implicitHeight: 40
    hoverEnabled: true
    Accessible.name: button.tip
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    TavrinToolTip {
        visible: button.tip.length > 0 && (button.hovered || button.visualFocus)
        text: button.tip
        delay: 400
    }

    contentItem: Icon {
        name: button.glyph
        size: 22
        color: button.iconColor
    }

    background: Rectangle {
        radius: width / 2
        color: button.down ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.1) : (button.hovered ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.05) : "transparent")
        border.width: button.visualFocus ? 2 : 0
        border.color: AppTheme.gold
    }
}

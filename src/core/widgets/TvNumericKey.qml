import QtQuick
import Tavrin

// One key of the on-screen keypad and keyboard: its icon when it has one, else its
// label. An icon that points a way (backspace) sets `mirrorIcon` to turn with the layout.
TvFocusControl {
    id: key

    property string label
    property string icon
    property bool mirrorIcon: false
    property bool accent: false
    property bool usable: true

    implicitWidth: 54
    implicitHeight: 54
    scale: key.focused ? 1.04 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 120
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 14
        color: key.focused ? AppTheme.gold : (key.accent ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.14) : Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.75))
        border.width: key.focused ? 2 : 1
        border.color: key.focused ? AppTheme.lightGold : (key.accent ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45) : Qt.rgba(AppTheme.outlineVariant.r, AppTheme.outlineVariant.g, AppTheme.outlineVariant.b, 0.45))
    }

    Icon {
        anchors.centerIn: parent
        visible: key.icon.length > 0
        name: key.icon
        size: 26
        mirrorInRightToLeft: key.mirrorIcon
        color: key.contentColor
    }

    Text {
        anchors.centerIn: parent
        visible: key.icon.length === 0
        text: key.label
        textFormat: Text.PlainText
        color: key.contentColor
        font: AppTypography.headlineSmall.withWeight(700).font
    }

    readonly property color contentColor: !key.usable ? AppTheme.dim : (key.focused ? AppTheme.navy : (key.accent ? AppTheme.gold : AppTheme.cream))
}

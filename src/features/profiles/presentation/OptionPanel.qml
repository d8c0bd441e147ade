import QtQuick
import Tavrin

// A panel of the profile creation form that flips an option when tapped or activated:
// an icon, a title and a line of explanation, and where `switchShown` a switch showing
// `checked`. `accent` tints the panel while the option is on.
TvFocusControl {
    id: panel

    property string icon
    property color iconColor: AppTheme.mutedGold
    property color accent: "transparent"
    property string title
    property string subtitle
    property bool switchShown: false
    property bool checked: false

    signal toggled

    implicitHeight: row.implicitHeight + 28
    scale: TvMode.isTv && panel.focused ? 1.02 : 1
    onActivated: panel.toggled()

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: panel.accent.a > 0 ? Qt.rgba(panel.accent.r, panel.accent.g, panel.accent.b, 0.14) : AppTheme.surface
        border.width: panel.focused ? 2 : 1
        border.color: panel.focused ? AppTheme.gold : (panel.accent.a > 0 ? panel.accent : AppTheme.outline)
    }

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    Row {
        id: row

        anchors.verticalCenter: parent.verticalCenter
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        spacing: 14

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: panel.icon
            size: 26
            color: panel.iconColor
        }

        Column {
            anchors.verticalCenter: parent.verticalCenter
            width: row.width - 40 - (panel.switchShown ? toggle.width + 14 : 0)
            spacing: 2

            Text {
                width: parent.width
                elide: Text.ElideRight
                text: panel.title
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleSmall.withWeight(700).font
            }

            Text {
                width: parent.width
                wrapMode: Text.Wrap
                text: panel.subtitle
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.bodySmall.font
            }
        }

        SwitchIndicator {
            id: toggle

            anchors.verticalCenter: parent.verticalCenter
            visible: panel.switchShown
            checked: panel.checked
            thumbColor: panel.checked ? AppTheme.orange : AppTheme.dim
            trackColor: panel.checked ? Qt.rgba(AppTheme.orange.r, AppTheme.orange.g, AppTheme.orange.b, 0.45) : AppTheme.surfaceRaised
        }
    }
}

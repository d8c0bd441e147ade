import QtQuick
import Tavrin

// An outlined action of the title hero (phone and wide): a cream label and icon in a
// cream frame over a translucent dark fill; `gold` frames a state that holds.
TvFocusControl {
    id: button

    property string label
    property string icon
    property bool gold: false
    property real buttonHeight: 52

    implicitWidth: row.implicitWidth + 36
    implicitHeight: button.buttonHeight
    opacity: button.enabled || button.gold ? 1 : 0.5
    activeFocusOnTab: button.enabled

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: AppTheme.outlinedDetailButtonFill
        border.width: button.focused ? 2.5 : 1.5
        border.color: button.gold ? AppTheme.gold : Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.8)
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 8

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: 20
            color: button.gold ? AppTheme.gold : AppTheme.cream
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.labelLarge.font
        }
    }
}

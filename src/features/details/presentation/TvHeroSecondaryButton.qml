import QtQuick
import Tavrin

// A TV hero action other than play: an icon and a bold label, dark while focused and
// cream otherwise, on the focused-button look; `highlighted` marks a state that holds
// (a favorite, a watched title).
TvFocusControl {
    id: button

    property string label
    property string icon
    property bool highlighted: false

    implicitWidth: row.implicitWidth + 40
    implicitHeight: 56

    DecorationBox {
        anchors.fill: parent
        scale: button.focused ? 1.06 : 1
        decoration: TvFocusStyles.focusedButton(button.focused, button.highlighted, 14, AppTheme.gold, true)

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 10
        scale: button.focused ? 1.06 : 1

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: button.icon
            size: 24
            color: button.focused ? AppTheme.navy : AppTheme.cream
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            color: button.focused ? AppTheme.navy : AppTheme.cream
            font.pixelSize: AppTypography.titleLarge.size
            font.weight: Font.Bold
        }
    }
}

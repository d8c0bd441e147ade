import QtQuick
import Tavrin

// The TV hero's play control: the play icon and a heavy dark label on the gold
// gradient, slightly enlarged while focused.
TvFocusControl {
    id: button

    property string label

    implicitWidth: row.implicitWidth + 44
    implicitHeight: 56

    DecorationBox {
        anchors.fill: parent
        scale: button.focused ? 1.06 : 1
        decoration: TvFocusStyles.primaryGradient(button.focused, 14)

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
            name: "play_arrow"
            size: 26
            color: AppTheme.navy
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.label
            textFormat: Text.PlainText
            color: AppTheme.navy
            font.pixelSize: AppTypography.headlineSmall.size
            font.weight: Font.Black
        }
    }
}

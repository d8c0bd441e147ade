import QtQuick
import Tavrin

// A button of the TV confirmation dialog: cream text at rest, navy on gold (red when
// destructive) when focused.
TvFocusControl {
    id: button

    property string label
    property bool destructive: false

    implicitWidth: text.implicitWidth + 40
    implicitHeight: text.implicitHeight + 24
    scale: button.focused ? 1.06 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    DecorationBox {
        anchors.fill: parent
        decoration: TvFocusStyles.focusedButton(button.focused, button.destructive, 10, button.destructive ? AppTheme.red : AppTheme.gold, true)
    }

    Text {
        id: text

        anchors.centerIn: parent
        text: button.label
        textFormat: Text.PlainText
        color: button.focused ? AppTheme.navy : AppTheme.cream
        font: AppTypography.buttonMedium.withWeight(700).font
    }
}

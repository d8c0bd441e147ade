import QtQuick
import Tavrin

// A tab of the metadata-fix dialog on TV: its label on the focused-button look, dark
// while focused, cream while selected, gold otherwise.
TvFocusControl {
    id: chip

    property string label
    property bool selected: false

    implicitWidth: text.implicitWidth + 36
    implicitHeight: 48

    DecorationBox {
        anchors.fill: parent
        scale: chip.focused ? 1.06 : 1
        decoration: TvFocusStyles.focusedButton(chip.focused, chip.selected, 10, AppTheme.gold, true)

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }
    }

    Text {
        id: text

        anchors.centerIn: parent
        scale: chip.focused ? 1.06 : 1
        text: chip.label
        textFormat: Text.PlainText
        color: chip.focused ? AppTheme.navy : (chip.selected ? AppTheme.cream : AppTheme.gold)
        font.pixelSize: 16
        font.weight: Font.Bold

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }
    }
}

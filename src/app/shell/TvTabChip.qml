import QtQuick
import QtQuick.Layouts
import Tavrin

// One chip of the TV tab bar: icon and label on the TV button look, grown a little
// while focused. In the TV layout the selected chip takes the focus when it is made.
TvFocusControl {
    id: chip

    property string label
    property string icon
    property bool selected: false
    readonly property color ink: chip.focused ? AppTheme.navy : AppTheme.cream

    autofocus: chip.selected && TvMode.isTv
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 20
    scale: chip.focused ? 1.06 : 1
    transformOrigin: Item.Top

    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }

    DecorationBox {
        anchors.fill: parent
        decoration: TvFocusStyles.focusedButton(chip.focused, chip.selected, 10, AppTheme.gold, true)
    }

    RowLayout {
        id: content

        anchors.centerIn: parent
        spacing: 8

        Icon {
            name: chip.icon
            size: 17
            color: chip.ink
        }

        Text {
            text: chip.label
            textFormat: Text.PlainText
            color: chip.ink
            font.pixelSize: 13
            font.weight: Font.DemiBold
        }
    }
}

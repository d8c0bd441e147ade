import QtQuick
import Tavrin

// One choice of a player menu: the check mark of the current choice, then its label.
Item {
    id: menuRow

    property string label
    property bool selected: false

    implicitHeight: Math.max(28, text.implicitHeight) + 4
    implicitWidth: 28 + text.implicitWidth

    Item {
        id: mark

        width: 28
        height: parent.height
        anchors.left: parent.left

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "check"
            size: 20
            visible: menuRow.selected
            color: TavrinPlayerChrome.glyph
        }
    }

    Text {
        id: text

        anchors.left: mark.right
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        text: menuRow.label
        textFormat: Text.PlainText
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignLeft
        font.pixelSize: TavrinPlayerChrome.menuLabelSize
        font.weight: menuRow.selected ? Font.DemiBold : Font.Medium
        color: TavrinPlayerChrome.glyph
        opacity: menuRow.selected ? 1 : 0.72
    }
}

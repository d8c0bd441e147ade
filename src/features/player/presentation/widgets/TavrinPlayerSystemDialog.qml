import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Templates as T
import QtQuick.Layouts
import Tavrin

// The modal panel in which the player offers its choices: a title with a close
// button over a scrolling body, on the menus' translucent surface, at most 520 wide,
// kept 40 from the sides and 48 from the top and bottom. Closing it any way other
// than a pick hands nothing back.
Popup {
    id: dialog

    property string title
    default property alias body: bodyColumn.data
    property real maximumWidth: 520

    parent: T.Overlay.overlay
    modal: true
    focus: true
    anchors.centerIn: parent
    width: Math.min(dialog.maximumWidth, (parent ? parent.width : 0) - 80)
    height: Math.min(frame.implicitHeight, (parent ? parent.height : 0) - 96)
    padding: 0
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside

    T.Overlay.modal: Rectangle {
        color: TavrinPlayerChrome.backdrop
    }

    background: Rectangle {
        radius: TavrinPlayerChrome.menuRadius
        color: TavrinPlayerChrome.menuFill
        border.width: 1
        border.color: TavrinPlayerChrome.hairline
    }

    ColumnLayout {
        id: frame

        anchors.fill: parent
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: 20
            Layout.rightMargin: 12
            Layout.topMargin: 18
            Layout.bottomMargin: 8

            Text {
                objectName: "playerDialogTitle"
                Layout.fillWidth: true
                text: dialog.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: 20
                font.weight: Font.DemiBold
                color: TavrinPlayerChrome.glyph
            }

            TavrinControlIconButton {
                objectName: "playerDialogClose"
                icon: "close"
                size: 36
                iconSize: 20
                tooltip: Messages.tr.text("close")
                onActivated: dialog.close()
            }
        }

        Flickable {
            id: flick

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: bodyColumn.implicitHeight
            contentHeight: bodyColumn.implicitHeight
            clip: true
            boundsBehavior: Flickable.StopAtBounds

            ColumnLayout {
                id: bodyColumn

                width: flick.width
                spacing: 0
            }
        }
    }
}

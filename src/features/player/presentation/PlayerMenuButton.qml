import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// One of the player's choice menus (speed, audio, subtitles, quality): a round button
// that opens its list above itself on phone and desktop, or as a modal picker in the
// TV layout. A menu with nothing to choose is drawn disabled and opens nothing.
Item {
    id: menuButton

    required property PlayerMenuModel menu
    property string title
    property string icon
    property real size: TvMode.isTv ? 48 : 40
    readonly property bool open: popup.opened || picker.opened

    signal chosen(string value)

    implicitWidth: button.implicitWidth
    implicitHeight: button.implicitHeight

    function pick(value: string) {
        popup.close();
        picker.close();
        menuButton.chosen(value);
    }

    TavrinControlIconButton {
        id: button

        objectName: menuButton.objectName.length > 0 ? menuButton.objectName + "Button" : ""
        anchors.fill: parent
        enabled: menuButton.menu.enabled
        icon: menuButton.icon
        tooltip: menuButton.title
        size: menuButton.size
        iconSize: menuButton.size * 0.55
        onActivated: TvMode.isTv ? picker.open() : popup.open()
    }

    Popup {
        id: popup

        objectName: "playerMenuPopup"
        width: Math.max(220, popupList.implicitWidth) + 16
        height: Math.min(popupList.contentHeight + 16, 48 * 7 + 16)
        x: menuButton.LayoutMirroring.enabled ? 0 : menuButton.width - popup.width
        y: -popup.height - 12
        padding: 8
        modal: false
        focus: true
        closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
        onOpened: popupList.startAtSelection()

        background: Rectangle {
            radius: TavrinPlayerChrome.menuRadius
            color: TavrinPlayerChrome.menuFill
            border.width: 1
            border.color: TavrinPlayerChrome.hairline
        }

        PlayerMenuList {
            id: popupList

            anchors.fill: parent
            menu: menuButton.menu
            onPicked: value => menuButton.pick(value)
        }
    }

    TavrinPlayerSystemDialog {
        id: picker

        objectName: "playerMenuPicker"
        title: menuButton.title
        onOpened: pickerList.startAtSelection()

        PlayerMenuList {
            id: pickerList

            Layout.fillWidth: true
            Layout.preferredHeight: pickerList.contentHeight
            Layout.leftMargin: 12
            Layout.rightMargin: 12
            Layout.bottomMargin: 16
            menu: menuButton.menu
            onPicked: value => menuButton.pick(value)
        }
    }
}

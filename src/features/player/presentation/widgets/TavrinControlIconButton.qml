import QtQuick
import Tavrin

// The round button of every player control. On phone and desktop the primary button
// (play/pause) is gold; in the TV layout a button turns gold only while it has the
// focus, and grows a little. A button that is not `interactive` is only the visual of
// a menu anchored on it and never raises `activated` itself.
Item {
    id: button

    property string icon
    property string tooltip
    property real size: 40
    property real iconSize: 22
    property bool isPrimary: false
    property bool interactive: true
    property bool mirrorIcon: false
    readonly property bool tv: TvMode.isTv
    readonly property bool focused: control.focused
    readonly property bool focusedLook: button.tv && control.focused
    readonly property bool goldLook: button.focusedLook || (button.isPrimary && !button.tv)
    readonly property real diameter: button.isPrimary ? button.size * 1.08 : button.size

    signal activated

    implicitWidth: button.diameter
    implicitHeight: button.diameter
    activeFocusOnTab: false

    function takeFocus() {
        control.forceActiveFocus(Qt.TabFocusReason);
    }

    TvFocusControl {
        id: control

        objectName: button.objectName.length > 0 ? button.objectName + "Focus" : ""
        anchors.fill: parent
        enabled: button.enabled && button.interactive
        activeFocusOnTab: button.enabled && button.interactive
        scale: button.tv && button.interactive && control.focused ? 1.1 : 1
        onActivated: button.activated()

        Behavior on scale {
            NumberAnimation {
                duration: 150
            }
        }

        HoverHandler {
            id: hover
        }

        Rectangle {
            id: glow

            anchors.centerIn: parent
            width: button.diameter + 12
            height: width
            radius: width / 2
            visible: button.goldLook
            color: TavrinPlayerChrome.goldShadow
            opacity: 0.5
        }

        Rectangle {
            id: disc

            anchors.centerIn: parent
            width: button.diameter
            height: button.diameter
            radius: button.diameter / 2
            color: Qt.rgba(fill.r, fill.g, fill.b, button.enabled ? 1 : 0.4)
            border.width: button.focusedLook || button.isPrimary || control.focused ? 2 : 1
            border.color: button.focusedLook || control.focused ? AppTheme.lightGold : (button.goldLook ? Qt.rgba(AppTheme.lightGold.r, AppTheme.lightGold.g, AppTheme.lightGold.b, 0.85) : TavrinPlayerChrome.hairline)

            readonly property color fill: button.goldLook ? AppTheme.gold : TavrinPlayerChrome.discFill

            Behavior on color {
                ColorAnimation {
                    duration: 150
                }
            }

            Icon {
                anchors.centerIn: parent
                name: button.icon
                size: button.iconSize
                mirrorInRightToLeft: button.mirrorIcon
                color: button.goldLook ? AppTheme.navy : TavrinPlayerChrome.glyph
                opacity: button.enabled ? 1 : 0.35
            }
        }

        // A light wash under the pointer, so a desktop user sees what a click hits.
        Rectangle {
            anchors.fill: disc
            radius: disc.radius
            color: TavrinPlayerChrome.glyph
            opacity: hover.hovered && button.enabled && button.interactive && !button.tv ? 0.12 : 0
        }
    }

    TavrinToolTip {
        // The player's buttons sit along the bottom and the top of the picture; where,
        // is read as the pointer comes.
        above: hover.hovered && button.mapToItem(null, 0, 0).y > button.Window.height / 2
        visible: hover.hovered && button.tooltip.length > 0 && !button.tv
        text: button.tooltip
        delay: 600
    }
}

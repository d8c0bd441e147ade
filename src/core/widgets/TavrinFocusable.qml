import QtQuick
import QtQuick.Window
import Tavrin

// The focus wrapper of every catalogue card: a tap or the select keys raise
// `activated`; in the TV layout, and on windows whose shortest side is at least 600,
// the focused card grows (`focusScale`, from its top centre) inside a gold frame. In
// the TV layout it leaves 5 px on each side and room below for that growth.
TvFocusControl {
    id: focusable

    default property alias content: surface.data
    property real cornerRadius: 0
    property real focusScale: 1.06
    readonly property bool tv: TvMode.isTv
    readonly property bool focusChrome: PosterCardRules.useFocusChrome(focusable.tv, focusable.Window.width, focusable.Window.height)
    readonly property bool showsFocus: focusable.focusChrome && focusable.focused
    readonly property real sideMargin: focusable.tv ? 5 : 0

    implicitWidth: surface.childrenRect.width + 2 * focusable.sideMargin
    implicitHeight: surface.childrenRect.height + PosterCardRules.tvLayoutVerticalPadding(focusable.tv)

    Item {
        id: frame

        objectName: "focusFrame"
        x: focusable.sideMargin
        width: surface.childrenRect.width
        height: surface.childrenRect.height
        scale: focusable.showsFocus ? focusable.focusScale : 1
        transformOrigin: Item.Top

        Behavior on scale {
            NumberAnimation {
                duration: 150
                easing.type: Easing.InOutQuad
            }
        }

        DecorationBox {
            anchors.fill: parent
            anchors.margins: focusable.showsFocus ? -3 : 0
            decoration: TvFocusStyles.posterFocus(focusable.showsFocus, focusable.cornerRadius + 3)
            visible: focusable.focusChrome
        }

        Item {
            id: surface

            width: childrenRect.width
            height: childrenRect.height
        }

        // The hover highlight of the tap surface.
        Rectangle {
            anchors.fill: parent
            radius: focusable.cornerRadius
            color: AppTheme.cream
            opacity: hover.hovered ? 0.06 : 0
        }

        HoverHandler {
            id: hover
        }
    }
}

import QtQuick
import Tavrin

// Keeps its content inside the safe area of a television: in the TV layout 2 % of the
// window's width on the left and right and 2 % of its height at the top and bottom.
// Elsewhere the content fills it.
Item {
    id: padding

    default property alias content: safeArea.data

    Item {
        id: safeArea

        readonly property real inset: TvMode.isTv ? 0.02 : 0

        anchors.fill: parent
        anchors.leftMargin: padding.Window.width * safeArea.inset
        anchors.rightMargin: padding.Window.width * safeArea.inset
        anchors.topMargin: padding.Window.height * safeArea.inset
        anchors.bottomMargin: padding.Window.height * safeArea.inset
    }
}

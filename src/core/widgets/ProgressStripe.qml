import QtQuick
import Tavrin

// The watched share of a title: a 4 px bar along the card's bottom edge, filled from
// the left in both text directions, its ends following the card's rounded corners.
Item {
    id: stripe

    property real fraction: 0
    property real cornerRadius: 0

    LayoutMirroring.enabled: false
    LayoutMirroring.childrenInherit: true
    height: 4
    clip: true

    Rectangle {
        anchors.bottom: parent.bottom
        width: stripe.width
        height: Math.max(stripe.height, 2 * stripe.cornerRadius)
        radius: stripe.cornerRadius
        color: Qt.rgba(0, 0, 0, 0.55)
    }

    Item {
        objectName: "progressFill"
        width: stripe.width * stripe.fraction
        height: stripe.height
        clip: true

        Rectangle {
            anchors.bottom: parent.bottom
            width: stripe.width
            height: Math.max(stripe.height, 2 * stripe.cornerRadius)
            radius: stripe.cornerRadius
            color: AppTheme.gold
        }
    }
}

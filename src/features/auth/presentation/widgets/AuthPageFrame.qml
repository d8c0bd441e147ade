import QtQuick
import Tavrin

// The frame of the signed-out pages: the dark page (with the star field on the sign-in
// page) and one centred, scrollable column at most `maximumContentWidth` wide. The
// content is one item that takes the column's width and reports its height.
Item {
    id: frame

    default property alias content: holder.data
    property real maximumContentWidth: 400
    property bool starfield: false
    // A dimming layer with a spinner over the background, under the content.
    property bool busy: false
    readonly property real contentWidth: holder.width

    Rectangle {
        anchors.fill: parent
        visible: !frame.starfield
        color: AppTheme.navy
    }

    StarfieldBackground {
        anchors.fill: parent
        visible: frame.starfield
    }

    Rectangle {
        objectName: "authPageBusy"
        anchors.fill: parent
        visible: frame.busy
        color: Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.65)

        Spinner {
            anchors.centerIn: parent
            size: 40
        }
    }

    Flickable {
        id: flickable

        objectName: "authPageScroll"
        anchors.fill: parent
        contentWidth: width
        contentHeight: Math.max(height, holder.height + 64)
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Item {
            id: holder

            x: (flickable.width - width) / 2
            y: Math.max(32, (flickable.contentHeight - height) / 2)
            width: Math.min(frame.maximumContentWidth, flickable.width - 48)
            height: holder.children.length > 0 ? holder.children[0].implicitHeight : 0
        }
    }
}

import QtQuick
import Tavrin

// The frame of a title page: the top area of the layout, the loading view while the
// record loads, "Error: …" when the load failed, and the page's own content (its
// children) once it has loaded; an absent record is the content's to show. The frame
// never loads again by itself: the page's controller begins a new load for a new key.
Item {
    id: frame

    property string title
    required property AsyncFrameLoad load
    default property alias content: body.data

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    Item {
        id: body

        objectName: "asyncDetailBody"
        anchors.fill: parent
        anchors.topMargin: topBar.overlaysBody ? 0 : topBar.height
        visible: frame.load.viewCase === ViewCase.Content
    }

    PageStatusView {
        anchors.fill: body
        viewCase: frame.load.viewCase
        errorText: frame.load.errorText
    }

    AsyncFrameTopBar {
        id: topBar

        anchors.left: parent.left
        anchors.right: parent.right
        title: frame.title
        detail: true
    }
}

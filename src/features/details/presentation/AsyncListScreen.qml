import QtQuick
import Tavrin

// The frame of a page that lists loaded rows: the top area of the layout, the loading
// view while the list loads, "Error: …" when it failed, "<title> is empty" for an
// empty list, else one row per item in the loaded order. The frame never loads again
// by itself: the page's controller begins a new load for a new key.
Item {
    id: frame

    property string title
    required property AsyncFrameLoad load
    required property var model
    required property Component delegate
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property alias list: list

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    ListView {
        id: list

        objectName: "asyncList"
        anchors.fill: parent
        anchors.topMargin: topBar.height
        anchors.leftMargin: frame.tv ? 0.45 * frame.metrics.pagePadding : 0
        anchors.rightMargin: anchors.leftMargin
        topMargin: frame.tv ? 8 : 0
        bottomMargin: topMargin
        visible: frame.load.viewCase === ViewCase.Content
        clip: true
        spacing: frame.tv ? 12 : 1
        boundsBehavior: frame.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
        model: frame.model
        delegate: frame.delegate
    }

    PageStatusView {
        anchors.fill: list
        viewCase: frame.load.viewCase
        errorText: frame.load.errorText
        emptyIcon: "inbox"
        emptyTitle: Messages.tr.format("sectionIsEmpty", [frame.title])
    }

    AsyncFrameTopBar {
        id: topBar

        anchors.left: parent.left
        anchors.right: parent.right
        title: frame.title
    }
}

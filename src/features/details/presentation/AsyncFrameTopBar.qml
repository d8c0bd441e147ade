import QtQuick
import Tavrin

// The top area of the page frames, per layout. Wide: a header row of the back button
// and the title. TV: a bar on the page background with the back button (the list frame
// adds the title). Phone: an app bar with the back button and the title; over a title
// page it is transparent and the hero runs under it.
Item {
    id: bar

    property string title
    // The detail frame's form: one-line title on wide, no title on TV, transparent on phone.
    property bool detail: false
    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !bar.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    // Whether the page body starts under the bar rather than below it.
    readonly property bool overlaysBody: bar.detail && !bar.tv && !bar.wide

    implicitHeight: bar.tv ? (bar.detail ? 44 : 56) : (bar.wide ? Math.max(56, titleText.implicitHeight + 16) : 56)

    Rectangle {
        anchors.fill: parent
        visible: !bar.wide && !bar.overlaysBody
        color: bar.tv ? Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.92) : AppTheme.appBarBackground
    }

    Row {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: bar.wide ? bar.metrics.pagePadding - 8 : 4
        anchors.rightMargin: bar.metrics.pagePadding
        anchors.verticalCenter: parent.verticalCenter
        spacing: 8

        PageBackButton {
            id: back

            anchors.verticalCenter: parent.verticalCenter
            scale: bar.tv && bar.detail ? 0.85 : 1
        }

        Text {
            id: titleText

            objectName: "asyncFrameTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - (back.visible ? back.width + parent.spacing : 0)
            visible: !(bar.tv && bar.detail)
            text: bar.title
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            maximumLineCount: 1
            color: AppTheme.cream
            font.pixelSize: bar.tv ? 22 : (bar.wide ? AppTypography.titleLarge.size : AppTheme.appBarTitleStyle.size)
            font.weight: bar.wide ? AppTypography.titleLarge.weight : AppTheme.appBarTitleStyle.weight
            style: bar.overlaysBody ? Text.Raised : Text.Normal
            styleColor: AppTheme.barTitleShadow
        }
    }
}

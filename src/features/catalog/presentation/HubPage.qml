import QtQuick
import QtQuick.Layouts
import Tavrin

// A hub of phone and desktop: a plain app bar over the glowing background, the hub's
// header and its cards in a scrolling list.
FocusScope {
    id: hub

    required property string title
    required property string subtitle
    default property alias cards: cardColumn.data
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    TavrinGlowBackground {
        anchors.fill: parent
    }

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true

        ColumnLayout {
            id: column

            x: hub.metrics.pagePadding
            width: scroller.width - 2 * hub.metrics.pagePadding
            spacing: 0

            Text {
                objectName: "hubAppBarTitle"
                Layout.fillWidth: true
                Layout.preferredHeight: 56
                text: hub.title
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignLeft
                verticalAlignment: Text.AlignVCenter
                color: AppTheme.cream
                font: AppTypography.titleLarge.font
            }

            Item {
                Layout.preferredHeight: 12
            }

            TavrinHubHeader {
                Layout.fillWidth: true
                title: hub.title
                subtitle: hub.subtitle
            }

            Item {
                Layout.preferredHeight: 16
            }

            Column {
                id: cardColumn

                Layout.fillWidth: true
                spacing: 12
            }

            Item {
                Layout.preferredHeight: 24
            }
        }
    }
}

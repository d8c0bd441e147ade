import QtQuick
import QtQuick.Layouts
import Tavrin

// The series favorites the playlist no longer offers: one strip per id with its
// shortened id, why it is listed, and a "Remove" button.
Column {
    id: rail

    property alias model: strips.model
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    signal remove(string id)

    objectName: "orphanRail"
    visible: strips.count > 0
    spacing: 10

    Text {
        x: rail.metrics.pagePadding
        width: rail.width - 2 * rail.metrics.pagePadding
        text: Messages.tr.text("favoriteOrphanSeriesTitle")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        elide: Text.ElideRight
        color: AppTheme.cream
        font.pixelSize: rail.metrics.railTitleSize
        font.weight: Font.DemiBold
    }

    Flickable {
        width: rail.width
        height: 190
        contentWidth: stripRow.implicitWidth + 2 * rail.metrics.pagePadding
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: stripRow

            x: rail.metrics.pagePadding
            spacing: rail.metrics.railGap

            Repeater {
                id: strips

                onItemAdded: (index, item) => item.removeAsked.connect(rail.remove)

        delegate: Rectangle {
            id: strip

            required property string itemId
            required property string name

            signal removeAsked(string id)

            objectName: "orphan_" + strip.itemId
            width: 200
            height: 190
            radius: 12
            color: AppTheme.surface
            border.width: 1
            border.color: AppTheme.outline

            ColumnLayout {
                anchors.fill: parent
                anchors.margins: 12
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: strip.name
                    textFormat: Text.PlainText
                    maximumLineCount: 2
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideRight
                    color: AppTheme.cream
                    font: AppTypography.titleSmall.font
                }

                Text {
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    text: Messages.tr.text("favoriteOrphanBody")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    color: AppTheme.mutedGold
                    font: AppTypography.bodySmall.font
                }

                AdaptiveActionChip {
                    objectName: "removeOrphan"
                    icon: "delete_outline"
                    label: Messages.tr.text("remove")
                    onActivated: strip.removeAsked(strip.itemId)
                }
            }
        }
    }
}
            }
}

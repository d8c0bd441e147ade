pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The series favorites the playlist no longer offers: one strip per id with its
// shortened id, why it is listed, and a "Remove" button.
Column {
    id: rail

    required property FavoritesController controller
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "orphanRail"
    visible: strips.count > 0
    spacing: AppTheme.listTilePaddingV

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
        height: stripRow.implicitHeight
        contentWidth: stripRow.implicitWidth + 2 * rail.metrics.pagePadding
        flickableDirection: Flickable.HorizontalFlick
        clip: true

        Row {
            id: stripRow

            x: rail.metrics.pagePadding
            spacing: rail.metrics.railGap

            Repeater {
                id: strips

                model: rail.controller.orphans

                delegate: Rectangle {
                    id: strip

                    required property string itemId
                    required property string name

                    objectName: "orphan_" + strip.itemId
                    width: 200
                    implicitHeight: lines.implicitHeight + 2 * AppTheme.listTilePaddingV
                    radius: AppTheme.cardRadius
                    color: AppTheme.surface
                    border.width: AppTheme.inputBorderWidth
                    border.color: AppTheme.outline

                    ColumnLayout {
                        id: lines

                        anchors.fill: parent
                        anchors.margins: AppTheme.listTilePaddingV
                        spacing: AppTheme.listTileActionsGap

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
                            text: Messages.tr.text("favoriteOrphanBody")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            color: AppTheme.mutedGold
                            font: AppTypography.bodySmall.font
                        }

                        AdaptiveActionChip {
                            objectName: "removeOrphan"
                            icon: "delete_outline"
                            label: Messages.tr.text("remove")
                            onActivated: rail.controller.removeOrphan(strip.itemId)
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// The phone's row of category chips: "All" first, then one chip per category, each
// with its count line when the count is known; the selected one is filled gold.
Flickable {
    id: chips

    required property CategorizedCatalogController controller
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "catalogFilterChips"
    implicitHeight: AppTheme.inputHeight
    contentWidth: row.implicitWidth + 2 * chips.metrics.pagePadding
    flickableDirection: Flickable.HorizontalFlick
    clip: true

    Row {
        id: row

        x: chips.metrics.pagePadding
        height: chips.height
        spacing: AppTheme.listTileActionsGap

        Repeater {
            model: chips.controller.filters

            delegate: TvFocusControl {
                id: chip

                required property string filterId
                required property string chipLabel
                required property string countLine
                required property bool selected

                objectName: "chip_" + chip.filterId
                width: Math.min(chips.metrics.catalogCardMaxWidth, texts.implicitWidth + 2 * AppTheme.chipPaddingH)
                height: chips.height
                onActivated: chips.controller.selectFilter(chip.filterId)

                Rectangle {
                    anchors.fill: parent
                    radius: AppTheme.cardRadius
                    color: chip.selected ? AppTheme.gold : AppTheme.surface
                    border.width: chip.activeFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth
                    border.color: chip.activeFocus ? AppTheme.cream : AppTheme.outline
                }

                ColumnLayout {
                    id: texts

                    anchors.centerIn: parent
                    width: chip.width - 2 * AppTheme.chipPaddingH
                    spacing: 0

                    Text {
                        Layout.fillWidth: true
                        text: chip.chipLabel
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        maximumLineCount: chip.countLine.length > 0 ? 1 : 2
                        wrapMode: Text.Wrap
                        elide: Text.ElideRight
                        color: chip.selected ? AppTheme.navy : AppTheme.cream
                        font: AppTypography.labelLarge.font
                    }

                    Text {
                        Layout.fillWidth: true
                        visible: chip.countLine.length > 0
                        text: chip.countLine
                        textFormat: Text.PlainText
                        horizontalAlignment: Text.AlignHCenter
                        elide: Text.ElideRight
                        color: chip.selected ? AppTheme.navy : AppTheme.mutedGold
                        font: AppTypography.labelSmall.font
                    }
                }
            }
        }
    }
}

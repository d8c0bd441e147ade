import QtQuick
import QtQuick.Layouts
import Tavrin

// One entry of the category sidebar: icon, label and the count line. The selected
// entry is drawn in gold (on TV: the sidebar selection with a chevron pointing the
// reading way); on TV the focused entry grows a little and brightens.
TvFocusControl {
    id: row

    property string label
    property string countLine
    property string icon
    property bool selected: false
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property color ink: row.tv ? (row.selected ? AppTheme.cream : AppTheme.mutedGold) : (row.selected ? AppTheme.gold : Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.82))

    implicitWidth: parent ? parent.width : 0
    implicitHeight: content.implicitHeight + 2 * AppTheme.listTilePaddingV
    scale: row.tv && row.focused ? 1.03 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
            easing.type: Easing.InOutQuad
        }
    }

    DecorationBox {
        anchors.fill: parent
        visible: row.tv
        decoration: TvFocusStyles.sidebarSelection(row.selected)
    }

    Rectangle {
        anchors.fill: parent
        visible: !row.tv
        radius: AppTheme.listTileRadius
        color: row.selected ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.18) : "transparent"
    }

    Rectangle {
        anchors.fill: parent
        visible: row.tv && row.focused
        radius: AppTheme.listTileRadius
        color: Qt.rgba(1, 1, 1, 0.08)
    }

    RowLayout {
        id: content

        x: AppTheme.listTilePaddingV
        width: row.width - 2 * AppTheme.listTilePaddingV
        anchors.verticalCenter: parent.verticalCenter
        spacing: AppTheme.listTileActionsGap

        Icon {
            name: row.icon
            size: AppTheme.iconSize
            color: row.ink
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "categoryLabel"
                Layout.fillWidth: true
                text: row.label
                textFormat: Text.PlainText
                maximumLineCount: 2
                wrapMode: Text.Wrap
                elide: Text.ElideRight
                color: row.ink
                font.pixelSize: row.tv ? row.metrics.tvBodySize : AppTypography.bodyMedium.size
                font.weight: row.selected ? Font.DemiBold : Font.Normal
            }

            Text {
                Layout.fillWidth: true
                visible: row.countLine.length > 0
                text: row.countLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: row.ink
                opacity: 0.7
                font: AppTypography.labelSmall.font
            }
        }

        Icon {
            visible: row.tv && row.selected
            name: "chevron_right"
            mirrorInRightToLeft: true
            size: AppTheme.iconSize
            color: row.ink
        }
    }
}

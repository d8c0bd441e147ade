pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Tavrin

// One source in the settings' sources section: a status dot, its name, kind and address,
// the edit control, and its actions as chips (side by side on phone and desktop, stacked
// on TV). The active source is marked in gold and says so under its actions.
FocusScope {
    id: row

    required property string playlistId
    required property string name
    required property bool isActive
    required property string kindAndAddress
    required property ActionListModel rowActions

    readonly property bool tv: TvMode.isTv

    signal edit(string playlistId)

    objectName: "settingsPlaylistRow"
    implicitHeight: content.implicitHeight + 2 * AppTheme.listTilePaddingV

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.cardRadius
        color: row.isActive ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.08) : AppTheme.surfaceRaised
        border.width: row.isActive ? 1.5 : 1
        border.color: row.isActive ? AppTheme.gold : AppTheme.outline
    }

    ColumnLayout {
        id: content

        x: AppTheme.listTilePaddingH
        y: AppTheme.listTilePaddingV
        width: parent.width - 2 * AppTheme.listTilePaddingH
        spacing: 10

        RowLayout {
            Layout.fillWidth: true
            spacing: 12

            Rectangle {
                objectName: "playlistStatusDot"
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 6
                implicitWidth: 10
                implicitHeight: 10
                radius: 5
                color: row.isActive ? AppTheme.gold : AppTheme.dim
            }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2

                TavrinText {
                    objectName: "settingsPlaylistName"
                    Layout.fillWidth: true
                    text: row.name
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: row.isActive ? AppTheme.gold : AppTheme.cream
                    font: AppTypography.titleSmall.withWeight(600).font
                }

                TavrinText {
                    Layout.fillWidth: true
                    text: row.kindAndAddress
                    horizontalAlignment: Text.AlignLeft
                    maximumLineCount: 2
                    wrapMode: Text.WrapAnywhere
                    elide: Text.ElideRight
                    color: AppTheme.mutedGold
                    font: AppTypography.bodySmall.font
                }
            }

            TopBarIconButton {
                objectName: "settingsPlaylistEditButton"
                Layout.alignment: Qt.AlignTop
                visible: !row.tv
                glyph: "edit"
                tip: Messages.tr.text("edit")
                onClicked: row.edit(row.playlistId)
            }

            AdaptiveActionChip {
                objectName: "settingsPlaylistEditChip"
                Layout.alignment: Qt.AlignTop
                visible: row.tv
                actionable: row.tv
                icon: "edit"
                label: Messages.tr.text("edit")
                onActivated: row.edit(row.playlistId)
            }
        }

        Flow {
            objectName: "settingsPlaylistActions"
            Layout.fillWidth: true
            flow: row.tv ? Flow.TopToBottom : Flow.LeftToRight
            spacing: 10

            Repeater {
                model: row.rowActions

                AdaptiveActionChip {
                    id: chip

                    required property string actionId
                    required property string messageKey
                    required property string iconName
                    required property bool usable
                    required property bool busy

                    objectName: chip.actionId + "RowChip"
                    icon: chip.iconName
                    label: Messages.tr.text(chip.messageKey)
                    loading: chip.busy
                    actionable: chip.usable
                    onActivated: row.rowActions.trigger(chip.actionId)
                }
            }
        }

        TavrinText {
            objectName: "settingsPlaylistActiveLabel"
            visible: row.isActive
            text: Messages.tr.text("active")
            horizontalAlignment: Text.AlignLeft
            color: AppTheme.gold
            font: AppTypography.labelMedium.withWeight(700).font
        }
    }
}

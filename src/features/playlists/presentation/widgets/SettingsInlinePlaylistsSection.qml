pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import Tavrin

// The account's sources inside the settings page: refresh the list, add a source, set
// the catalogue auto-reload, and per source switch to it, test it, reload its catalogue
// or edit it. The playlists holder keeps everything; the section shows its state and
// reports outcomes as notices.
FocusScope {
    id: section

    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real spacing: section.tv ? section.metrics.pagePadding * 0.85 : 24
    readonly property real titleSize: section.tv ? section.metrics.clampBetween(section.metrics.pageTitleSize * 0.36, 14, 18) : 18

    objectName: "settingsPlaylistsSection"
    implicitHeight: column.implicitHeight

    PlaylistsScreenController {
        id: controller

        settingsSection: true
    }

    CatalogAutoRefreshDialog {
        id: autoRefreshDialog

        parent: T.Overlay.overlay
    }

    Column {
        id: column

        width: parent.width
        spacing: 8
        bottomPadding: 20

        Text {
            objectName: "settingsPlaylistsTitle"
            leftPadding: 8
            width: parent.width
            text: Messages.tr.text("myPlaylists")
            horizontalAlignment: Text.AlignLeft
            textFormat: Text.PlainText
            color: AppTheme.gold
            font: AppTypography.titleMedium.withWeight(600).withSize(section.titleSize).font
        }

        Rectangle {
            width: parent.width
            height: panel.implicitHeight + 2 * section.spacing
            radius: 12
            color: AppTheme.surface
            border.width: 1
            border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)

            // Plain columns: each part keeps the height its content asks for.
            Column {
                id: panel

                x: section.spacing
                y: section.spacing
                width: parent.width - 2 * section.spacing
                spacing: section.spacing

                // The header: what the block is and the list's own actions.
                Column {
                    width: parent.width
                    spacing: 6

                    TavrinText {
                        width: parent.width
                        text: Messages.tr.text("playlistYourSources")
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.cream
                        font: AppTypography.titleSmall.font
                    }

                    TavrinText {
                        width: parent.width
                        text: Messages.tr.text("playlistYourSourcesHint")
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: AppTheme.mutedGold
                        font: AppTypography.bodySmall.font
                    }

                    // On TV the chips stand one above the other, as the sources' actions do,
                    // so Down goes from each to the next and on to the auto-reload chip.
                    Flow {
                        width: parent.width
                        spacing: 10
                        flow: section.tv ? Flow.TopToBottom : Flow.LeftToRight

                        AdaptiveActionChip {
                            objectName: "settingsRefreshListChip"
                            icon: "refresh"
                            label: Messages.tr.text("refreshList")
                            onActivated: controller.refreshList()
                        }

                        AdaptiveActionChip {
                            objectName: "settingsAddPlaylistChip"
                            primary: true
                            icon: "add"
                            label: Messages.tr.text("addPlaylist")
                            onActivated: controller.addPlaylist()
                        }
                    }
                }

                // The catalogue auto-reload and its interval.
                Column {
                    width: parent.width
                    spacing: 6

                    TavrinText {
                        width: parent.width
                        text: Messages.tr.text("playlistAutoReload")
                        horizontalAlignment: Text.AlignLeft
                        color: AppTheme.cream
                        font: AppTypography.titleSmall.font
                    }

                    TavrinText {
                        width: parent.width
                        text: Messages.tr.text("autoReloadHint")
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: AppTheme.mutedGold
                        font: AppTypography.bodySmall.font
                    }

                    AdaptiveActionChip {
                        objectName: "settingsAutoRefreshChip"
                        // A column does not mirror; the anchor does.
                        anchors.left: parent.left
                        icon: "schedule"
                        label: controller.autoRefreshLabel
                        onActivated: autoRefreshDialog.showCatalogAutoRefreshDialog()
                    }
                }

                // The sources: the first load, the add hint, or one row each.
                Item {
                    width: parent.width
                    height: loadingView.implicitHeight + 96
                    visible: controller.view === ViewCase.Loading

                    LoadingStatusView {
                        id: loadingView

                        anchors.centerIn: parent
                        compact: true
                    }
                }

                RowLayout {
                    objectName: "settingsPlaylistsAddHint"
                    width: parent.width
                    visible: controller.view === ViewCase.Empty || controller.view === ViewCase.Error
                    spacing: 12

                    Icon {
                        name: "playlist_play"
                        size: 24
                        color: AppTheme.mutedGold
                    }

                    TavrinText {
                        Layout.fillWidth: true
                        text: Messages.tr.text("playlistAddHint")
                        horizontalAlignment: Text.AlignLeft
                        wrapMode: Text.Wrap
                        color: AppTheme.mutedGold
                        font: AppTypography.bodyMedium.font
                    }
                }

                Column {
                    width: parent.width
                    visible: controller.view === ViewCase.Content
                    spacing: section.tv ? section.spacing * 0.85 : 20

                    Repeater {
                        model: controller.playlists

                        SettingsPlaylistRow {
                            width: parent ? parent.width : 0
                            onEdit: playlistId => controller.edit(playlistId)
                        }
                    }
                }

                TavrinText {
                    width: parent.width
                    text: Messages.tr.text("playlistEditHint")
                    horizontalAlignment: Text.AlignLeft
                    wrapMode: Text.Wrap
                    color: AppTheme.dim
                    font: AppTypography.bodySmall.font
                }
            }
        }
    }
}

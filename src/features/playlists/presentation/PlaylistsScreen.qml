import QtQuick
import QtQuick.Layouts
import Tavrin

// The account's IPTV sources with their catalogue summaries, and what can be done with
// them: add, refresh the list, reload the active catalogue, set the auto-reload, and
// per source switch, test, reload, edit and delete. Phone and desktop put the page's
// actions in the app bar and each source's in its menu; TV puts both in chips.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real padding: page.metrics.pagePadding

    objectName: "playlistsScreen"

    PlaylistsScreenController {
        id: controller
    }

    CatalogAutoRefreshPicker {
        id: autoRefreshPicker
    }

    CatalogAutoRefreshDialog {
        picker: autoRefreshPicker
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TvShellEscape {
        anchors.fill: parent
        focus: true

        Flickable {
            id: scroller

            objectName: "playlistsScroll"
            anchors.fill: parent
            contentHeight: pageColumn.implicitHeight
            clip: true
            // Pulling the page down past its top reloads the list.
            onDragEnded: {
                if (scroller.contentY < -72)
                    controller.refreshList();
            }

            Column {
                id: pageColumn

                x: Math.max(page.padding, (scroller.width - width) / 2)
                width: Math.min(scroller.width - 2 * page.padding, page.tv ? 1400 : 960)
                bottomPadding: page.padding
                spacing: 16
                focus: true

                // The app bar of phone and desktop.
                RowLayout {
                    width: parent.width
                    visible: !page.tv
                    height: visible ? 64 : 0
                    spacing: 8

                    Text {
                        objectName: "playlistsTitle"
                        Layout.fillWidth: true
                        text: Messages.tr.text("myPlaylists")
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: AppTheme.cream
                        font: AppTypography.titleLarge.font
                    }

                    AdaptiveActionChip {
                        objectName: "addPlaylistButton"
                        visible: !page.tv
                        primary: true
                        icon: "add"
                        label: Messages.tr.text("addPlaylist")
                        onActivated: controller.addPlaylist()
                    }

                    TopBarIconButton {
                        objectName: "refreshListButton"
                        visible: !page.tv
                        glyph: "refresh"
                        tip: Messages.tr.text("refreshList")
                        onClicked: controller.refreshList()
                    }

                    TopBarIconButton {
                        id: optionsButton

                        objectName: "catalogueOptionsButton"
                        visible: !page.tv
                        glyph: "more_vert"
                        tip: Messages.tr.text("catalogueOptions")
                        onClicked: optionsMenu.open()

                        TavrinMenu {
                            id: optionsMenu

                            objectName: "catalogueOptionsMenu"
                            y: optionsButton.height

                            TavrinMenuItem {
                                objectName: "probeActiveItem"
                                text: Messages.tr.text("reloadCatalogueInfoActive")
                                onTriggered: controller.reloadActiveCatalog()
                            }

                            TavrinMenuItem {
                                objectName: "autoRefreshItem"
                                text: Messages.tr.text("playlistAutoReloadEllipsis")
                                onTriggered: autoRefreshPicker.show()
                            }
                        }
                    }
                }

                // The TV title and toolbar.
                TvPageHeader {
                    x: -page.padding
                    width: parent.width + 2 * page.padding
                    title: Messages.tr.text("myPlaylists")
                }

                Flow {
                    objectName: "tvPlaylistsToolbar"
                    width: parent.width
                    visible: page.tv
                    spacing: 12

                    TvActionChip {
                        objectName: "tvAddChip"
                        actionable: page.tv
                        autofocus: page.tv
                        primary: true
                        icon: "add"
                        label: Messages.tr.text("addPlaylist")
                        onChosen: controller.addPlaylist()
                    }

                    TvActionChip {
                        objectName: "tvRefreshChip"
                        actionable: page.tv
                        icon: "refresh"
                        label: Messages.tr.text("refreshList")
                        onChosen: controller.refreshList()
                    }

                    TvActionChip {
                        objectName: "tvProbeActiveChip"
                        actionable: page.tv
                        icon: "cloud_sync"
                        label: Messages.tr.text("reloadCatalogueInfoActive")
                        onChosen: controller.reloadActiveCatalog()
                    }

                    TvActionChip {
                        objectName: "tvAutoRefreshChip"
                        actionable: page.tv
                        icon: "schedule"
                        label: Messages.tr.text("playlistAutoReloadEllipsis")
                        onChosen: autoRefreshPicker.show()
                    }
                }

                // A catalogue reload runs: how long it has been running so far.
                Loader {
                    objectName: "catalogWorkProgress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: controller.catalogWorkRunning
                    visible: active

                    sourceComponent: LoadingStatusView {}
                }

                Item {
                    objectName: "playlistsLoading"
                    width: parent.width
                    height: visible ? Math.max(240, scroller.height * 0.6) : 0
                    visible: controller.view === PlaylistsScreenController.Loading

                    LoadingStatusView {
                        anchors.centerIn: parent
                        compact: true
                    }
                }

                ColumnLayout {
                    objectName: "playlistsError"
                    width: parent.width
                    visible: controller.view === PlaylistsScreenController.Error
                    spacing: 14

                    Item {
                        Layout.preferredHeight: 48
                    }

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "error_outline"
                        size: 48
                        color: AppTheme.red
                    }

                    TavrinText {
                        objectName: "playlistsErrorText"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: controller.errorText
                        font: AppTypography.bodyLarge.font
                    }

                    AdaptiveActionChip {
                        objectName: "playlistsRetry"
                        Layout.alignment: Qt.AlignHCenter
                        visible: controller.view === PlaylistsScreenController.Error
                        actionable: visible
                        primary: !page.tv
                        icon: "refresh"
                        label: Messages.tr.text("retry")
                        onActivated: controller.retry()
                    }
                }

                ColumnLayout {
                    objectName: "playlistsEmpty"
                    width: parent.width
                    visible: controller.view === PlaylistsScreenController.Empty
                    spacing: 12

                    Item {
                        Layout.preferredHeight: 48
                    }

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        name: "playlist_add"
                        size: 56
                        color: AppTheme.gold
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Messages.tr.text("noPlaylistsYet")
                        textFormat: Text.PlainText
                        color: AppTheme.cream
                        font: AppTypography.titleLarge.font
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: Messages.tr.text("addPlaylistsEmptyBody")
                        textFormat: Text.PlainText
                        color: AppTheme.mutedGold
                        font: AppTypography.bodyMedium.font
                    }

                    AdaptiveActionChip {
                        objectName: "addFirstPlaylist"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 8
                        visible: !page.tv && controller.view === PlaylistsScreenController.Empty
                        actionable: visible
                        primary: true
                        icon: "add"
                        label: Messages.tr.text("addYourFirstPlaylist")
                        onActivated: controller.addPlaylist()
                    }

                    TavrinPrimaryButton {
                        objectName: "tvAddFirstPlaylist"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 8
                        visible: page.tv && controller.view === PlaylistsScreenController.Empty
                        actionable: visible
                        icon: "add"
                        label: Messages.tr.text("addYourFirstPlaylist")
                        onActivated: controller.addPlaylist()
                    }
                }

                Column {
                    objectName: "playlistsList"
                    width: parent.width
                    visible: controller.view === PlaylistsScreenController.List
                    spacing: 12

                    Repeater {
                        id: rows

                        model: controller.playlists
                        onItemAdded: (index, item) => {
                            item.width = Qt.binding(() => rows.parent ? rows.parent.width : 0);
                            item.open.connect(controller.openRow);
                            item.switchTo.connect(controller.activate);
                            item.test.connect(controller.testConnection);
                            item.reloadCatalog.connect(controller.reloadCatalog);
                            item.edit.connect(controller.edit);
                            item.remove.connect(controller.deletePlaylist);
                        }

                        PlaylistRow {}
                    }
                }
            }
        }

        Connections {
            target: page.Window.window

            function onActiveFocusItemChanged() {
                if (page.visible)
                    FocusReveal.revealInFlickable(scroller, page.Window.activeFocusItem);
            }
        }
    }
}

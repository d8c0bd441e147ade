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
    firstControl: pageActions.firstChip

    PlaylistsScreenController {
        id: controller
    }

    CatalogAutoRefreshPicker {
        id: autoRefreshPicker
    }

    CatalogAutoRefreshDialog {
        picker: autoRefreshPicker
    }

    Connections {
        target: controller

        function onAutoRefreshRequested() {
            autoRefreshPicker.show();
        }
    }

    // The page's actions: in the app bar on phone and desktop, under the title on TV.
    AdaptiveActions {
        id: pageActions

        parent: page.tv ? tvToolbar : appBar
        width: page.tv && parent ? parent.width : implicitWidth
        model: controller.actions
        menuButtonName: "catalogueOptionsButton"
        menuTip: Messages.tr.text("catalogueOptions")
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

                // The app bar of phone and desktop: the title and the page's actions.
                RowLayout {
                    id: appBar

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
                }

                // The TV title and toolbar.
                TvPageHeader {
                    x: -page.padding
                    width: parent.width + 2 * page.padding
                    title: Messages.tr.text("myPlaylists")
                }

                Item {
                    id: tvToolbar

                    width: parent.width
                    height: pageActions.implicitHeight
                    visible: page.tv
                }

                // A catalogue reload runs: how long it has been running so far.
                Loader {
                    objectName: "catalogWorkProgress"
                    anchors.horizontalCenter: parent.horizontalCenter
                    active: controller.catalogWorkRunning
                    visible: active

                    sourceComponent: LoadingStatusView {}
                }

                PageStatusView {
                    width: parent.width
                    viewCase: controller.view
                    loadingHeight: scroller.height * 0.6
                    errorText: controller.errorText
                    retryLabel: Messages.tr.text("retry")
                    emptyIcon: "playlist_add"
                    emptyTitle: Messages.tr.text("noPlaylistsYet")
                    emptyBody: Messages.tr.text("addPlaylistsEmptyBody")
                    emptyActionLabel: Messages.tr.text("addYourFirstPlaylist")
                    emptyActionIcon: "add"
                    onRetry: controller.retry()
                    onEmptyAction: controller.addPlaylist()
                }

                Column {
                    objectName: "playlistsList"
                    width: parent.width
                    visible: controller.view === ViewCase.Content
                    spacing: 12

                    Repeater {
                        model: controller.playlists
                        PlaylistRow {
                            width: parent ? parent.width : 0
                            onOpen: playlistId => controller.openRow(playlistId)
                        }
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

import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The playlist switcher: a sheet along the bottom of the window, a dark dialog on TV.
// Choosing a row activates that playlist and closes; the refresh action reloads the
// list quietly; managing or adding leaves for the playlist pages. Back, Escape or a tap
// outside close it and change nothing.
Popup {
    id: sheet

    required property PlaylistSwitcher switcher
    property bool tvLayout: false
    readonly property real windowWidth: parent ? parent.width : 0
    readonly property real windowHeight: parent ? parent.height : 0

    objectName: "playlistSwitcherSheet"
    modal: true
    focus: true
    closePolicy: Popup.CloseOnEscape | Popup.CloseOnPressOutside
    width: sheet.tvLayout ? Math.min(560, sheet.windowWidth - 48) : Math.min(640, sheet.windowWidth)
    // Kept inside the window however tall the list grows.
    margins: 0
    x: (sheet.windowWidth - sheet.width) / 2
    y: sheet.tvLayout ? (sheet.windowHeight - sheet.height) / 2 : sheet.windowHeight - sheet.height
    padding: sheet.tvLayout ? 24 : 16
    topPadding: sheet.tvLayout ? 24 : 8

    onOpened: {
        if (sheet.tvLayout)
            manageChip.takeFocus();
        else
            body.forceActiveFocus();
    }
    onClosed: sheet.switcher.close()

    Connections {
        target: sheet.switcher

        function onOpenChanged() {
            if (sheet.switcher.open) {
                sheet.tvLayout = TvMode.isTv;
                sheet.open();
            } else {
                sheet.close();
            }
        }
    }

    background: Rectangle {
        color: sheet.tvLayout ? AppTheme.deepNavy : AppTheme.sheetColor
        radius: sheet.tvLayout ? AppTheme.dialogRadius : AppTheme.sheetTopRadius
        border.width: 1
        border.color: AppTheme.outline

        // Square lower corners on the sheet, which sits on the window's edge.
        Rectangle {
            visible: !sheet.tvLayout
            anchors.bottom: parent.bottom
            width: parent.width
            height: parent.radius
            color: parent.color
        }
    }

    FocusScope {
        id: body

        implicitWidth: column.implicitWidth
        implicitHeight: column.implicitHeight
        width: parent ? parent.width : implicitWidth

        Keys.onPressed: event => {
            if (event.key === Qt.Key_Back) {
                sheet.close();
                event.accepted = true;
            }
        }

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 12

            Rectangle {
                objectName: "switcherDragHandle"
                visible: !sheet.tvLayout
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: AppTheme.sheetHandleWidth
                implicitHeight: AppTheme.sheetHandleHeight
                radius: height / 2
                color: AppTheme.sheetHandleColor
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    Layout.fillWidth: true
                    text: "Switch playlist"
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignLeft
                    elide: Text.ElideRight
                    color: AppTheme.cream
                    font: sheet.tvLayout ? AppTypography.headlineSmall.font : AppTypography.titleLarge.font
                }

                TavrinTextButton {
                    objectName: "switcherManage"
                    visible: !sheet.tvLayout
                    text: Messages.tr.text("managePlaylists")
                    onClicked: sheet.switcher.managePlaylists()
                }

                TopBarIconButton {
                    objectName: "switcherRefresh"
                    visible: !sheet.tvLayout
                    glyph: "refresh"
                    tip: Messages.tr.text("refreshList")
                    onClicked: sheet.switcher.refresh()
                }
            }

            Flow {
                visible: sheet.tvLayout
                Layout.fillWidth: true
                spacing: 12

                TvActionChip {
                    id: manageChip

                    objectName: "switcherManageChip"
                    label: Messages.tr.text("managePlaylists")
                    icon: "tune"
                    enabled: sheet.tvLayout
                    onChosen: sheet.switcher.managePlaylists()
                }

                TvActionChip {
                    objectName: "switcherRefreshChip"
                    label: Messages.tr.text("refreshList")
                    icon: "refresh"
                    enabled: sheet.tvLayout
                    onChosen: sheet.switcher.refresh()
                }
            }

            LoadingStatusView {
                visible: sheet.switcher.listCase === PlaylistSwitcher.Loading
                Layout.fillWidth: true
                compact: true
            }

            ColumnLayout {
                visible: sheet.switcher.listCase === PlaylistSwitcher.Empty
                Layout.fillWidth: true
                Layout.topMargin: 8
                Layout.bottomMargin: 8
                spacing: 16

                Text {
                    objectName: "switcherEmptyText"
                    Layout.alignment: Qt.AlignHCenter
                    text: Messages.tr.text("noPlaylistsYet")
                    textFormat: Text.PlainText
                    color: AppTheme.mutedGold
                    font: AppTypography.bodyLarge.font
                }

                TavrinPrimaryButton {
                    objectName: "switcherAddFirst"
                    Layout.alignment: Qt.AlignHCenter
                    label: Messages.tr.text("addYourFirstPlaylist")
                    icon: "add"
                    enabled: sheet.switcher.listCase === PlaylistSwitcher.Empty
                    onActivated: sheet.switcher.addPlaylist()
                }
            }

            // An account holds a handful of playlists: every row is made, and the list
            // scrolls once it passes half the window (55 % on TV).
            Flickable {
                id: list

                // Room inside the clip for the focused row, which grows on TV, and its
                // ring: half the growth of the widest row, and the ring's width.
                readonly property real ringRoom: sheet.tvLayout ? Math.ceil(list.width * (addRow.focusedScale - 1) / 2) + 2 : 0

                visible: sheet.switcher.listCase === PlaylistSwitcher.List
                Layout.fillWidth: true
                Layout.preferredHeight: Math.min(rows.implicitHeight + 2 * list.ringRoom, sheet.windowHeight * (sheet.tvLayout ? 0.55 : 0.5))
                contentWidth: width
                contentHeight: rows.implicitHeight + 2 * list.ringRoom
                boundsBehavior: Flickable.StopAtBounds
                clip: true

                Column {
                    id: rows

                    x: list.ringRoom
                    y: list.ringRoom
                    width: list.width - 2 * list.ringRoom
                    spacing: 6

                    Repeater {
                        // Read only while open: a closed sheet sits in every top bar.
                        model: sheet.visible ? PlaylistsCubit.playlists : null
                        // The rows follow the sheet's layout and report to its switcher.
                        onItemAdded: (index, item) => {
                            const row = item as PlaylistSwitchRow;
                            if (!row)
                                return;
                            row.tvLayout = Qt.binding(() => sheet.tvLayout);
                            row.activated.connect(() => sheet.switcher.choose(row.playlistId));
                        }

                        delegate: PlaylistSwitchRow {
                            required playlistId
                            required property string name
                            required property string serverUrl
                            required property bool isActive

                            width: parent ? parent.width : 0
                            objectName: "playlistSwitchRow"
                            title: name
                            subtitle: serverUrl
                            active: isActive
                        }
                    }

                    PlaylistSwitchRow {
                        id: addRow

                        width: rows.width
                        objectName: "playlistSwitchAddRow"
                        title: "Add another playlist"
                        adding: true
                        tvLayout: sheet.tvLayout
                        onActivated: sheet.switcher.addPlaylist()
                    }
                }
            }
        }
    }
}

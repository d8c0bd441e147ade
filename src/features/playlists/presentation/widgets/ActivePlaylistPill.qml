import QtQuick
import QtQuick.Layouts
import Tavrin

// The active playlist's name in a pill that opens the playlist switcher. Before the
// playlists have loaded once with none found it takes no space.
Item {
    id: pill

    readonly property bool tv: TvMode.isTv
    // Whether the pill has anything to show, whatever its frame's visibility.
    readonly property bool shown: switcher.pillShown

    visible: pill.shown
    implicitWidth: pill.visible ? control.implicitWidth : 0
    implicitHeight: pill.visible ? control.implicitHeight : 0

    PlaylistSwitcher {
        id: switcher

        // On TV the focus comes back to the pill the switcher was opened from.
        onOpenChanged: {
            if (!switcher.open && pill.tv && pill.visible)
                control.forceActiveFocus();
        }
    }

    TvFocusControl {
        id: control

        objectName: "activePlaylistPill"
        width: pill.width
        implicitWidth: Math.min(row.implicitWidth + 24, 320)
        implicitHeight: row.implicitHeight + 12
        scale: pill.tv && control.focused ? 1.02 : 1
        onActivated: switcher.show()

        Behavior on scale {
            NumberAnimation {
                duration: 140
            }
        }

        Rectangle {
            anchors.fill: parent
            radius: height / 2
            color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.9)
            border.width: control.focused ? (pill.tv ? 3 : 2) : 1
            border.color: control.focused ? AppTheme.gold : AppTheme.outline

            Behavior on border.width {
                NumberAnimation {
                    duration: 120
                }
            }
        }

        Rectangle {
            // The soft glow of the focused TV pill.
            anchors.fill: parent
            anchors.margins: -4
            radius: height / 2
            visible: pill.tv && control.focused
            color: "transparent"
            border.width: 4
            border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)
        }

        RowLayout {
            id: row

            x: 12
            width: control.width - 24
            anchors.verticalCenter: parent.verticalCenter
            spacing: 6

            Icon {
                name: "playlist_play"
                size: 18
                color: AppTheme.gold
            }

            TavrinText {
                objectName: "activePlaylistName"
                Layout.fillWidth: true
                Layout.maximumWidth: 240
                text: switcher.pillText
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.cream
                font: AppTypography.labelLarge.font
            }

            Icon {
                name: "arrow_drop_down"
                size: 18
                color: AppTheme.mutedGold
            }
        }
    }

    // Laid out against the whole window, not the pill.
    PlaylistSwitcherSheet {
        parent: pill.Window.contentItem
        switcher: switcher
    }
}

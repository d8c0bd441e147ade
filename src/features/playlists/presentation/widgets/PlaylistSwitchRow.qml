import QtQuick
import QtQuick.Layouts
import Tavrin

// One row of the playlist switcher: a radio mark, the playlist's name and server, or
// (adding) a gold add icon and its title. Focused on TV it grows with a gold border.
TvFocusControl {
    id: row

    property string playlistId
    property string title
    property string subtitle
    property bool active: false
    property bool adding: false
    property bool tvLayout: false
    // How much the row grows while focused on TV; the list around it leaves room for it.
    readonly property real focusedScale: 1.06

    implicitHeight: content.implicitHeight + 20
    scale: row.tvLayout && row.focused ? row.focusedScale : 1

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.listTileRadius
        color: row.active ? AppTheme.listTileSelectedColor : (hover.hovered ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.05) : "transparent")
        border.width: row.focused ? 2 : 0
        border.color: AppTheme.gold
    }

    HoverHandler {
        id: hover
    }

    RowLayout {
        id: content

        x: 12
        width: row.width - 24
        anchors.verticalCenter: parent.verticalCenter
        spacing: 12

        Icon {
            name: row.adding ? "add" : (row.active ? "radio_button_checked" : "radio_button_unchecked")
            size: 22
            color: row.adding || row.active ? AppTheme.gold : AppTheme.mutedGold
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            TavrinText {
                Layout.fillWidth: true
                text: row.title
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.cream
                font: AppTypography.titleSmall.font
            }

            TavrinText {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                maximumLineCount: 1
                color: AppTheme.mutedGold
                font: AppTypography.bodySmall.font
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// One line of the home's workspace: a leading picture or icon, a title over a muted
// second line, and a chevron when it opens a page. The remote's select keys or a tap
// raise `activated`.
TvFocusControl {
    id: row

    property string title
    property string subtitle
    property string icon
    property bool chevron: false
    // Replaces the icon when given (a poster or a channel logo).
    default property alias leading: leadingBox.data

    implicitHeight: Math.max(56, content.implicitHeight + 16)
    Accessible.role: Accessible.Button
    Accessible.name: row.title

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.listTileRadius
        color: row.focused ? AppTheme.surfaceRaised : (hover.hovered ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.04) : "transparent")
        border.width: row.focused ? 2 : 0
        border.color: AppTheme.gold
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 12
        anchors.rightMargin: 12
        spacing: 14

        Icon {
            visible: row.icon.length > 0
            name: row.icon
            size: 24
            color: AppTheme.gold
        }

        Item {
            id: leadingBox

            visible: leadingBox.children.length > 0
            implicitWidth: leadingBox.childrenRect.width
            implicitHeight: leadingBox.childrenRect.height
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleSmall.font
                elide: Text.ElideRight
                maximumLineCount: 1
            }

            Text {
                Layout.fillWidth: true
                visible: row.subtitle.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.bodySmall.font
                wrapMode: Text.Wrap
            }
        }

        Icon {
            visible: row.chevron
            name: "chevron_right"
            size: 22
            color: AppTheme.dim
            mirrorInRightToLeft: true
        }
    }

    HoverHandler {
        id: hover
    }
}

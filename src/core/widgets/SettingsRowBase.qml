import QtQuick
import QtQuick.Layouts
import Tavrin

// The phone and desktop form of a settings row: icon box, title over subtitle, and a
// trailing control; a tap (or Enter, Space) raises `activated`.
FocusScope {
    id: row

    property string icon
    property string title
    property string subtitle
    property bool actionable: true
    default property alias trailing: trailingBox.data

    signal activated

    implicitHeight: Math.max(56, content.implicitHeight + 2 * AppTheme.listTilePaddingV)
    implicitWidth: content.implicitWidth + 2 * AppTheme.listTilePaddingH
    activeFocusOnTab: row.actionable
    opacity: row.actionable ? 1 : 0.5

    Keys.onPressed: event => {
        if (row.actionable && (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space)) {
            row.activated();
            event.accepted = true;
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.listTileRadius
        color: row.activeFocus ? AppTheme.surfaceRaised : (hover.hovered && row.actionable ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.04) : "transparent")
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: AppTheme.listTilePaddingH
        anchors.rightMargin: AppTheme.listTilePaddingH
        spacing: 16

        SettingsIconBox {
            icon: row.icon
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleSmall.font
                elide: Text.ElideRight
            }

            Text {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.bodySmall.font
                wrapMode: Text.Wrap
            }
        }

        Item {
            id: trailingBox

            implicitWidth: childrenRect.width
            implicitHeight: childrenRect.height
        }
    }

    HoverHandler {
        id: hover
    }

    TapHandler {
        enabled: row.actionable
        onTapped: row.activated()
    }
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// The TV form of a settings row: a large focusable row that turns gold and grows when
// focused. Select raises `activated` (when `actionable`; otherwise it only takes focus).
TvFocusControl {
    id: row

    property string icon
    property string title
    property string subtitle
    property bool actionable: true
    property color restingBorderColor: "transparent"
    property real restingBorderWidth: 1
    default property alias trailing: trailingBox.data

    signal chosen

    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 24
    scale: row.focused ? 1.03 : 1
    onActivated: {
        if (row.actionable)
            row.chosen();
    }

    Behavior on scale {
        NumberAnimation {
            duration: 150
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: row.focused ? AppTheme.gold : "transparent"
        border.width: row.focused ? 2 : row.restingBorderWidth
        border.color: row.focused ? AppTheme.lightGold : row.restingBorderColor
    }

    RowLayout {
        id: content

        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 12

        SettingsIconBox {
            icon: row.icon
            boxSize: 44
            tint: row.focused ? AppTheme.navy : AppTheme.gold
        }

        Column {
            Layout.fillWidth: true
            spacing: 2

            Text {
                width: parent.width
                text: row.title
                textFormat: Text.PlainText
                color: row.focused ? AppTheme.navy : AppTheme.cream
                font: AppTypography.titleSmall.withWeight(700).font
                elide: Text.ElideRight
            }

            Text {
                width: parent.width
                visible: row.subtitle.length > 0
                text: row.subtitle
                textFormat: Text.PlainText
                color: row.focused ? Qt.rgba(AppTheme.navy.r, AppTheme.navy.g, AppTheme.navy.b, 0.78) : AppTheme.mutedGold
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
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// A small rounded label with an icon; gold unless muted.
Rectangle {
    id: pill

    property string icon
    property string label
    property bool muted: false
    readonly property color tint: pill.muted ? AppTheme.dim : AppTheme.gold

    implicitWidth: row.implicitWidth + 24
    implicitHeight: row.implicitHeight + 12
    radius: height / 2
    color: "transparent"
    border.width: 1
    border.color: pill.tint

    RowLayout {
        id: row

        anchors.centerIn: parent
        spacing: 6

        Icon {
            name: pill.icon
            size: 16
            color: pill.tint
        }

        Text {
            text: pill.label
            textFormat: Text.PlainText
            color: pill.tint
            font.pixelSize: AppTypography.bodyMedium.size
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// A small rounded label beside a device's name, in one tint.
Rectangle {
    id: badge

    property string label
    property string icon
    property color tint: AppTheme.gold

    implicitWidth: content.implicitWidth + 14
    implicitHeight: content.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(badge.tint.r, badge.tint.g, badge.tint.b, 0.18)

    RowLayout {
        id: content

        anchors.centerIn: parent
        spacing: 3

        Icon {
            visible: badge.icon.length > 0
            name: badge.icon
            size: 12
            color: badge.tint
        }

        Text {
            text: badge.label
            textFormat: Text.PlainText
            color: badge.tint
            font: AppTypography.labelSmall.withWeight(700).font
        }
    }
}

import QtQuick
import Tavrin

// The small "Kids" pill under a kids profile's name, in the kids orange.
Rectangle {
    objectName: "kidsPill"
    implicitWidth: label.implicitWidth + 16
    implicitHeight: label.implicitHeight + 6
    radius: height / 2
    color: Qt.rgba(AppTheme.orange.r, AppTheme.orange.g, AppTheme.orange.b, 0.18)
    border.width: 1
    border.color: AppTheme.orange

    Text {
        id: label

        anchors.centerIn: parent
        text: Messages.tr.text("kidsProfileBadge")
        textFormat: Text.PlainText
        color: AppTheme.orange
        font: AppTypography.labelSmall.withWeight(700).font
    }
}

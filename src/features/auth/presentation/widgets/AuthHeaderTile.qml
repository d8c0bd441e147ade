import QtQuick
import QtQuick.Layouts
import Tavrin

// The header of the registration and password pages: an 80 × 80 tile with an icon
// (gold, or green for a success), a title and an explaining text, centred.
ColumnLayout {
    id: header

    property string icon
    property string title
    property string body
    property bool success: false

    spacing: 12

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        Layout.bottomMargin: 8
        implicitWidth: 80
        implicitHeight: 80
        radius: 20
        color: header.success ? AppTheme.snackBarSuccessColor : AppTheme.gold

        Icon {
            anchors.centerIn: parent
            name: header.icon
            size: 40
            color: header.success ? AppTheme.cream : AppTheme.navy
        }
    }

    Text {
        objectName: "authHeaderTitle"
        Layout.fillWidth: true
        text: header.title
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: AppTheme.cream
        font: AppTypography.headlineMedium.withWeight(700).font
    }

    Text {
        visible: header.body.length > 0
        Layout.fillWidth: true
        text: header.body
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: AppTheme.mutedGold
        font: AppTypography.bodyLarge.font
    }
}

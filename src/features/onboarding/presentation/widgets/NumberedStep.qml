import QtQuick
import QtQuick.Layouts
import Tavrin

// One numbered line of the server-code instructions: the number in a gold-ringed circle
// beside the text.
RowLayout {
    id: step

    property int number
    property string text

    spacing: 14

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: TvMode.isTv ? 34 : 28
        implicitHeight: implicitWidth
        radius: width / 2
        color: "transparent"
        border.width: 2
        border.color: AppTheme.gold

        Text {
            anchors.centerIn: parent
            text: step.number
            textFormat: Text.PlainText
            color: AppTheme.gold
            font: AppTypography.labelLarge.withWeight(700).font
        }
    }

    Text {
        Layout.fillWidth: true
        text: step.text
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        color: AppTheme.cream
        font: AppTypography.bodyLarge.withSize(TvMode.isTv ? 20 : AppTypography.bodyLarge.size).font
    }
}

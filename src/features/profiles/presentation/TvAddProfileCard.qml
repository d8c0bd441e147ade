import QtQuick
import Tavrin

// The last card of the TV row: an add icon in a circle above "Add Profile"; its
// activation opens profile creation.
TvFocusControl {
    id: card

    signal chosen

    objectName: "tvAddProfileCard"
    width: 168
    height: 248
    onActivated: card.chosen()

    TvProfilePanel {
        anchors.fill: parent
        focused: card.focused

        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 12

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 96
                height: 96
                radius: 48
                color: "transparent"
                border.width: 2
                border.color: card.focused ? AppTheme.gold : AppTheme.outlineVariant

                Icon {
                    anchors.centerIn: parent
                    name: "add"
                    size: 42
                    color: card.focused ? AppTheme.gold : AppTheme.cream
                }
            }

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                text: Messages.tr.text("addProfile")
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleMedium.withWeight(700).withSize(18).font
            }
        }
    }
}

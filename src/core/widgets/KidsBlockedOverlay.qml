import QtQuick
import QtQuick.Layouts
import Tavrin

// Covers a title page whose title the cloud refuses to a kids profile: the reason, a
// way to another profile, and a way back.
Rectangle {
    id: overlay

    objectName: "kidsBlockedOverlay"
    color: Qt.rgba(0, 0, 0, 0.82)

    // Nothing below takes a tap.
    TapHandler {}

    Rectangle {
        id: card

        anchors.centerIn: parent
        width: Math.min(400, overlay.width - 48)
        height: column.implicitHeight + 36 + 28
        radius: 24
        color: AppTheme.surface
        border.width: 1
        border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.2)

        ColumnLayout {
            id: column

            x: 28
            y: 36
            width: card.width - 56
            spacing: 0

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 96
                implicitHeight: 96
                radius: 48
                color: AppTheme.navy
                border.width: 1.5
                border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.35)

                Icon {
                    anchors.centerIn: parent
                    name: "child_care"
                    size: 44
                    color: AppTheme.gold
                }
            }

            Text {
                objectName: "kidsBlockedTitle"
                Layout.fillWidth: true
                Layout.topMargin: 24
                horizontalAlignment: Text.AlignHCenter
                text: Messages.tr.text("kidsBlockedTitle")
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleLarge.withWeight(700).font
            }

            Text {
                Layout.fillWidth: true
                Layout.topMargin: 10
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                text: Messages.tr.text("kidsBlockedBody")
                textFormat: Text.PlainText
                color: AppTheme.mutedGold
                font: AppTypography.bodyMedium.font
            }

            TavrinPrimaryButton {
                objectName: "kidsBlockedSwitchProfile"
                Layout.fillWidth: true
                Layout.topMargin: 24
                focus: true
                icon: "people"
                label: Messages.tr.text("kidsBlockedSwitchProfile")
                onActivated: ProfileSwitch.switchProfile()
            }

            TavrinTextButton {
                objectName: "kidsBlockedCancel"
                Layout.fillWidth: true
                Layout.topMargin: 8
                text: Messages.tr.text("cancel")
                onClicked: AppRouter.pop()
            }
        }
    }
}

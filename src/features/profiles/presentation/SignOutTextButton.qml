import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The app bar action of the phone and wide selection page: a logout icon and
// "Sign Out" in the destructive red.
Button {
    id: button

    objectName: "signOutButton"
    flat: true
    text: Messages.tr.text("signOut")
    leftPadding: AppTheme.textButtonPaddingH
    rightPadding: AppTheme.textButtonPaddingH
    topPadding: AppTheme.textButtonPaddingV
    bottomPadding: AppTheme.textButtonPaddingV
    Keys.onReturnPressed: button.clicked()
    Keys.onEnterPressed: button.clicked()

    contentItem: Row {
        spacing: 6

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "logout"
            size: 18
            color: AppTheme.red
            mirrorInRightToLeft: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            color: AppTheme.red
            font: AppTypography.buttonMedium.font
        }
    }

    background: Rectangle {
        radius: AppTheme.buttonRadius
        color: button.down || button.hovered || button.visualFocus ? Qt.rgba(AppTheme.red.r, AppTheme.red.g, AppTheme.red.b, 0.1) : "transparent"
        border.width: button.visualFocus ? 2 : 0
        border.color: AppTheme.red
    }
}

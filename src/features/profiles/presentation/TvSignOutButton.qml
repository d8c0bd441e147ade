import QtQuick
import Tavrin

// The TV selection page's sign-out control: a logout icon and "Sign Out"; focused, it
// takes the destructive red and grows to 1.02.
TvFocusControl {
    id: button

    objectName: "tvSignOutButton"
    implicitWidth: row.implicitWidth + 40
    implicitHeight: row.implicitHeight + 24
    scale: button.focused ? 1.02 : 1

    Behavior on scale {
        NumberAnimation {
            duration: 140
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: 12
        color: button.focused ? Qt.rgba(AppTheme.red.r, AppTheme.red.g, AppTheme.red.b, 0.18) : "transparent"
        border.width: button.focused ? 2 : 1
        border.color: button.focused ? AppTheme.red : AppTheme.outline
    }

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 10

        Icon {
            anchors.verticalCenter: parent.verticalCenter
            name: "logout"
            size: 22
            color: button.focused ? AppTheme.red : AppTheme.cream
            mirrorInRightToLeft: true
        }

        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: Messages.tr.text("signOut")
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.buttonLarge.withWeight(700).font
        }
    }
}

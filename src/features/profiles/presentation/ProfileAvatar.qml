import QtQuick
import Tavrin

// The avatar circle of a profile card: a built-in avatar's icon, the profile's picture
// (initials while it loads and when it fails) or its initials, on the avatar colour,
// with the lock badge at the bottom corner when the profile has a PIN. `highlighted`
// turns the ring gold and thicker, with a soft glow.
Item {
    id: avatar

    property string initials
    property color avatarColor
    property color ink
    property string icon
    property string imageUrl
    property bool locked: false
    property bool highlighted: false
    property real iconSize: 32
    property real initialsSize: 32

    implicitWidth: 96
    implicitHeight: 96

    Rectangle {
        anchors.fill: parent
        anchors.margins: -10
        radius: width / 2
        color: AppTheme.gold
        opacity: avatar.highlighted ? 0.18 : 0

        Behavior on opacity {
            NumberAnimation {
                duration: 160
            }
        }
    }

    Rectangle {
        id: circle

        anchors.fill: parent
        radius: width / 2
        color: avatar.avatarColor
        clip: true

        Icon {
            anchors.centerIn: parent
            visible: avatar.icon.length > 0
            name: avatar.icon
            size: avatar.iconSize
            color: avatar.ink
        }

        Text {
            objectName: "profileInitials"
            anchors.centerIn: parent
            visible: avatar.icon.length === 0 && avatar.imageUrl.length === 0
            text: avatar.initials
            textFormat: Text.PlainText
            color: avatar.ink
            font: AppTypography.headlineSmall.withWeight(800).withSize(avatar.initialsSize).font
        }

        RetryingNetworkImage {
            anchors.fill: parent
            visible: avatar.imageUrl.length > 0
            url: avatar.imageUrl
            cornerRadius: width / 2

            Text {
                anchors.centerIn: parent
                text: avatar.initials
                textFormat: Text.PlainText
                color: avatar.ink
                font: AppTypography.headlineSmall.withWeight(800).withSize(avatar.initialsSize).font
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border.width: avatar.highlighted ? 4 : 2
        border.color: avatar.highlighted ? AppTheme.gold : Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.2)

        Behavior on border.width {
            NumberAnimation {
                duration: 160
            }
        }
    }

    Rectangle {
        objectName: "profileLockBadge"
        visible: avatar.locked
        width: 28
        height: 28
        radius: 14
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        color: AppTheme.navy
        border.width: 2
        border.color: AppTheme.gold

        Icon {
            anchors.centerIn: parent
            name: "lock"
            size: 16
            color: AppTheme.gold
        }
    }
}

import QtQuick
import Tavrin

// A centred message of the selection page (at most 520 wide): an icon in a circle, a
// title, a body and one action button (the load error, or no profile yet).
Column {
    id: message

    property string icon
    property string title
    property string body
    property string actionLabel
    property string actionIcon

    signal actionChosen

    // Puts the focus on the action (the TV layout's first control).
    function takeFocus() {
        action.forceActiveFocus();
    }

    width: Math.min(520, parent ? parent.width - 32 : 520)
    spacing: 14

    Rectangle {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: message.icon.length > 0
        width: 88
        height: 88
        radius: 44
        color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.1)

        Icon {
            anchors.centerIn: parent
            name: message.icon
            size: 44
            color: message.icon === "error_outline" ? AppTheme.red : AppTheme.gold
        }
    }

    Text {
        objectName: "profilesMessageTitle"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: message.title
        textFormat: Text.PlainText
        color: AppTheme.cream
        font: AppTypography.titleLarge.withWeight(700).font
    }

    TavrinText {
        objectName: "profilesMessageBody"
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: message.body
        color: AppTheme.mutedGold
        font: AppTypography.bodyMedium.font
    }

    Item {
        width: 1
        height: 6
    }

    TavrinPrimaryButton {
        id: action

        objectName: "profilesMessageAction"
        anchors.horizontalCenter: parent.horizontalCenter
        label: message.actionLabel
        icon: message.actionIcon
        onActivated: message.actionChosen()
    }
}

import QtQuick
import Tavrin

// A profile in the TV row: a focusable panel with the avatar, the name and the Kids
// pill. Select, Enter or a tap chooses it. Profiles are not deleted on TV.
TvFocusControl {
    id: card

    required property int index
    required property string profileId
    required property string name
    required property string initials
    required property color avatarColor
    required property color avatarInk
    required property string avatarIcon
    required property string avatarImageUrl
    required property bool hasPin
    required property bool isKids

    signal chosen(string profileId)

    objectName: "tvProfileCard"
    width: 168
    height: 248
    autofocus: card.index === 0
    onActivated: card.chosen(card.profileId)

    TvProfilePanel {
        anchors.fill: parent
        focused: card.focused

        Column {
            anchors.centerIn: parent
            width: parent.width - 24
            spacing: 12

            ProfileAvatar {
                anchors.horizontalCenter: parent.horizontalCenter
                initials: card.initials
                avatarColor: card.avatarColor
                ink: card.avatarInk
                icon: card.avatarIcon
                imageUrl: card.avatarImageUrl
                locked: card.hasPin
                highlighted: card.focused
                iconSize: 42
                initialsSize: 38
            }

            TavrinText {
                objectName: "profileName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.name
                font: AppTypography.titleMedium.withWeight(700).withSize(20).font
            }

            KidsPill {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.isKids
            }
        }
    }
}

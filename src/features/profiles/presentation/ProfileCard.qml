import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// A profile on the phone and wide selection page: its avatar, name and Kids pill. A tap,
// Enter or Space chooses it; the ⋮ button at the top corner opens its menu, whose one
// entry deletes the profile while more than one is listed.
FocusScope {
    id: card

    required property string profileId
    required property string name
    required property string initials
    required property color avatarColor
    required property color avatarInk
    required property string avatarIcon
    required property string avatarImageUrl
    required property bool hasPin
    required property bool isKids
    required property bool canDelete

    signal chosen(string profileId)
    signal deleteRequested(string profileId, string name)

    objectName: "profileCard"
    activeFocusOnTab: true
    implicitWidth: 184
    implicitHeight: column.implicitHeight + 16

    Keys.onPressed: event => {
        if (event.key === Qt.Key_Return || event.key === Qt.Key_Enter || event.key === Qt.Key_Space) {
            card.chosen(card.profileId);
            event.accepted = true;
        }
    }

    // The tap area: everything but the menu button.
    Item {
        anchors.fill: parent

        Column {
            id: column

            anchors.horizontalCenter: parent.horizontalCenter
            y: 8
            width: parent.width
            spacing: 10

            ProfileAvatar {
                anchors.horizontalCenter: parent.horizontalCenter
                initials: card.initials
                avatarColor: card.avatarColor
                ink: card.avatarInk
                icon: card.avatarIcon
                imageUrl: card.avatarImageUrl
                locked: card.hasPin
                highlighted: hover.hovered || card.activeFocus
            }

            TavrinText {
                objectName: "profileName"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                maximumLineCount: 1
                text: card.name
                font: AppTypography.titleMedium.withWeight(700).font
            }

            KidsPill {
                anchors.horizontalCenter: parent.horizontalCenter
                visible: card.isKids
            }
        }

        // An item rather than a pointer handler, so a press taken by the menu button
        // above it never reaches it.
        MouseArea {
            id: hover

            readonly property bool hovered: hover.containsMouse

            anchors.fill: parent
            hoverEnabled: true
            cursorShape: Qt.PointingHandCursor
            onClicked: card.chosen(card.profileId)
        }
    }

    ToolButton {
        id: moreButton

        objectName: "profileMenuButton"
        anchors.top: parent.top
        anchors.right: parent.right
        width: 36
        height: 36
        focusPolicy: Qt.StrongFocus
        Accessible.name: Messages.tr.text("deleteProfile")
        onClicked: menu.open()
        Keys.onReturnPressed: menu.open()
        Keys.onEnterPressed: menu.open()

        contentItem: Icon {
            name: "more_vert"
            size: 22
            color: AppTheme.cream
        }

        background: Rectangle {
            radius: width / 2
            color: moreButton.hovered || moreButton.visualFocus ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.1) : "transparent"
            border.width: moreButton.visualFocus ? 2 : 0
            border.color: AppTheme.gold
        }

        Menu {
            id: menu

            objectName: "profileMenu"
            y: moreButton.height

            background: Rectangle {
                implicitWidth: 220
                color: AppTheme.surfaceRaised
                radius: 8
                border.width: 1
                border.color: AppTheme.outline
            }

            MenuItem {
                id: deleteEntry

                objectName: "profileMenuDelete"
                enabled: card.canDelete
                text: card.canDelete ? Messages.tr.text("deleteProfile") : Messages.tr.text("cannotDeleteLastProfile")
                onTriggered: card.deleteRequested(card.profileId, card.name)

                contentItem: Text {
                    text: deleteEntry.text
                    textFormat: Text.PlainText
                    color: deleteEntry.enabled ? AppTheme.red : AppTheme.dim
                    font: AppTypography.bodyMedium.font
                    verticalAlignment: Text.AlignVCenter
                }

                background: Rectangle {
                    color: deleteEntry.highlighted ? Qt.rgba(AppTheme.cream.r, AppTheme.cream.g, AppTheme.cream.b, 0.08) : "transparent"
                }
            }
        }
    }
}

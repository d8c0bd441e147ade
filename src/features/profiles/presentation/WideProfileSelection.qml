import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The wide layout of the selection page: the sign-out action, then at most 1080 wide
// the large brand halo beside the title, the cards in a centred flow (the add card
// alone for an empty list) and the Settings button.
FocusScope {
    id: layout

    required property ProfileSelectionCubit selection

    signal chosen(string profileId)
    signal createRequested
    signal deleteRequested(string profileId, string name)
    signal signOutRequested
    signal settingsRequested

    SignOutTextButton {
        id: signOut

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 12
        onClicked: layout.signOutRequested()
    }

    Item {
        id: content

        anchors.top: signOut.bottom
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 24
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(1080, parent.width - 48)

        BrandHalo {
            id: halo

            anchors.verticalCenter: parent.verticalCenter
            anchors.left: parent.left
            width: content.width / 2 - 24
        }

        Rectangle {
            id: line

            anchors.left: halo.right
            anchors.leftMargin: 24
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.margins: 24
            width: 1
            color: AppTheme.divider
        }

        Item {
            anchors.left: line.right
            anchors.leftMargin: 24
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: parent.bottom

            Column {
                id: header

                anchors.left: parent.left
                anchors.right: parent.right
                spacing: 8

                WhosWatchingTitle {
                    anchors.left: parent.left
                    emphasised: true
                }

                Text {
                    width: parent.width
                    wrapMode: Text.Wrap
                    text: Messages.tr.text("selectYourProfileToContinue")
                    textFormat: Text.PlainText
                    color: AppTheme.mutedGold
                    font: AppTypography.bodyLarge.font
                }
            }

            ProfileStateArea {
                anchors.top: header.bottom
                anchors.topMargin: 16
                anchors.bottom: settings.top
                anchors.bottomMargin: 16
                anchors.left: parent.left
                anchors.right: parent.right
                selection: layout.selection
                onCreateRequested: layout.createRequested()
                onChosen: profileId => layout.chosen(profileId)
                onDeleteRequested: (profileId, name) => layout.deleteRequested(profileId, name)
            }

            Button {
                id: settings

                objectName: "settingsButton"
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                text: Messages.tr.text("settings")
                leftPadding: AppTheme.buttonPaddingH
                rightPadding: AppTheme.buttonPaddingH
                topPadding: AppTheme.buttonPaddingV
                bottomPadding: AppTheme.buttonPaddingV
                onClicked: layout.settingsRequested()
                Keys.onReturnPressed: settings.clicked()
                Keys.onEnterPressed: settings.clicked()

                contentItem: Text {
                    text: settings.text
                    textFormat: Text.PlainText
                    color: AppTheme.outlinedButtonForeground
                    font: AppTypography.buttonMedium.font
                    horizontalAlignment: Text.AlignHCenter
                }

                background: Rectangle {
                    radius: AppTheme.buttonRadius
                    color: settings.hovered || settings.visualFocus ? Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.08) : "transparent"
                    border.width: settings.visualFocus ? 2 : AppTheme.outlinedButtonBorderWidth
                    border.color: settings.visualFocus ? AppTheme.gold : AppTheme.outlinedButtonBorderColor
                }
            }
        }
    }
}

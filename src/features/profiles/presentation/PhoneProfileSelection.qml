import QtQuick
import Tavrin

// The phone layout of the selection page: the sign-out action, the header with the
// delete tip, and the profiles in a grid of two columns ending with the add card.
// Pulling the grid down reloads the list.
FocusScope {
    id: layout

    required property ProfileSelectionCubit selection

    signal chosen(string profileId)
    signal createRequested
    signal deleteRequested(string profileId, string name)
    signal signOutRequested

    SignOutTextButton {
        id: signOut

        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        onClicked: layout.signOutRequested()
    }

    Column {
        id: header

        anchors.top: signOut.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 20
        spacing: 8

        WhosWatchingTitle {
            anchors.left: parent.left
            size: 30
        }

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Messages.tr.text("selectProfileToContinue")
            textFormat: Text.PlainText
            color: AppTheme.mutedGold
            font: AppTypography.bodyLarge.font
        }

        Text {
            width: parent.width
            wrapMode: Text.Wrap
            text: Messages.tr.text("profileDeleteTip")
            textFormat: Text.PlainText
            color: AppTheme.dim
            font: AppTypography.bodySmall.font
        }
    }

    ProfileStateArea {
        anchors.top: header.bottom
        anchors.topMargin: 20
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        selection: layout.selection
        emptyState: true
        onCreateRequested: layout.createRequested()
        columns: 2
        onChosen: profileId => layout.chosen(profileId)
        onDeleteRequested: (profileId, name) => layout.deleteRequested(profileId, name)
    }
}

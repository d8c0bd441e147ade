import QtQuick
import Tavrin

// What the phone and wide selection page show under their header for the holder's
// state: a spinner while loading, the error view with "Try again", the empty state
// (phone) and, once loaded, the cards: a grid of `columns` columns (phone) or, with no
// column count, a centred flow (wide).
Item {
    id: area

    required property ProfileSelectionCubit selection
    property int columns: 0
    // The phone shows "Create your first profile" for an empty list; the wide layout
    // shows its flow with the add card alone.
    property bool emptyState: false

    signal chosen(string profileId)
    signal createRequested
    signal deleteRequested(string profileId, string name)

    readonly property int status: area.selection.state.status

    Spinner {
        objectName: "profilesSpinner"
        anchors.centerIn: parent
        size: 36
        visible: area.status === ProfileSelectionStatus.Loading
    }

    ProfilesMessage {
        objectName: "profilesError"
        anchors.centerIn: parent
        visible: area.status === ProfileSelectionStatus.Error
        icon: "error_outline"
        title: Messages.tr.text("failedToLoadProfiles")
        body: area.status === ProfileSelectionStatus.Error ? Messages.tr.format("resolveProfileError", [area.selection.state.message]) : ""
        actionLabel: Messages.tr.text("tryAgain")
        actionIcon: "refresh"
        onActionChosen: area.selection.loadProfiles()
    }

    ProfilesMessage {
        objectName: "profilesEmpty"
        anchors.centerIn: parent
        visible: area.emptyState && area.status === ProfileSelectionStatus.Loaded && area.selection.profiles.count === 0
        icon: "person_add"
        title: Messages.tr.text("createFirstProfile")
        body: Messages.tr.text("createFirstProfileBody")
        actionLabel: Messages.tr.text("createProfileAction")
        actionIcon: "add"
        onActionChosen: area.createRequested()
    }

    ProfileGrid {
        anchors.fill: parent
        visible: area.status === ProfileSelectionStatus.Loaded && !(area.emptyState && area.selection.profiles.count === 0)
        selection: area.selection
        columns: area.columns
        onChosen: profileId => area.chosen(profileId)
        onCreateRequested: area.createRequested()
        onDeleteRequested: (profileId, name) => area.deleteRequested(profileId, name)
    }
}

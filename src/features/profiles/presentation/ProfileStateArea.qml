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

    ProfileSelectionStatusView {
        anchors.centerIn: parent
        selection: area.selection
        // The wide layout shows its flow with the add card alone for an empty list.
        viewCase: !area.emptyState && area.selection.view === ViewCase.Empty ? ViewCase.Content : area.selection.view
        onCreateRequested: area.createRequested()
    }

    ProfileGrid {
        anchors.fill: parent
        visible: area.selection.view === ViewCase.Content || (!area.emptyState && area.selection.view === ViewCase.Empty)
        selection: area.selection
        columns: area.columns
        onChosen: profileId => area.chosen(profileId)
        onCreateRequested: area.createRequested()
        onDeleteRequested: (profileId, name) => area.deleteRequested(profileId, name)
    }
}

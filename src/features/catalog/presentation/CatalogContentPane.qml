import QtQuick
import Tavrin

// The list's own place in a catalogue layout: the cards, or the empty view.
FocusScope {
    id: pane

    required property CategorizedCatalogController catalog
    readonly property alias grid: grid

    CatalogGrid {
        id: grid

        anchors.fill: parent
        controller: pane.catalog
        visible: pane.catalog.view === ViewCase.Content
    }

    PageStatusView {
        anchors.centerIn: parent
        width: parent.width
        viewCase: pane.catalog.view === ViewCase.Empty ? ViewCase.Empty : ViewCase.Content
        emptyIcon: pane.catalog.emptyIcon
        emptyTitle: Messages.tr.text(pane.catalog.emptyTextKey)
    }
}

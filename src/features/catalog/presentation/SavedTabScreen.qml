import QtQuick
import Tavrin

// The saved tab: the saved hub on phone and desktop, the favorites page itself on TV.
RoutePage {
    objectName: "savedTabScreen"

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: TvMode.isTv ? favorites : savedHub
    }

    Component {
        id: favorites

        FavoritesScreen {}
    }

    Component {
        id: savedHub

        SavedHubScreen {}
    }
}

import QtQuick
import Tavrin

// The live TV tab: the library hub on phone and desktop, the live catalogue itself on TV.
RoutePage {
    id: page

    objectName: "libraryTabScreen"

    Loader {
        anchors.fill: parent
        focus: true
        sourceComponent: TvMode.isTv ? liveTv : libraryHub
    }

    Component {
        id: liveTv

        LiveTvScreen {}
    }

    Component {
        id: libraryHub

        LibraryHubScreen {}
    }
}

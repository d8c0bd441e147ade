import QtQuick
import Tavrin

// The catalogue of live channels, by category.
RoutePage {
    objectName: "liveTvScreen"

    CategorizedCatalogScreen {
        anchors.fill: parent
        focus: true
        title: Messages.tr.text("liveTv")
        kind: CatalogContentKind.LiveTv
    }
}

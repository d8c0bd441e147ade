import QtQuick
import Tavrin

// The catalogue of series, by category.
RoutePage {
    objectName: "seriesScreen"

    CategorizedCatalogScreen {
        anchors.fill: parent
        focus: true
        title: Messages.tr.text("series")
        kind: CatalogContentKind.Series
    }
}

import QtQuick
import Tavrin

// The catalogue of movies, by category.
RoutePage {
    objectName: "moviesScreen"

    CategorizedCatalogScreen {
        anchors.fill: parent
        focus: true
        title: Messages.tr.text("movies")
        kind: CatalogContentKind.Movies
    }
}

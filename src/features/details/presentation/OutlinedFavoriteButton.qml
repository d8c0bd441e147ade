import QtQuick
import Tavrin

// The favorite toggle of the title pages. Its two labels are fixed English in every
// language; the heart is filled and gold while the title is a favorite. On TV it is a
// hero action like the others.
Item {
    id: favorite

    property bool isFavorite: false
    property real buttonHeight: 52
    // Whether its control carries its test name (a row holds one in every entry, hidden in all but one).
    property bool named: true
    readonly property bool tv: TvMode.isTv
    readonly property string label: favorite.isFavorite ? "Favorited" : "Add to favorites"
    readonly property Item control: favorite.tv ? tvButton : outlined

    signal toggled

    implicitWidth: favorite.control.implicitWidth
    implicitHeight: favorite.control.implicitHeight

    DetailOutlinedButton {
        id: outlined

        objectName: favorite.named ? "favoriteButton" : ""
        visible: !favorite.tv
        enabled: !favorite.tv
        buttonHeight: favorite.buttonHeight
        label: favorite.label
        icon: favorite.isFavorite ? "favorite" : "favorite_border"
        gold: favorite.isFavorite
        onActivated: favorite.toggled()
    }

    TvHeroSecondaryButton {
        id: tvButton

        objectName: favorite.named ? "favoriteTvButton" : ""
        visible: favorite.tv
        enabled: favorite.tv
        label: favorite.label
        icon: favorite.isFavorite ? "favorite" : "favorite_border"
        highlighted: favorite.isFavorite
        onActivated: favorite.toggled()
    }
}

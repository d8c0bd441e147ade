import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// A pop-up menu on the theme's raised surface; its entries are `TavrinMenuItem`s.
// The arrow keys move between entries, Enter picks one, Escape closes it. It keeps clear
// of the window's edges, however close to one its button sits.
Menu {
    id: menu

    padding: 6
    margins: 8

    background: Rectangle {
        implicitWidth: 240
        color: AppTheme.surfaceRaised
        radius: 8
        border.width: 1
        border.color: AppTheme.outline
    }
}

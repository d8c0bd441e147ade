pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// Phone and desktop: the order in force in a full-width field; it opens a menu of the
// five orders, and choosing one lists the catalogue in it.
TvFocusControl {
    id: field

    required property CategorizedCatalogController controller

    objectName: "catalogSortButton"
    focus: true
    implicitHeight: AppTheme.inputHeight
    onActivated: menu.open()

    Rectangle {
        anchors.fill: parent
        radius: AppTheme.inputRadius
        color: AppTheme.inputFillColor
        border.width: field.activeFocus ? AppTheme.inputFocusedBorderWidth : AppTheme.inputBorderWidth
        border.color: field.activeFocus ? AppTheme.inputFocusedBorderColor : AppTheme.inputBorderColor
    }

    CatalogSortLabel {
        x: AppTheme.inputPaddingH
        width: field.width - 2 * AppTheme.inputPaddingH
        anchors.verticalCenter: parent.verticalCenter
        text: field.controller.sortLabel
    }

    TavrinMenu {
        id: menu

        y: field.height
        width: field.width

        Instantiator {
            model: field.controller.sortOptions

            delegate: TavrinMenuItem {
                id: entry

                required property string sortKey
                required property string label

                objectName: "sortOption_" + entry.sortKey
                text: entry.label
                onTriggered: field.controller.changeSort(entry.sortKey)
            }

            onObjectAdded: (index, entry) => menu.insertItem(index, entry)
            onObjectRemoved: (index, entry) => menu.removeItem(entry)
        }
    }
}

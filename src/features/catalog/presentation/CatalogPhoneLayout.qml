import QtQuick
import QtQuick.Layouts
import Tavrin

// The phone's catalogue: category chips and the sort drop-down above the list.
ColumnLayout {
    id: layout

    required property CategorizedCatalogController controller
    property string title

    focus: true
    spacing: AppTheme.listTileActionsGap

    CatalogFilterChips {
        Layout.fillWidth: true
        controller: layout.controller
    }

    CatalogSortBar {
        Layout.fillWidth: true
        Layout.leftMargin: TavrinLayoutMetrics.current.pagePadding
        Layout.rightMargin: TavrinLayoutMetrics.current.pagePadding
        controller: layout.controller
    }

    CatalogContentPane {
        Layout.fillWidth: true
        Layout.fillHeight: true
        catalog: layout.controller
    }
}

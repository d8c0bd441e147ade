import QtQuick
import QtQuick.Layouts
import Tavrin

// The desktop and TV catalogue: the category sidebar beside the sort controls and the
// list; on TV, ArrowRight with nothing further that way reaches the first card.
FocusScope {
    id: layout

    required property CategorizedCatalogController controller
    required property string title

    focus: true

    // ArrowRight (the reading way) that found nothing further that way: the first card.
    Keys.onPressed: event => {
        const forward = row.LayoutMirroring.enabled ? Qt.Key_Left : Qt.Key_Right;
        if (TvMode.isTv && event.key === forward && content.grid.focusFirstCard())
            event.accepted = true;
    }

    RowLayout {
        id: row

        anchors.fill: parent
        spacing: 0

        CatalogSidebar {
            Layout.preferredWidth: TavrinLayoutMetrics.current.sidebarWidth
            Layout.fillHeight: true
            controller: layout.controller
            title: layout.title
            focus: true
        }

        Rectangle {
            Layout.preferredWidth: 1
            Layout.fillHeight: true
            color: AppTheme.outline
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: AppTheme.listTileActionsGap

            CatalogSortBar {
                Layout.fillWidth: true
                Layout.margins: TavrinLayoutMetrics.current.pagePadding
                Layout.bottomMargin: 0
                controller: layout.controller
            }

            CatalogContentPane {
                id: content

                Layout.fillWidth: true
                Layout.fillHeight: true
                catalog: layout.controller
            }
        }
    }
}

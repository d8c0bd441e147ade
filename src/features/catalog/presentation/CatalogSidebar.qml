pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The category list of desktop and TV: on TV the title first, then the "all" entry
// with the kind's icon, a divider when categories exist, and one entry per category.
FocusScope {
    id: sidebar

    required property CategorizedCatalogController controller
    property string title
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "catalogSidebar"

    Flickable {
        id: scroller

        anchors.fill: parent
        contentHeight: column.implicitHeight
        clip: true
        boundsBehavior: sidebar.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds

        Column {
            id: column

            x: AppTheme.listTilePaddingV
            width: scroller.width - 2 * AppTheme.listTilePaddingV
            topPadding: AppTheme.listTilePaddingH
            bottomPadding: AppTheme.listTilePaddingH
            spacing: AppTheme.chipPaddingV

            Text {
                objectName: "catalogSidebarTitle"
                width: parent.width
                visible: sidebar.tv
                bottomPadding: AppTheme.listTilePaddingV
                text: sidebar.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.cream
                font.pixelSize: sidebar.metrics.pageTitleSize
                font.weight: Font.Bold
            }

            Repeater {
                model: sidebar.controller.filters

                Column {
                    id: entry

                    required property int index
                    required property string filterId
                    required property string sidebarLabel
                    required property string countLine
                    required property bool selected
                    required property bool isAll
                    required property string icon
                    required property bool dividerAfter

                    width: parent ? parent.width : 0
                    spacing: AppTheme.chipPaddingV

                    CatalogCategoryRow {
                        objectName: entry.isAll ? "categoryAll" : "category_" + entry.filterId
                        width: parent.width
                        focus: entry.index === 0
                        label: entry.sidebarLabel
                        countLine: entry.countLine
                        icon: sidebar.tv ? sidebar.controller.categoryIcon(entry.icon, entry.selected) : entry.icon
                        selected: entry.selected
                        onActivated: sidebar.controller.selectFilter(entry.filterId)
                    }

                    Rectangle {
                        objectName: "categoryDivider"
                        visible: entry.dividerAfter
                        width: parent.width
                        height: 1
                        color: AppTheme.outline
                    }
                }
            }
        }
    }

    Connections {
        target: sidebar.Window.window

        function onActiveFocusItemChanged() {
            FocusReveal.reveal(scroller, sidebar.Window.activeFocusItem);
        }
    }
}

import QtQuick
import QtQuick.Layouts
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

            x: 12
            width: scroller.width - 24
            topPadding: 16
            bottomPadding: 16
            spacing: 4

            Text {
                objectName: "catalogSidebarTitle"
                width: parent.width
                visible: sidebar.tv
                bottomPadding: 12
                text: sidebar.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                color: AppTheme.cream
                font.pixelSize: sidebar.metrics.pageTitleSize
                font.weight: Font.Bold
            }

            Repeater {
                model: sidebar.controller.filters
                onItemAdded: (index, item) => item.chosen.connect(sidebar.controller.selectFilter)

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

                    signal chosen(string id)

                    width: parent ? parent.width : 0
                    spacing: 4

                    CatalogCategoryRow {
                        objectName: entry.isAll ? "categoryAll" : "category_" + entry.filterId
                        width: parent.width
                        focus: entry.index === 0
                        label: entry.sidebarLabel
                        countLine: entry.countLine
                        icon: entry.icon
                        selected: entry.selected
                        onActivated: entry.chosen(entry.filterId)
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

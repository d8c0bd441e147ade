import QtQuick
import QtQuick.Layouts
import Tavrin

// Search across the catalogue: one field (focused as the page opens), and below it the
// results as movies, series and live TV rails, "Search Screen" before any query and
// "No results for …" when nothing matched. On TV a "Clear" chip empties the field.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !page.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "searchScreen"

    SearchController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.38
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.topMargin: page.tv ? page.metrics.pagePadding : 0
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.maximumWidth: page.tv ? 900 : -1
            Layout.leftMargin: page.wide || page.tv ? page.metrics.pagePadding : 16
            Layout.rightMargin: page.wide || page.tv ? page.metrics.pagePadding : 16
            spacing: 12

            CatalogAppBar {
                Layout.fillWidth: true
                titleName: "searchTitle"
                title: Messages.tr.text("search")
                titleFont: Qt.font({
                    "family": AppTypography.titleLarge.font.family,
                    "weight": Font.Bold,
                    "pixelSize": page.tv ? page.metrics.pageTitleSize : (page.wide ? AppTypography.headlineMedium.font.pixelSize : AppTypography.titleLarge.font.pixelSize)
                })
            }

            TavrinTextField {
                id: field

                objectName: "searchField"
                Layout.fillWidth: true
                focus: true
                hint: Messages.tr.text("search")
                leadingIcon: "search"
                onTextChanged: controller.textEdited(field.text)
            }

            AdaptiveActionChip {
                objectName: "clearSearch"
                visible: page.tv && controller.query.length > 0
                actionable: visible
                icon: "close"
                label: Messages.tr.text("clearSearch")
                onActivated: {
                    field.text = "";
                    controller.clear();
                    field.forceActiveFocus();
                }
            }
        }

        TvShellEscape {
            Layout.fillWidth: true
            Layout.fillHeight: true

            PageStatusView {
                anchors.centerIn: parent
                width: parent.width
                viewCase: controller.view
                emptyIcon: "search"
                emptyTitle: controller.emptyText
            }

            Flickable {
                id: results

                objectName: "searchResults"
                anchors.fill: parent
                visible: controller.view === ViewCase.Content
                contentHeight: rails.implicitHeight + 12 + 32
                clip: true
                boundsBehavior: page.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds

                CatalogRails {
                    id: rails

                    y: 12
                    width: results.width
                    movies: controller.movies
                    series: controller.series
                    channels: controller.channels
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// The profile's favorites as rails of movies, series and live TV, with the series
// favorites the playlist no longer offers as strips that remove them. Pulling the list
// down loads it again.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: !page.tv && TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "favoritesScreen"

    FavoritesController {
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
        spacing: 0

        // The phone's app bar.
        CatalogAppBar {
            Layout.fillWidth: true
            Layout.leftMargin: page.metrics.pagePadding
            Layout.rightMargin: page.metrics.pagePadding
            visible: !page.tv && !page.wide
            title: Messages.tr.text("favorites")
        }

        TvShellEscape {
            Layout.fillWidth: true
            Layout.fillHeight: true
            focus: true

            PageStatusView {
                anchors.centerIn: parent
                width: parent.width
                viewCase: controller.view
                errorTitle: controller.errorText
                emptyIcon: "favorite_border"
                emptyTitle: Messages.tr.text("favoritesEmpty")
            }

            Flickable {
                id: list

                objectName: "favoritesList"
                anchors.fill: parent
                visible: controller.view === ViewCase.Content
                contentHeight: column.implicitHeight
                clip: true
                boundsBehavior: page.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
                onDragEnded: {
                    if (list.contentY < -72)
                        controller.reload();
                }

                Column {
                    id: column

                    width: list.width
                    topPadding: page.tv ? 0 : (page.wide ? 20 : 12)
                    bottomPadding: 32
                    spacing: page.metrics.sectionSpacing

                    TvPageHeader {
                        width: parent.width
                        visible: page.tv
                        title: Messages.tr.text("favorites")
                    }

                    Text {
                        x: page.metrics.pagePadding
                        visible: page.wide
                        text: Messages.tr.text("favorites")
                        textFormat: Text.PlainText
                        color: AppTheme.cream
                        font: AppTypography.headlineMedium.font
                    }

                    CatalogRails {
                        width: parent.width
                        movies: controller.movies
                        series: controller.series
                        channels: controller.channels

                        FavoriteOrphanRail {
                            width: parent ? parent.width : 0
                            controller: controller
                        }
                    }
                }
            }
        }
    }
}

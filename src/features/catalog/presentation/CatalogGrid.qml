import QtQuick
import Tavrin

// The catalogue's cards in a grid, page by page: the next page is asked for as the
// viewer nears the end, and a small spinner ends the grid while it loads. Live
// channels stand in 16:9 tiles, movies and series in posters.
PosterGrid {
    id: grid

    required property CategorizedCatalogController controller
    readonly property bool live: grid.controller.kind === CatalogContentKind.LiveTv
    // How far the last row still lies below the view. The spinner's room below it stays
    // out: the spinner comes and goes with the next page, which this distance asks for.
    readonly property real remaining: grid.view.originY + grid.view.contentHeight - grid.view.contentY - grid.view.height

    // Puts the focus on the first card; false when there is none.
    function focusFirstCard() {
        if (grid.count === 0)
            return false;
        grid.view.positionViewAtBeginning();
        const card = grid.view.itemAtIndex(0);
        if (!card)
            return false;
        card.forceActiveFocus();
        return true;
    }

    objectName: "catalogGrid"
    // A card that scrolls out is handed the next row that scrolls in: making a card
    // afresh costs many times what filling one in does.
    view.reuseItems: true
    model: grid.controller.items
    channelGrid: grid.live
    cardWidth: grid.live ? grid.metrics.channelTileMinWidth : (grid.tv ? grid.metrics.catalogCardMinWidth : grid.metrics.catalogGridCardWidthForPanel(grid.metrics.catalogPosterColumnCount(grid.width), grid.width))
    cellHeightOverride: grid.live ? grid.cellWidth * 9 / 16 + 36 : undefined
    delegate: grid.controller.kind === CatalogContentKind.LiveTv ? channelCard : (grid.controller.kind === CatalogContentKind.Series ? seriesCard : movieCard)
    // Once per turn of the event loop, after the change: asked at once, the next page's
    // spinner would resize the grid while its size is still being worked out.
    onRemainingChanged: scrollReport.restart()
    onCountChanged: scrollReport.restart()

    trailing: grid.controller.loadingMore ? loadingMore : null

    Timer {
        id: scrollReport

        interval: 0
        onTriggered: grid.controller.viewScrolled(grid.remaining)
    }

    Component {
        id: loadingMore

        Spinner {
            objectName: "catalogLoadingMore"
            size: 24
        }
    }

    Component {
        id: movieCard

        CatalogMovieCard {
            cardWidth: GridView.view ? (GridView.view as GridView).cellWidth - TavrinLayoutMetrics.current.gridGap : 0
        }
    }

    Component {
        id: seriesCard

        CatalogSeriesCard {
            cardWidth: GridView.view ? (GridView.view as GridView).cellWidth - TavrinLayoutMetrics.current.gridGap : 0
        }
    }

    Component {
        id: channelCard

        CatalogChannelCard {
            cardWidth: GridView.view ? (GridView.view as GridView).cellWidth - TavrinLayoutMetrics.current.gridGap : 0
        }
    }
}

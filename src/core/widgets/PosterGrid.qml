import QtQuick
import QtQuick.Window
import Tavrin

// A vertically scrolling grid of cards over a list model, as many columns as fit;
// cells are made as they scroll into view and reused, so a catalogue of any size costs
// what is on screen. Delegates size themselves to `cellWidth` and sit at the top
// centre of their cell; `trailing` (a spinner while the next page loads) ends the grid.
FocusScope {
    id: grid

    property alias model: view.model
    property alias delegate: view.delegate
    property real cardWidth: TavrinLayoutMetrics.current.posterWidth
    property var cellHeightOverride
    property bool channelGrid: false
    property Component trailing
    readonly property alias view: view
    readonly property alias count: view.count
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real padding: grid.metrics.gridPadding
    readonly property real gap: grid.metrics.gridGap
    readonly property int columns: grid.channelGrid ? grid.metrics.channelGridColumns(grid.width) : grid.metrics.catalogPosterColumnCount(grid.width, grid.cardWidth)
    readonly property real cellWidth: {
        const width = PosterCardRules.gridCellWidth(grid.width, grid.columns, grid.padding, grid.gap);
        return grid.channelGrid ? TavrinLayoutMetrics.current.clampBetween(width, grid.metrics.channelTileMinWidth, grid.metrics.channelTileMaxWidth) : width;
    }
    readonly property real cellHeight: grid.cellHeightOverride !== undefined && grid.cellHeightOverride !== null ? grid.cellHeightOverride : grid.cellWidth * 1.5 + PosterCardRules.tvLayoutVerticalPadding(grid.tv)
    // A whole number of pixels per column, and the right margin takes what is left over:
    // GridView fits floor(free width / cell) columns, so a cell a fraction too wide, or a
    // margin that leaves no room for the last column's gap, drops a column and leaves the
    // cards narrower than their cells (or, right to left, pushes them off the edge).
    readonly property real slotWidth: Math.floor(grid.cellWidth + grid.gap)

    GridView {
        id: view

        objectName: "gridView"
        anchors.fill: parent
        leftMargin: grid.padding
        rightMargin: Math.max(0, grid.width - grid.padding - grid.columns * grid.slotWidth)
        topMargin: grid.padding
        focus: true
        clip: true
        cellWidth: grid.slotWidth
        cellHeight: grid.cellHeight + grid.gap
        cacheBuffer: Math.max(0, grid.height)
        keyNavigationEnabled: false
        boundsBehavior: grid.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
        bottomMargin: grid.padding + (trailingLoader.status === Loader.Ready ? trailingLoader.implicitHeight + grid.gap : 0)

        // The trailing row follows the last cells, centred across the grid.
        Loader {
            id: trailingLoader

            x: (view.width - view.leftMargin - view.rightMargin - width) / 2
            y: view.originY + view.contentHeight + grid.gap
            sourceComponent: grid.trailing
        }
    }

    Connections {
        target: grid.Window.window

        function onActiveFocusItemChanged() {
            FocusReveal.reveal(view, grid.Window.activeFocusItem);
        }
    }
}

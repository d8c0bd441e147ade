import QtQuick
import Tavrin

// The shared body of the title pages: the hero, then on phone and wide the details and
// the overview as plain text, on TV the action bar and the "Synopsis" and "Details"
// sections; the page's own views (its children) come last. The page hands over its
// catalogue values as `input` and hears the chosen actions as signals.
Flickable {
    id: body

    property alias input: detailModel.input
    property alias hasPlay: detailModel.hasPlay
    property alias playLabel: detailModel.playLabel
    property alias hasFavorite: detailModel.hasFavorite
    property alias isFavorite: detailModel.isFavorite
    property alias isWatched: detailModel.isWatched
    property alias hasMarkWatched: detailModel.hasMarkWatched
    property alias hasFixMetadata: detailModel.hasFixMetadata
    property alias fixMetadataLabel: detailModel.fixMetadataLabel
    readonly property ContentDetailModel detail: detailModel
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    // The first control of the TV layout's action bar, for the page to focus.
    readonly property Item firstControl: actionBar.firstControl
    default property alias extraChildren: extra.data

    signal play
    signal toggleFavorite
    signal markWatched
    signal fixMetadata

    objectName: "contentDetail"
    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: body.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
    clip: true

    ContentDetailModel {
        id: detailModel

        onPlayChosen: body.play()
        onFavoriteToggled: body.toggleFavorite()
        onMarkWatchedChosen: body.markWatched()
        onFixMetadataChosen: body.fixMetadata()
    }

    Column {
        id: column

        width: body.width
        bottomPadding: body.metrics.pagePadding
        spacing: 16

        DetailHeroHeader {
            width: column.width
            detail: detailModel
        }

        TvDetailActionBar {
            id: actionBar

            objectName: "tvDetailActionBar"
            x: 0.55 * body.metrics.pagePadding
            width: column.width - 2 * x
            visible: body.tv && detailModel.hasActions
            topPadding: 8
            bottomPadding: 12
            detail: detailModel
        }

        TavrinText {
            id: detailsText

            objectName: "detailDetailsText"
            x: body.metrics.pagePadding
            width: column.width - 2 * x
            visible: !body.tv && detailsText.text.trim().length > 0
            text: detailModel.detailsText
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            color: AppTheme.mutedGold
            lineHeight: 1.45
            font: AppTypography.bodyMedium.font
        }

        TavrinText {
            id: overviewText

            objectName: "detailOverview"
            x: body.metrics.pagePadding
            width: column.width - 2 * x
            visible: !body.tv && overviewText.text.length > 0
            text: detailModel.overview
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            lineHeight: 1.5
            font: AppTypography.bodyLarge.font
        }

        ContentDetailSection {
            objectName: "synopsisSection"
            x: body.metrics.pagePadding
            width: column.width - 2 * x
            visible: body.tv && detailModel.overview.length > 0
            heading: Messages.tr.text("synopsis")
            text: detailModel.overview
            bodySize: 17
        }

        ContentDetailSection {
            objectName: "detailsSection"
            x: body.metrics.pagePadding
            width: column.width - 2 * x
            visible: body.tv && detailModel.detailsText.trim().length > 0
            heading: Messages.tr.text("detailsSection")
            text: detailModel.detailsText
            bodyColor: AppTheme.mutedGold
            bodyLineHeight: 1.45
        }

        Item {
            width: 1
            height: 4
            visible: body.tv && detailModel.overview.length > 0
        }

        Column {
            id: extra

            width: column.width
            visible: extra.children.length > 0
        }
    }
}

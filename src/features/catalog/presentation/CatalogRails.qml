import QtQuick
import Tavrin

// The movies, series and live TV rails of a search or a favorites list, each only
// when it holds cards; `between` sits after the movies rail (favorites' orphans).
Column {
    id: rails

    required property CatalogCardsModel movies
    required property CatalogCardsModel series
    required property CatalogCardsModel channels
    default property alias between: betweenHolder.data
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    spacing: rails.metrics.sectionSpacing

    PosterRail {
        objectName: "moviesRail"
        width: rails.width
        title: Messages.tr.text("movies")
        model: rails.movies
        firstItemWidth: rails.metrics.railCardWidth
        focus: true
        delegate: CatalogMovieCard {
            cardWidth: TavrinLayoutMetrics.current.railCardWidth
        }
    }

    Column {
        id: betweenHolder

        width: rails.width
    }

    PosterRail {
        objectName: "seriesRail"
        width: rails.width
        title: Messages.tr.text("series")
        model: rails.series
        firstItemWidth: rails.metrics.railCardWidth
        delegate: CatalogSeriesCard {
            cardWidth: TavrinLayoutMetrics.current.railCardWidth
        }
    }

    PosterRail {
        objectName: "liveTvRail"
        width: rails.width
        title: Messages.tr.text("liveTv")
        model: rails.channels
        firstItemKind: PosterCardRules.Channel
        firstItemWidth: rails.metrics.channelCardWidth
        delegate: CatalogChannelCard {
            cardWidth: TavrinLayoutMetrics.current.channelCardWidth
        }
    }
}

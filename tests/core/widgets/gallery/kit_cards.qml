// Cards, rails, grids and list thumbnails in their states: focused, with pictures,
// waiting, fallback, progress, empty.
Flickable {
    anchors.fill: parent
    contentHeight: column.height

    TavrinGlowBackground {
        width: parent.width
        height: Math.max(column.height, parent.height)
        intensity: 0.4
    }

    Column {
        id: column

        width: parent.width
        spacing: 12
        topPadding: 16

        TvPageHeader {
            width: parent.width
            title: Messages.tr.text("favorites")
        }

        PosterRail {
            width: parent.width
            title: Messages.tr.text("homeContinueWatching")
            seeAllEnabled: true
            model: posters
            delegate: PosterCard {
                required property int index
                required property var model
                objectName: index === 0 ? "focusedCard" : ""
                cardWidth: TavrinLayoutMetrics.current.posterWidth
                title: model.name
                subtitle: index % 2 ? "2019" : ""
                imageUrl: index === 2 ? "" : model.cover
                progress: index === 1 ? 0.25 : (index === 3 ? 1.7 : model.progress)
            }
        }

        PosterRail {
            width: parent.width
            title: Messages.tr.text("liveTv")
            firstItemKind: PosterCardRules.Channel
            firstItemWidth: TavrinLayoutMetrics.current.channelCardWidth
            model: 4
            delegate: ChannelCard {
                required property int index
                channelId: "ch" + index
                name: ["Sport 1", "News 24", "Cinema", "Kids"][index]
                logoUrl: index === 1 ? "" : "http://images.example/img/logo" + index + ".png"
            }
        }

        PosterRail {
            objectName: "emptyRail"
            width: parent.width
            title: "Empty rail"
            model: 0
        }

        Row {
            x: TavrinLayoutMetrics.current.pagePadding
            spacing: 16

            TmdbListLeading { imageUrl: "http://images.example/img/poster7.png"; title: "" }
            TmdbListLeading { imageUrl: ""; title: ""; fallbackIcon: "tv" }
            TavrinText {
                anchors.verticalCenter: parent.verticalCenter
                text: TavrinPosters.episodeListSubtitle(3, 2520)
                color: AppTheme.mutedGold
            }
        }

        PosterGrid {
            width: parent.width
            height: 700
            model: posters
            cardWidth: TavrinLayoutMetrics.current.posterWidth
            trailing: Component { Spinner { size: 28 } }
            delegate: MovieCard {
                required property var model
                cardWidth: GridView.view ? GridView.view.parent.cellWidth : 100
                movieId: model.itemId
                name: model.name
                year: model.year
                cover: model.cover
            }
        }
    }
}

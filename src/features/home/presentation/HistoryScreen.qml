import QtQuick
import Tavrin

// What the profile watched lately: its continue-watching rail, then the recent movies,
// episodes and live channels. A long press removes a title from continue watching or
// from the history; pulling the page down loads it again.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    objectName: "historyScreen"

    HistoryScreenController {
        id: controller
    }

    ResumePlaybackDialog {
        id: resumeDialog

        parent: page
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TavrinGlowBackground {
        anchors.fill: parent
        intensity: 0.4
    }

    TvShellEscape {
        anchors.fill: parent
        focus: true

        Flickable {
            id: scroller

            objectName: "historyScroll"
            anchors.fill: parent
            contentHeight: pageColumn.implicitHeight
            clip: true
            boundsBehavior: page.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
            onDragEnded: {
                if (scroller.contentY < -72)
                    controller.reload();
            }

            Column {
                id: pageColumn

                width: scroller.width
                topPadding: page.metrics.pageTopGap(page.Window.height)
                bottomPadding: 32
                spacing: page.metrics.railGap / 2
                focus: true

                TvPageHeader {
                    width: parent.width
                    visible: page.tv
                    title: Messages.tr.text("history")
                }

                // The phone's app bar with the account buttons; the desktop's large title.
                CatalogAppBar {
                    x: page.metrics.pagePadding
                    width: parent.width - 2 * page.metrics.pagePadding
                    visible: !page.tv
                    title: Messages.tr.text("history")
                    titleName: "historyTitle"
                    titleFont: page.wide ? AppTypography.headlineMedium.font : AppTypography.titleLarge.font
                }

                PageStatusView {
                    width: parent.width
                    viewCase: controller.view
                    loadingHeight: scroller.height * 0.6
                    errorText: controller.errorText
                    retryLabel: Messages.tr.text("retry")
                    emptyIcon: "history"
                    emptyTitle: Messages.tr.text("historyEmpty")
                    // Only while the viewer is on the page: never away from the tab bar.
                    actionTakesFocus: page.tv && page.activeFocus
                    onRetry: controller.reload()
                }

                PosterRail {
                    objectName: "historyContinueRail"
                    width: parent.width
                    visible: controller.view === ViewCase.Content && count > 0
                    title: Messages.tr.text("homeContinueWatching")
                    model: controller.continueWatching
                    delegate: ContinueWatchingCard {
                        onOpen: (contentId, contentType, position, duration, fullyWatched, seriesId, seriesTmdbId) => resumeDialog.openPlayback(contentId, contentType, position, duration, fullyWatched, seriesId, seriesTmdbId)
                        onManage: contentId => controller.manageContinueWatching(contentId)
                    }
                }

                PosterRail {
                    objectName: "historyMoviesRail"
                    width: parent.width
                    visible: controller.view === ViewCase.Content && count > 0
                    title: Messages.tr.text("movies")
                    model: controller.movies
                    delegate: MovieCard {
                        id: historyMovie

                        required property var model

                        objectName: "historyMovie_" + model.itemId
                        movieId: model.itemId
                        name: model.name
                        year: model.year
                        cover: model.image
                        tmdbId: model.tmdbId
                        progress: model.progress
                        longPressEnabled: true
                        onLongPressed: () => controller.manageHistory(historyMovie.model.itemId)
                    }
                }

                PosterRail {
                    objectName: "historyEpisodesRail"
                    width: parent.width
                    visible: controller.view === ViewCase.Content && count > 0
                    title: Messages.tr.text("historyEpisodes")
                    model: controller.episodes
                    delegate: PosterCard {
                        id: historyEpisode

                        required property var model

                        objectName: "historyEpisode_" + model.itemId
                        title: model.name
                        subtitle: model.subtitle
                        imageUrl: model.image
                        fallbackIcon: "play_circle"
                        progress: model.progress
                        lookupType: TmdbArtLookup.Series
                        lookupTitle: model.name
                        lookupYear: model.year
                        lookupTmdbId: model.tmdbId
                        longPressEnabled: true
                        onActivated: AppRouter.push(Routes.episodePlayback(historyEpisode.model.itemId))
                        onLongPressed: () => controller.manageHistory(historyEpisode.model.itemId)
                    }
                }

                PosterRail {
                    objectName: "historyChannelsRail"
                    width: parent.width
                    visible: controller.view === ViewCase.Content && count > 0
                    title: Messages.tr.text("liveTv")
                    firstItemKind: PosterCardRules.Channel
                    firstItemWidth: page.metrics.channelCardWidth
                    model: controller.channels
                    delegate: ChannelCard {
                        required property var model

                        channelId: model.itemId
                        name: model.name
                        logoUrl: model.image
                    }
                }
            }
        }

        Connections {
            target: page.Window.window

            function onActiveFocusItemChanged() {
                if (page.visible)
                    FocusReveal.revealInFlickable(scroller, page.Window.activeFocusItem);
            }
        }
    }
}

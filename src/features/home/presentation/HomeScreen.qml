import QtQuick
import QtQuick.Layouts
import Tavrin

// The first tab: what the profile was watching, then a first look at the active
// catalogue's movies, series and live channels, or a way to add a playlist while the
// catalogue is empty. Two forms, the device's choice: browse (poster rails) and
// workspace (compact lists with shortcuts). Pulling the page down (or the refresh
// action) fetches all of it again; the TV layout starts on the first card and, in the
// browse form, returns to the top whenever the viewer goes up to the tab bar.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv
    readonly property bool wide: TavrinLayoutMetrics.useStreamingWebTopNav
    readonly property bool narrow: !page.tv && !page.wide
    readonly property bool workspace: HomeExperienceCubit.workspace
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property bool loaded: controller.view === ViewCase.Content

    objectName: "homeScreen"

    // The first card takes the remote's focus once there is one, unless the viewer
    // is elsewhere already (the tab bar, a card, the actions).
    function focusFirstCard() {
        if (!page.tv || !page.activeFocus || actionsScope.activeFocus)
            return;
        const rails = [continueRail, moviesRail, seriesRail, channelsRail];
        let first = null;
        for (let i = 0; i < rails.length; ++i) {
            if (rails[i].activeFocus)
                return;
            if (!first && rails[i].visible && rails[i].count > 0)
                first = rails[i];
        }
        const card = first ? first.view.itemAtIndex(0) : null;
        if (card)
            card.focusControl.forceActiveFocus();
        else if (page.workspace && workspaceForm.visible && !workspaceForm.activeFocus)
            (workspaceForm.item as HomeWorkspace).focusFirst();
    }

    Component.onCompleted: {
        if (!PlaylistsCubit.initialised)
            PlaylistsCubit.load(false);
        if (page.workspace)
            workspaceForm.make();
    }

    HomeScreenController {
        id: controller

        onViewChanged: focusLater.restart()
        // Pull to refresh and the refresh action fetch the playlists again too.
        onRefreshStarted: PlaylistsCubit.load(true)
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

            objectName: "homeScroll"
            anchors.fill: parent
            contentHeight: pageColumn.implicitHeight
            clip: true
            boundsBehavior: page.tv && !page.workspace ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
            // Pulling the page down past its top fetches everything again.
            onDragEnded: {
                if (scroller.contentY < -72)
                    controller.refresh();
            }

            Column {
                id: pageColumn

                width: scroller.width
                // Below the floating top bar where there is one.
                topPadding: page.metrics.pageTopGap(page.Window.height) + (topBar.visible ? topBar.height : 0)
                bottomPadding: 16 + (page.tv ? 0 : 56)
                spacing: page.metrics.railGap / 2
                focus: true

                // Browse: the brand line and who is watching (the wide layout's top bar
                // shows neither). Workspace: its title and what it is for.
                RowLayout {
                    x: page.metrics.pagePadding
                    width: parent.width - 2 * page.metrics.pagePadding
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 4

                        Text {
                            objectName: "homeBrand"
                            Layout.fillWidth: true
                            visible: !page.workspace && !page.wide
                            // Follows the page's direction; a Latin text alone would keep to the left.
                            horizontalAlignment: Text.AlignLeft
                            textFormat: Text.StyledText
                            text: "<font color='" + AppTheme.cream + "'>Tavrin</font><font color='" + AppTheme.gold + "'> IPTV</font>"
                            font.pixelSize: page.metrics.pageTitleSize
                            font.weight: Font.Bold
                        }

                        TavrinText {
                            objectName: "homeWatchingAs"
                            Layout.fillWidth: true
                            visible: !page.workspace && !page.wide && controller.profileName.length > 0
                            text: Messages.tr.text("homeWatchingAs") + " " + controller.profileName
                            color: AppTheme.mutedGold
                        }

                        Text {
                            objectName: "workspaceTitle"
                            Layout.fillWidth: true
                            visible: page.workspace
                            horizontalAlignment: Text.AlignLeft
                            text: Messages.tr.text("workspaceTitle")
                            textFormat: Text.PlainText
                            color: AppTheme.cream
                            font.pixelSize: page.metrics.pageTitleSize
                            font.weight: Font.Bold
                        }

                        TavrinText {
                            Layout.fillWidth: true
                            visible: page.workspace
                            text: Messages.tr.text(page.wide ? "workspaceBlurbStreamingWeb" : "workspaceBlurbDefault")
                            color: AppTheme.dim
                            wrapMode: Text.Wrap
                        }
                    }

                    // Pointer and keyboard in the wide layout (the narrow one has them in
                    // its top bar); on TV, Down from the tab bar enters the first rail.
                    FocusScope {
                        id: actionsScope

                        Layout.alignment: Qt.AlignTop
                        visible: page.wide
                        implicitWidth: homeActions.implicitWidth
                        implicitHeight: homeActions.implicitHeight

                        AdaptiveActions {
                            id: homeActions

                            model: controller.actions
                            menuButtonName: "homeOptionsButton"
                            menuTip: Messages.tr.text("appUpdateRefresh")
                        }
                    }
                }

                PageStatusView {
                    width: parent.width
                    viewCase: controller.view
                    loadingHeight: scroller.height * 0.6
                    errorText: controller.errorText
                    retryLabel: Messages.tr.text("retry")
                    // Only while the viewer is on the page: never away from the tab bar.
                    actionTakesFocus: page.tv && page.activeFocus
                    onRetry: controller.retry()
                }

                PosterRail {
                    id: continueRail

                    objectName: "continueWatchingRail"
                    width: parent.width
                    visible: page.loaded && count > 0
                    title: Messages.tr.text("homeContinueWatching")
                    seeAllEnabled: true
                    model: controller.continueWatching
                    onSeeAll: AppRouter.go(Routes.history())
                    delegate: ContinueWatchingCard {
                        onOpen: (contentId, contentType, position, duration, fullyWatched, seriesId, seriesTmdbId) => resumeDialog.openPlayback(contentId, contentType, position, duration, fullyWatched, seriesId, seriesTmdbId)
                        onManage: contentId => controller.manageProgress(contentId)
                    }
                }

                EmptyState {
                    objectName: "emptyCatalogueCallout"
                    width: parent.width
                    visible: page.loaded && !page.workspace && controller.catalogueEmpty
                    icon: "playlist_add"
                    title: Messages.tr.text("noCatalogueYet")
                    message: Messages.tr.text("homeOnboardingBody")
                    actionLabel: Messages.tr.text("managePlaylists")
                    takesFocus: page.tv && page.activeFocus
                    actionIcon: "playlist_play"
                    onActionChosen: AppRouter.push(Routes.playlists())
                }

                PosterRail {
                    id: moviesRail

                    objectName: "moviesRail"
                    width: parent.width
                    visible: page.loaded && !page.workspace && count > 0
                    title: Messages.tr.text("movies")
                    seeAllEnabled: true
                    model: controller.movies
                    onSeeAll: AppRouter.go(Routes.movies())
                    delegate: MovieCard {
                        required property var model

                        objectName: "movieCard_" + model.itemId
                        movieId: model.itemId
                        name: model.name
                        year: model.year
                        cover: model.image
                        tmdbId: model.tmdbId
                    }
                }

                PosterRail {
                    id: seriesRail

                    objectName: "seriesRail"
                    width: parent.width
                    visible: page.loaded && !page.workspace && count > 0
                    title: Messages.tr.text("series")
                    seeAllEnabled: true
                    model: controller.series
                    onSeeAll: AppRouter.go(Routes.series())
                    delegate: SeriesCard {
                        required property var model

                        objectName: "seriesCard_" + model.itemId
                        seriesId: model.itemId
                        name: model.name
                        year: model.year
                        cover: model.image
                        tmdbId: model.tmdbId
                    }
                }

                PosterRail {
                    id: channelsRail

                    objectName: "channelsRail"
                    width: parent.width
                    visible: page.loaded && !page.workspace && count > 0
                    title: Messages.tr.text("liveTv")
                    firstItemKind: PosterCardRules.Channel
                    firstItemWidth: page.metrics.channelCardWidth
                    seeAllEnabled: true
                    model: controller.channels
                    onSeeAll: AppRouter.go(Routes.liveTv())
                    delegate: ChannelCard {
                        required property var model

                        objectName: "channelCard_" + model.itemId
                        channelId: model.itemId
                        name: model.name
                        logoUrl: model.image
                    }
                }

                // Made the first time the viewer asks for the lists, and kept: the browse
                // form never pays for their rows and their artwork look-ups.
                Loader {
                    id: workspaceForm

                    function make() {
                        if (!workspaceForm.item)
                            workspaceForm.setSource("HomeWorkspace.qml", {
                                "home": controller
                            });
                    }

                    x: 16
                    width: parent.width - 32
                    visible: page.loaded && page.workspace
                }

                Binding {
                    target: workspaceForm.item
                    property: "showsShortcuts"
                    value: !page.wide
                    when: workspaceForm.item !== null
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

    // In the TV browse form, going up to the tab bar shows the page from its top again.
    Connections {
        target: page.TvShellTabFocus.holder

        function onTabBarHasFocusChanged() {
            if (page.tv && !page.workspace && page.TvShellTabFocus.holder.tabBarHasFocus)
                scroller.contentY = scroller.originY;
        }
    }

    HomeTopBar {
        id: topBar

        x: page.metrics.pagePadding
        y: 8
        width: page.width - 2 * page.metrics.pagePadding
        visible: page.narrow
        actions: controller.actions
    }

    onActiveFocusChanged: focusLater.restart()
    onWorkspaceChanged: {
        if (page.workspace)
            workspaceForm.make();
        focusLater.restart();
    }

    // After the rails have made their cards.
    Timer {
        id: focusLater

        interval: 0
        onTriggered: page.focusFirstCard()
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The episodes of one season: a row per episode with its progress and TMDB details,
// marking episodes watched and opening the episode page.
RoutePage {
    id: page

    // The list's current row stays the first one (the remote moves the focus, not the
    // current index), and unlike a look-up by index it tells when its delegate is made.
    readonly property EpisodeListRow firstRow: frame.list.currentIndex === 0 ? frame.list.currentItem as EpisodeListRow : null

    objectName: "episodeListScreen"
    firstControl: page.firstRow ? page.firstRow.focusControl : null

    EpisodeListController {
        id: controller
    }

    Binding {
        target: controller
        property: "arguments"
        value: page.arguments
        when: page.arguments !== undefined
    }

    AsyncListScreen {
        id: frame

        anchors.fill: parent
        title: controller.title
        load: controller.load
        model: controller.episodes
        delegate: EpisodeListRow {
            id: episodeRow

            width: ListView.view ? ListView.view.width : 0
            seriesTitle: controller.seriesTitle
            seriesYear: controller.seriesYear
            seriesTmdbId: controller.seriesTmdbId
            onOpened: controller.openEpisode(episodeRow.episodeId)
            onMarkWatched: controller.markEpisodeWatched(episodeRow.episodeId)
        }
    }
}

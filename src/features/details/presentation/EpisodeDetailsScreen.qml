import QtQuick
import Tavrin

// An episode's page: its TMDB name, overview and still over the catalogue's, play or
// resume through the resume choice, the favorite, marking it watched and the metadata
// fix of its series.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv

    objectName: "episodeDetailsScreen"
    firstControl: detail.visible ? detail.firstControl : null

    EpisodeDetailsController {
        id: controller
    }

    FixMetadataController {
        id: fix

        contentId: page.arguments ? page.arguments.seriesId : ""
        contentType: "series"
        onSaved: controller.seriesFixed()
    }

    Binding {
        target: controller
        property: "arguments"
        value: page.arguments
        when: page.arguments !== undefined
    }

    AsyncDetailScreen {
        anchors.fill: parent
        title: Messages.tr.text("series")
        load: controller.load

        ContentDetail {
            id: detail

            anchors.fill: parent
            visible: controller.found
            input: controller.detailInput
            hasPlay: true
            playLabel: controller.playLabel
            hasFavorite: controller.cloudStateLoaded
            isFavorite: controller.isFavorite
            isWatched: controller.isWatched
            hasMarkWatched: controller.canMarkWatched
            hasFixMetadata: controller.seriesKnown
            fixMetadataLabel: "fixSeriesMetadata"
            onPlay: {
                const choice = controller.playback();
                resume.openPlayback(choice.contentId, choice.contentType, choice.resumeSeconds, choice.durationSeconds, choice.isFullyWatched, choice.seriesId, choice.seriesTmdbId);
            }
            onToggleFavorite: controller.toggleFavorite()
            onMarkWatched: controller.markWatched()
            onFixMetadata: fix.show()
        }

        FixMetadataCornerButton {
            visible: detail.visible && controller.seriesKnown && !page.tv
            tip: Messages.tr.text("fixSeriesMetadata")
            onClicked: fix.show()
        }

        EmptyState {
            objectName: "episodeNotFound"
            anchors.centerIn: parent
            width: parent.width
            visible: controller.notFoundText.length > 0
            icon: "error_outline"
            message: controller.notFoundText
        }
    }

    ResumePlaybackDialog {
        id: resume

        parent: page
    }

    FixMetadataModal {
        controller: fix
        currentTitle: controller.storedSeriesName
        currentYear: controller.seriesYearText
    }
}

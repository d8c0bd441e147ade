import QtQuick
import Tavrin

// A series' page: its details merged with TMDB's and one card per season (phone and
// wide), or the TV series body; resumes the latest started episode through the resume
// choice, keeps the favorite and fixes the series' TMDB match. A kids profile that the
// cloud refuses the series sees the blocked overlay instead.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv

    function openChoice(choice: playbackChoice) {
        resume.openPlayback(choice.contentId, choice.contentType, choice.resumeSeconds, choice.durationSeconds, choice.isFullyWatched, choice.seriesId, choice.seriesTmdbId);
    }

    objectName: "seriesDetailsScreen"
    firstControl: page.tv ? (tvBody.visible ? tvBody.firstControl : null) : (detail.visible ? detail.firstControl : null)

    SeriesDetailsController {
        id: controller

        tvLayout: page.tv
    }

    FixMetadataController {
        id: fix

        contentId: controller.seriesId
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

        TvSeriesDetailBody {
            id: tvBody

            anchors.fill: parent
            visible: page.tv && controller.found && !controller.kidsBlocked
            body: controller.tvBody
            isFavorite: controller.isFavorite
            hasFixMetadata: true
            onToggleFavorite: controller.toggleFavorite()
            onFixMetadata: fix.show()
            onMarkWatched: episodeId => controller.markEpisodeWatched(episodeId)
            onPlayRequested: choice => page.openChoice(choice)
        }

        ContentDetail {
            id: detail

            anchors.fill: parent
            visible: !page.tv && controller.found && !controller.kidsBlocked
            input: controller.detailInput
            hasPlay: controller.hasResume
            playLabel: controller.resumeLabel
            hasFavorite: true
            isFavorite: controller.isFavorite
            fixMetadataLabel: "fixMetadataTitle"
            onPlay: page.openChoice(controller.resumePlayback())
            onToggleFavorite: controller.toggleFavorite()

            SeasonCards {
                x: TavrinLayoutMetrics.current.pagePadding
                width: parent.width - 2 * x
                model: controller.seasons
                onOpened: seasonNumber => controller.openSeason(seasonNumber)
            }
        }

        // Outside TV the fix is offered only in the corner, not among the hero's actions.
        FixMetadataCornerButton {
            visible: detail.visible
            tip: Messages.tr.text("fixMetadataTitle")
            onClicked: fix.show()
        }

        EmptyState {
            objectName: "seriesNotFound"
            anchors.centerIn: parent
            width: parent.width
            visible: controller.notFoundText.length > 0
            icon: "error_outline"
            message: controller.notFoundText
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: controller.kidsBlocked
            icon: "child_care"
            title: Messages.tr.text("kidsBlockedTitle")
        }

        KidsBlockedOverlay {
            anchors.fill: parent
            visible: controller.kidsBlocked
        }
    }

    ResumePlaybackDialog {
        id: resume

        parent: page
    }

    FixMetadataModal {
        controller: fix
        currentTitle: controller.storedName
        currentYear: controller.yearText
    }
}

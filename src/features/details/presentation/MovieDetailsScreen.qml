import QtQuick
import Tavrin

// A movie's page: its details merged with TMDB's, play or resume through the resume
// choice, the favorite toggle, marking it watched, the trailer and the metadata fix.
// A kids profile that the cloud refuses the movie sees the blocked overlay instead.
RoutePage {
    id: page

    readonly property bool tv: TvMode.isTv

    objectName: "movieDetailsScreen"
    firstControl: detail.visible ? detail.firstControl : null

    MovieDetailsController {
        id: controller

        movieId: page.arguments ? page.arguments.id : ""
    }

    FixMetadataController {
        id: fix

        contentId: page.arguments ? page.arguments.id : ""
        contentType: "movie"
        onSaved: controller.reloadAfterFix()
    }

    AsyncDetailScreen {
        anchors.fill: parent
        title: Messages.tr.text("movies")
        load: controller.load

        ContentDetail {
            id: detail

            anchors.fill: parent
            visible: controller.found && !controller.kidsBlocked
            input: controller.detailInput
            hasPlay: true
            playLabel: controller.playLabel
            hasFavorite: controller.cloudStateLoaded
            isFavorite: controller.isFavorite
            isWatched: controller.isWatched
            hasMarkWatched: controller.cloudStateLoaded && !controller.isWatched
            hasFixMetadata: true
            fixMetadataLabel: "fixMetadataTitle"
            onPlay: resume.openPlayback(controller.movieId, "movie", controller.resumePositionSeconds, controller.durationSeconds, false, "", 0)
            onToggleFavorite: controller.toggleFavorite()
            onMarkWatched: controller.markAsWatched()
            onFixMetadata: fix.show()
        }

        // Outside TV the fix is also offered in the hero's corner.
        FixMetadataCornerButton {
            visible: detail.visible && !page.tv
            tip: Messages.tr.text("fixMetadataTitle")
            onClicked: fix.show()
        }

        EmptyState {
            objectName: "movieNotFound"
            anchors.centerIn: parent
            width: parent.width
            visible: !controller.found && !controller.kidsBlocked
            icon: "error_outline"
            message: Messages.tr.format("error", [Messages.tr.text("movieNotFound")])
        }

        EmptyState {
            anchors.centerIn: parent
            width: parent.width
            visible: controller.kidsBlocked
            icon: "child_care"
            title: Messages.tr.text("kidsBlockedTitle")
        }

        KidsBlockedOverlay {
            id: blocked

            anchors.fill: parent
            visible: controller.kidsBlocked
        }
    }

    ResumePlaybackDialog {
        id: resume
    }

    FixMetadataModal {
        controller: fix
        currentTitle: controller.storedName
        currentYear: controller.yearText
    }
}

import QtQuick
import Tavrin

// The library tab of phone and desktop: live TV opens on top of the hub, movies and
// series switch to their tabs.
RoutePage {
    objectName: "libraryHubScreen"

    HubPage {
        anchors.fill: parent
        focus: true
        title: Messages.tr.text("tabLibrary")
        subtitle: Messages.tr.text("iosLibrarySubtitle")

        TavrinHubCard {
            objectName: "hubLiveTv"
            width: parent ? parent.width : 0
            focus: true
            icon: "sensors"
            title: Messages.tr.text("liveTv")
            subtitle: Messages.tr.text("iosLiveHubSubtitle")
            onActivated: AppRouter.push(Routes.liveTvBrowse())
        }

        TavrinHubCard {
            objectName: "hubMovies"
            width: parent ? parent.width : 0
            icon: "movie"
            title: Messages.tr.text("movies")
            subtitle: Messages.tr.text("iosMoviesHubSubtitle")
            onActivated: AppRouter.go(Routes.movies())
        }

        TavrinHubCard {
            objectName: "hubSeries"
            width: parent ? parent.width : 0
            icon: "tv"
            title: Messages.tr.text("series")
            subtitle: Messages.tr.text("iosSeriesHubSubtitle")
            onActivated: AppRouter.go(Routes.series())
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Tavrin

// The workspace form of home below its continue-watching rail: the shortcuts (outside
// the wide layout, whose top bar has them), the live TV, movies and series lists, and
// the way to the playlists.
ColumnLayout {
    id: workspace

    required property HomeScreenController home
    property bool showsShortcuts: true

    // The remote's first stop when the page has no continue-watching card.
    function focusFirst() {
        if (workspace.showsShortcuts)
            searchRow.forceActiveFocus();
        else
            liveSection.focusFirst();
    }

    spacing: 12

    Rectangle {
        objectName: "workspaceShortcuts"
        Layout.fillWidth: true
        visible: workspace.showsShortcuts
        implicitHeight: shortcuts.implicitHeight + 24
        radius: AppTheme.cardRadius
        color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.85)

        ColumnLayout {
            id: shortcuts

            x: 12
            y: 12
            width: parent.width - 24
            spacing: 4

            Text {
                Layout.fillWidth: true
                text: Messages.tr.text("shortcuts")
                textFormat: Text.PlainText
                color: AppTheme.cream
                font: AppTypography.titleMedium.font
            }

            Text {
                Layout.fillWidth: true
                text: Messages.tr.text("workspaceShortcutsBlurb")
                textFormat: Text.PlainText
                color: AppTheme.dim
                font: AppTypography.bodySmall.font
                wrapMode: Text.Wrap
            }

            HomeListRow {
                id: searchRow

                objectName: "shortcutSearch"
                Layout.fillWidth: true
                icon: "search"
                title: Messages.tr.text("search")
                chevron: true
                onActivated: AppRouter.push(Routes.search())
            }

            HomeListRow {
                objectName: "shortcutFavorites"
                Layout.fillWidth: true
                icon: "favorite"
                title: Messages.tr.text("favorites")
                chevron: true
                onActivated: AppRouter.push(Routes.favorites())
            }

            HomeListRow {
                objectName: "shortcutHistory"
                Layout.fillWidth: true
                icon: "history"
                title: Messages.tr.text("history")
                subtitle: Messages.tr.text("historyTileSubtitle")
                chevron: true
                onActivated: AppRouter.push(Routes.history())
            }
        }
    }

    HomeWorkspaceSection {
        id: liveSection

        objectName: "workspaceLiveSection"
        Layout.fillWidth: true
        kind: "channel"
        title: Messages.tr.text("liveTv")
        subtitle: Messages.tr.text("workspaceLiveSubtitle")
        model: workspace.home.channels
        limit: 14
        onRowChosen: itemId => AppRouter.push(Routes.channelPlayback(itemId))
        onSeeAll: AppRouter.go(Routes.liveTv())
    }

    HomeWorkspaceSection {
        objectName: "workspaceMoviesSection"
        Layout.fillWidth: true
        kind: "movie"
        title: Messages.tr.text("movies")
        subtitle: Messages.tr.text("workspaceMoviesSubtitle")
        model: workspace.home.movies
        limit: 16
        onRowChosen: itemId => AppRouter.push(Routes.movieDetails(itemId))
        onSeeAll: AppRouter.go(Routes.movies())
    }

    HomeWorkspaceSection {
        objectName: "workspaceSeriesSection"
        Layout.fillWidth: true
        kind: "series"
        open: false
        title: Messages.tr.text("series")
        subtitle: Messages.tr.text("workspaceSeriesSubtitle")
        model: workspace.home.series
        limit: 14
        onRowChosen: itemId => AppRouter.push(Routes.seriesDetails(itemId))
        onSeeAll: AppRouter.go(Routes.series())
    }

    Rectangle {
        Layout.fillWidth: true
        implicitHeight: playlistsRow.implicitHeight + 16
        radius: AppTheme.cardRadius
        color: Qt.rgba(AppTheme.surface.r, AppTheme.surface.g, AppTheme.surface.b, 0.85)

        HomeListRow {
            id: playlistsRow

            objectName: "workspacePlaylists"
            x: 8
            y: 8
            width: parent.width - 16
            icon: "playlist_play"
            title: Messages.tr.text("myPlaylists")
            subtitle: Messages.tr.text("myPlaylistsCardSubtitle")
            chevron: true
            onActivated: AppRouter.push(Routes.playlists())
        }
    }
}

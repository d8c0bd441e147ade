// The small views: loading, empty, error, kids block, brand, hubs; a menu button at
// the window's top end, whose tooltip and menu the gallery shows open.
TavrinGlowBackground {
    anchors.fill: parent
    intensity: 0.5

    Flow {
        id: flow

        anchors.fill: parent
        anchors.margins: 16
        spacing: 16

        Column {
            width: Math.min(420, flow.width)
            spacing: 16

            TavrinBrandMark { size: 30 }
            TavrinHubHeader {
                width: parent.width
                title: Messages.tr.text("tabLibrary")
                subtitle: Messages.tr.text("iosLibrarySubtitle")
            }
            TavrinHubCard {
                objectName: "focusedControl"
                width: parent.width
                icon: "live_tv"
                title: Messages.tr.text("liveTv")
                subtitle: Messages.tr.text("iosLiveHubSubtitle")
            }
            TavrinHubCard {
                width: parent.width
                icon: "movie"
                title: Messages.tr.text("movies")
                subtitle: Messages.tr.text("iosMoviesHubSubtitle")
            }
            Row {
                spacing: 24
                LoadingStatusView { compact: true }
                LoadingStatusView { message: Messages.tr.text("refreshing") }
            }
        }

        Rectangle {
            width: Math.min(420, flow.width)
            height: 120
            color: "transparent"
            border.color: AppTheme.outline

            LoadingStatusOverlay { anchors.fill: parent }
        }

        EmptyState {
            width: Math.min(420, flow.width)
            icon: "history"
            message: Messages.tr.text("historyEmpty")
        }

        ErrorScreen {
            width: Math.min(420, flow.width)
            height: 80
            errorText: "No route for /nowhere"
        }

        KidsBlockedOverlay {
            width: Math.min(460, flow.width)
            height: 520
        }
    }

    TopBarIconButton {
        id: menuOpener

        objectName: "menuOpener"
        anchors.top: parent.top
        anchors.right: parent.right
        glyph: "more_vert"
        tip: Messages.tr.text("catalogueOptions")
        onClicked: galleryMenu.open()

        TavrinMenu {
            id: galleryMenu

            objectName: "galleryMenu"
            y: menuOpener.height

            TavrinMenuItem { text: Messages.tr.text("rename") }
            TavrinMenuItem { text: Messages.tr.text("edit") }
            TavrinMenuItem { text: Messages.tr.text("delete"); destructive: true }
        }
    }
}

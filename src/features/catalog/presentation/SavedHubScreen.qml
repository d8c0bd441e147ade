import QtQuick
import Tavrin

// The saved tab of phone and desktop: favorites and history, each opened on top of the hub.
RoutePage {
    objectName: "savedHubScreen"

    HubPage {
        anchors.fill: parent
        focus: true
        title: Messages.tr.text("tabSaved")
        subtitle: Messages.tr.text("iosSavedSubtitle")

        TavrinHubCard {
            objectName: "hubFavorites"
            width: parent ? parent.width : 0
            focus: true
            icon: "favorite"
            title: Messages.tr.text("favorites")
            subtitle: Messages.tr.text("iosFavoritesHubSubtitle")
            onActivated: AppRouter.push(Routes.favoritesList())
        }

        TavrinHubCard {
            objectName: "hubHistory"
            width: parent ? parent.width : 0
            icon: "history"
            title: Messages.tr.text("history")
            subtitle: Messages.tr.text("iosHistoryHubSubtitle")
            onActivated: AppRouter.push(Routes.history())
        }
    }
}

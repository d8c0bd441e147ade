import QtQuick
import Tavrin

// The four in-app message switches in two sections; each is stored as it is switched.
RoutePage {
    id: page

    objectName: "notificationsSettingsScreen"
    // Named once the stored switches are read and shown.
    firstControl: controller.loaded ? playbackAlerts : null

    NotificationsSettingsController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    LoadingStatusView {
        anchors.centerIn: parent
        visible: !controller.loaded
        compact: true
    }

    TvSettingsScrollView {
        anchors.fill: parent
        visible: controller.loaded
        focus: true
        title: Messages.tr.text("notifications")

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("notifInAppAlerts")

            AdaptiveSettingsSwitchRow {
                id: playbackAlerts

                objectName: "notifPlaybackAlerts"

                width: parent ? parent.width : 0
                focus: true
                icon: "play_circle"
                title: Messages.tr.text("notifPlaybackEvents")
                subtitle: Messages.tr.text("notifPlaybackEventsSubtitle")
                value: controller.playbackAlerts
                onToggled: on => controller.setPlaybackAlerts(on)
            }

            AdaptiveSettingsSwitchRow {
                objectName: "notifSyncAlerts"

                width: parent ? parent.width : 0
                icon: "sync"
                title: Messages.tr.text("notifSyncUpdates")
                subtitle: Messages.tr.text("notifSyncUpdatesSubtitle")
                value: controller.syncAlerts
                onToggled: on => controller.setSyncAlerts(on)
            }

            AdaptiveSettingsSwitchRow {
                objectName: "notifPlaylistReload"

                width: parent ? parent.width : 0
                icon: "playlist_add_check"
                title: Messages.tr.text("notifPlaylistReload")
                subtitle: Messages.tr.text("notifPlaylistReloadSubtitle")
                value: controller.playlistReload
                onToggled: on => controller.setPlaylistReload(on)
            }
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("notifContentUpdates")

            AdaptiveSettingsSwitchRow {
                objectName: "notifNewEpisodes"

                width: parent ? parent.width : 0
                icon: "new_releases"
                title: Messages.tr.text("notifNewEpisodes")
                subtitle: Messages.tr.text("notifNewEpisodesSubtitle")
                value: controller.newEpisodes
                onToggled: on => controller.setNewEpisodes(on)
            }
        }
    }
}

// Settings rows, sections, chips, buttons and the keypad in their states.
TavrinGlowBackground {
    anchors.fill: parent
    intensity: 0.35

    Flow {
        id: flow

        anchors.fill: parent
        anchors.margins: 16
        spacing: 24

        TavrinSettingsSection {
            width: Math.min(520, flow.width)
            title: Messages.tr.text("notifications")

            AdaptiveSettingsSwitchRow {
                objectName: "focusedControl"
                width: parent.width
                icon: "notifications"
                title: Messages.tr.text("notifInAppAlerts")
                subtitle: Messages.tr.text("notifPlaybackEventsSubtitle")
                value: true
            }
            AdaptiveSettingsSwitchRow {
                width: parent.width
                icon: "sync"
                title: Messages.tr.text("notifSyncUpdates")
                subtitle: Messages.tr.text("notifSyncUpdatesSubtitle")
                value: false
            }
            AdaptiveSettingsRadioRow {
                width: parent.width
                icon: "hd"
                title: Messages.tr.text("playbackQualityHd")
                subtitle: Messages.tr.text("playbackQualityHdSubtitle")
                selected: true
            }
            AdaptiveSettingsRadioRow {
                width: parent.width
                icon: "sd"
                title: Messages.tr.text("playbackQualitySd")
                subtitle: Messages.tr.text("playbackQualitySdSubtitle")
                selected: false
                actionable: false
            }
        }

        Column {
            width: Math.min(520, flow.width)
            spacing: 16

            AdaptiveChipGroup {
                width: parent.width
                AdaptiveActionChip { label: Messages.tr.text("addPlaylist"); primary: true }
                AdaptiveActionChip { label: Messages.tr.text("testConnection"); icon: "wifi" }
                AdaptiveActionChip { label: Messages.tr.text("refreshing"); loading: true }
                AdaptiveActionChip { label: Messages.tr.text("delete"); icon: "delete"; actionable: false }
            }

            TavrinPrimaryButton { label: Messages.tr.text("connect"); icon: "link" }
            TavrinPrimaryButton { label: Messages.tr.text("save"); icon: "check"; fullWidth: true }
            TavrinPrimaryButton { label: Messages.tr.text("save"); loading: true }
            TavrinPrimaryButton { label: Messages.tr.text("save"); icon: "check"; actionable: false }
        }

        TvNumericKeypad {
            width: Math.min(360, flow.width)
            target: TextInput { text: "603" }
        }
    }
}

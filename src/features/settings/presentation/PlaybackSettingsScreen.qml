pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The viewer's playback preferences: the preferred quality, auto-play of the next
// episode, subtitles by default and the skip interval; each is stored as it is changed.
RoutePage {
    id: page

    objectName: "playbackSettingsScreen"
    // Named once the stored preferences are read and shown.
    firstControl: controller.loaded ? qualityRows.itemAt(0) : null

    PlaybackSettingsController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    TavrinGlowBackground {
        anchors.fill: parent
        visible: !controller.loaded
        intensity: 0.35

        LoadingStatusView {
            anchors.centerIn: parent
            compact: true
        }
    }

    TvSettingsScrollView {
        anchors.fill: parent
        visible: controller.loaded
        focus: true
        intensity: 0.35
        title: Messages.tr.text("playbackSettings")

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("playbackVideoQualitySection")

            Repeater {
                id: qualityRows

                model: [
                    {
                        "value": "auto",
                        "icon": "auto_awesome",
                        "title": "playbackQualityAuto",
                        "subtitle": "playbackQualityAutoSubtitle"
                    },
                    {
                        "value": "hd",
                        "icon": "hd",
                        "title": "playbackQualityHd",
                        "subtitle": "playbackQualityHdSubtitle"
                    },
                    {
                        "value": "sd",
                        "icon": "sd",
                        "title": "playbackQualitySd",
                        "subtitle": "playbackQualitySdSubtitle"
                    }
                ]

                AdaptiveSettingsRadioRow {
                    required property var modelData
                    required property int index

                    objectName: "quality_" + modelData.value
                    width: parent ? parent.width : 0
                    focus: index === 0
                    icon: modelData.icon
                    title: Messages.tr.text(modelData.title)
                    subtitle: Messages.tr.text(modelData.subtitle)
                    selected: controller.quality === modelData.value
                    onChosen: controller.setQuality(modelData.value)
                }
            }
        }

        TavrinSettingsSection {
            width: parent.width
            title: Messages.tr.text("playbackPlayerControlsSection")

            AdaptiveSettingsSwitchRow {
                objectName: "autoplayNext"

                width: parent ? parent.width : 0
                icon: "skip_next"
                title: Messages.tr.text("playbackAutoplayNext")
                subtitle: Messages.tr.text("playbackAutoplayNextSubtitle")
                value: controller.autoplayNext
                onToggled: on => controller.setAutoplayNext(on)
            }

            AdaptiveSettingsSwitchRow {
                objectName: "subtitlesDefault"

                width: parent ? parent.width : 0
                icon: "closed_caption"
                title: Messages.tr.text("playbackSubtitlesDefault")
                subtitle: Messages.tr.text("playbackSubtitlesDefaultSubtitle")
                value: controller.subtitlesEnabled
                onToggled: on => controller.setSubtitlesEnabled(on)
            }

            SeekIntervalChoice {
                width: parent ? parent.width : 0
                choices: controller.seekChoices
                current: controller.seekSeconds
                onPicked: seconds => controller.setSeekSeconds(seconds)
            }
        }
    }
}

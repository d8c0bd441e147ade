import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The player's bottom bar: the seek bar over a row of the transport's place (the pointer
// controls keep the transport here), volume, time, the four menus, video size and full
// screen.
ColumnLayout {
    id: bar

    required property PlaybackController controller
    required property playerChromeSizes sizes
    required property bool touch
    // The transport, which docks here when it is not in the middle of the picture.
    required property Item dock
    readonly property alias dockSlot: dockSlot
    readonly property PlayerTransport transport: bar.controller.transport
    readonly property PlayerMenus menus: bar.controller.menus
    readonly property bool menuOpen: speedMenu.open || audioMenu.open || subtitleMenu.open || qualityMenu.open

    signal videoSettingsRequested

    spacing: bar.sizes.bottomSpacing

    Slider {
        id: seekBar

        objectName: "seekBar"
        Layout.fillWidth: true
        Layout.preferredHeight: bar.sizes.seekBarHeight
        from: 0
        to: Math.max(1, bar.transport.duration)
        value: bar.transport.position
        enabled: bar.transport.duration > 0
        focusPolicy: Qt.NoFocus
        // Time runs left to right in every language.
        LayoutMirroring.enabled: false
        onMoved: bar.transport.seekTo(seekBar.value)

        background: Rectangle {
            x: seekBar.leftPadding
            y: seekBar.topPadding + seekBar.availableHeight / 2 - height / 2
            width: seekBar.availableWidth
            height: seekHover.hovered || seekBar.pressed ? bar.sizes.seekTrackActiveHeight : bar.sizes.seekTrackHeight
            radius: height / 2
            color: TavrinPlayerChrome.seekTrack

            Behavior on height {
                NumberAnimation {
                    duration: 300
                }
            }

            Rectangle {
                width: seekBar.visualPosition * parent.width
                height: parent.height
                radius: parent.radius
                color: TavrinPlayerChrome.glyph
            }
        }

        handle: Rectangle {
            x: seekBar.leftPadding + seekBar.visualPosition * (seekBar.availableWidth - width)
            y: seekBar.topPadding + seekBar.availableHeight / 2 - height / 2
            width: bar.sizes.seekHandleSize
            height: width
            radius: width / 2
            visible: seekBar.enabled
            color: TavrinPlayerChrome.glyph
        }

        HoverHandler {
            id: seekHover
        }
    }

    RowLayout {
        Layout.fillWidth: true
        spacing: bar.sizes.bottomRowSpacing

        Item {
            id: dockSlot

            visible: !bar.touch
            Layout.preferredWidth: bar.touch ? 0 : bar.dock.implicitWidth
            Layout.preferredHeight: bar.touch ? 0 : bar.dock.implicitHeight
        }

        TavrinVolumeButton {
            visible: !bar.touch && !TvMode.isTv
            transport: bar.transport
        }

        TavrinPlaybackTimeIndicator {
            Layout.leftMargin: bar.sizes.timeLeadingGap
            transport: bar.transport
            compact: !bar.touch
        }

        Item {
            Layout.fillWidth: true
        }

        PlayerMenuButton {
            id: speedMenu

            objectName: "speedMenu"
            size: bar.sizes.barButtonSize
            menu: bar.menus.speedMenu
            icon: "speed"
            title: Messages.tr.text("playbackSpeed")
            onChosen: value => bar.menus.chooseSpeed(value)
        }

        PlayerMenuButton {
            id: audioMenu

            objectName: "audioMenu"
            size: bar.sizes.barButtonSize
            menu: bar.menus.audioMenu
            icon: "audiotrack"
            title: Messages.tr.text("audioTrack")
            onChosen: value => bar.menus.chooseAudio(value)
        }

        PlayerMenuButton {
            id: subtitleMenu

            objectName: "subtitleMenu"
            size: bar.sizes.barButtonSize
            menu: bar.menus.subtitleMenu
            icon: bar.menus.subtitlesOff ? "subtitles_off" : "subtitles"
            title: Messages.tr.text("subtitleTracks")
            onChosen: value => bar.menus.chooseSubtitle(value)
        }

        PlayerMenuButton {
            id: qualityMenu

            objectName: "qualityMenu"
            size: bar.sizes.barButtonSize
            menu: bar.menus.qualityMenu
            icon: "high_quality"
            title: Messages.tr.text("videoQuality")
            onChosen: value => bar.menus.chooseQuality(value)
        }

        TavrinControlIconButton {
            objectName: "videoSizeButton"
            icon: "aspect_ratio"
            tooltip: Messages.tr.text("playerVideoDisplay")
            size: bar.sizes.barButtonSize
            iconSize: bar.sizes.barButtonSize * bar.sizes.barIconRatio
            onActivated: bar.videoSettingsRequested()
        }

        TavrinFullscreenButton {
            visible: !TvMode.isTv
            size: bar.sizes.barButtonSize
            iconSize: bar.sizes.barButtonSize * bar.sizes.barIconRatio
            fullScreen: bar.controller.fullScreen
            onToggled: bar.controller.fullScreen = !bar.controller.fullScreen
        }
    }
}

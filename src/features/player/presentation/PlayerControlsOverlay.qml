import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Tavrin

// The player's own controls over the picture: the top bar (back, title, video
// settings), the transport (skips, play/pause, episodes), the seek bar and the bottom
// bar (time, volume, the four menus, video size, full screen). The phone tier puts a
// larger transport in the middle of the picture; wide windows and the TV layout keep
// it in the bottom bar. In the TV layout every control is reached with the arrows.
Item {
    id: overlay

    required property PlaybackController controller
    property string title
    property bool shown: true
    property bool hasPreviousEpisode: false
    property bool hasNextEpisode: false
    readonly property bool tv: TvMode.isTv
    readonly property bool touch: TavrinPlayerChrome.touchControls(TavrinLayoutMetrics.current)
    readonly property PlayerTransport transport: overlay.controller.transport
    readonly property PlayerMenus menus: overlay.controller.menus
    readonly property bool menuOpen: speedMenu.open || audioMenu.open || subtitleMenu.open || qualityMenu.open
    readonly property real margin: overlay.tv ? 48 : (overlay.touch ? 12 : 24)
    // The bottom bar's round buttons; a phone's narrow bar needs them a little smaller.
    readonly property real barButtonSize: overlay.tv ? 48 : (overlay.touch ? 36 : 40)

    signal backRequested
    signal videoSettingsRequested
    signal previousEpisodeRequested
    signal nextEpisodeRequested

    // The first control the remote lands on when the controls come up.
    function focusFirst() {
        playPause.takeFocus();
    }

    opacity: overlay.shown ? 1 : 0
    visible: overlay.opacity > 0
    enabled: overlay.shown

    Behavior on opacity {
        NumberAnimation {
            duration: 250
        }
    }

    // The controls stay readable over a bright picture.
    Rectangle {
        anchors.fill: parent
        visible: overlay.touch
        color: TavrinPlayerChrome.backdrop
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: topBar.height + 2 * overlay.margin
        visible: !overlay.touch
        gradient: Gradient {
            GradientStop {
                position: 0
                color: TavrinPlayerChrome.backdrop
            }
            GradientStop {
                position: 1
                color: "transparent"
            }
        }
    }

    Rectangle {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: bottomColumn.height + 2 * overlay.margin
        visible: !overlay.touch
        gradient: Gradient {
            GradientStop {
                position: 0
                color: "transparent"
            }
            GradientStop {
                position: 1
                color: TavrinPlayerChrome.backdrop
            }
        }
    }

    RowLayout {
        id: topBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: overlay.margin
        spacing: overlay.tv ? 12 : 8

        TavrinControlIconButton {
            objectName: "playerBackButton"
            icon: "arrow_back"
            mirrorIcon: true
            tooltip: Messages.tr.text("navBack")
            size: overlay.tv ? 52 : 44
            iconSize: overlay.tv ? 24 : 20
            onActivated: overlay.backRequested()
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                objectName: "playerTitle"
                Layout.fillWidth: true
                text: overlay.title
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: TavrinPlayerChrome.glyph
                font.pixelSize: overlay.tv ? 21 : 17
                font.weight: Font.Bold
                style: Text.Raised
                styleColor: TavrinPlayerChrome.textShadow
            }

            Text {
                objectName: "playerTvSeekHint"
                Layout.fillWidth: true
                visible: overlay.tv
                text: Messages.tr.text("playerTvSeekHint")
                textFormat: Text.PlainText
                elide: Text.ElideRight
                horizontalAlignment: Text.AlignLeft
                color: TavrinPlayerChrome.glyph
                opacity: 0.72
                font.pixelSize: 12
                font.weight: Font.Medium
            }
        }

        TavrinControlIconButton {
            objectName: "playerVideoSettingsButton"
            icon: "tune"
            tooltip: Messages.tr.text("playerVideoSettings")
            size: overlay.tv ? 52 : 44
            iconSize: overlay.tv ? 26 : 22
            onActivated: overlay.videoSettingsRequested()
        }
    }

    // The transport: in the middle of the picture on phones, in the bottom bar otherwise.
    TavrinSystemTransportDock {
        id: dock

        objectName: "transportDock"
        parent: overlay.touch ? centre : dockSlot
        anchors.centerIn: parent
        horizontalPadding: overlay.tv ? 20 : (overlay.touch ? 12 : 10)
        verticalPadding: overlay.tv ? 10 : (overlay.touch ? 10 : 4)
        spacing: overlay.touch ? 6 : 4

        TavrinControlIconButton {
            objectName: "previousEpisodeButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: overlay.hasPreviousEpisode
            icon: "skip_previous"
            tooltip: Messages.tr.text("previousEpisode")
            size: overlay.touch ? 44 : (overlay.tv ? 52 : 48)
            iconSize: overlay.touch ? 22 : 24
            onActivated: overlay.previousEpisodeRequested()
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter

            TavrinSkipButton {
                objectName: "skipBack30Button"
                anchors.verticalCenter: parent.verticalCenter
                transport: overlay.transport
                forward: false
                seconds: 30
                size: overlay.touch ? 48 : (overlay.tv ? 56 : 48)
                iconSize: overlay.touch ? 23 : 24
            }

            TavrinSkipButton {
                objectName: "skipBack10Button"
                anchors.verticalCenter: parent.verticalCenter
                transport: overlay.transport
                forward: false
                seconds: 10
                size: overlay.touch ? 44 : (overlay.tv ? 56 : 48)
                iconSize: overlay.touch ? 21 : 24
            }
        }

        TavrinPlayPauseButton {
            id: playPause

            anchors.verticalCenter: parent.verticalCenter
            transport: overlay.transport
            requestedSize: overlay.touch ? 72 : 44
        }

        Row {
            anchors.verticalCenter: parent.verticalCenter

            TavrinSkipButton {
                objectName: "skipForward30Button"
                anchors.verticalCenter: parent.verticalCenter
                transport: overlay.transport
                forward: true
                seconds: 30
                size: overlay.touch ? 48 : (overlay.tv ? 56 : 48)
                iconSize: overlay.touch ? 23 : 24
            }

            TavrinSkipButton {
                objectName: "skipForward10Button"
                anchors.verticalCenter: parent.verticalCenter
                transport: overlay.transport
                forward: true
                seconds: 10
                size: overlay.touch ? 44 : (overlay.tv ? 56 : 48)
                iconSize: overlay.touch ? 21 : 24
            }
        }

        TavrinControlIconButton {
            objectName: "nextEpisodeButton"
            anchors.verticalCenter: parent.verticalCenter
            visible: overlay.hasNextEpisode
            icon: "skip_next"
            tooltip: Messages.tr.text("nextEpisode")
            size: overlay.touch ? 44 : (overlay.tv ? 52 : 48)
            iconSize: overlay.touch ? 22 : 24
            onActivated: overlay.nextEpisodeRequested()
        }
    }

    Item {
        id: centre

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: bottomColumn.top
    }

    ColumnLayout {
        id: bottomColumn

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: overlay.margin
        spacing: overlay.tv ? 12 : 6

        Slider {
            id: seekBar

            objectName: "seekBar"
            Layout.fillWidth: true
            Layout.preferredHeight: 36
            from: 0
            to: Math.max(1, overlay.transport.duration)
            value: overlay.transport.position
            enabled: overlay.transport.duration > 0
            focusPolicy: Qt.NoFocus
            // Time runs left to right in every language.
            LayoutMirroring.enabled: false
            onMoved: overlay.transport.seekTo(seekBar.value)

            background: Rectangle {
                x: seekBar.leftPadding
                y: seekBar.topPadding + seekBar.availableHeight / 2 - height / 2
                width: seekBar.availableWidth
                height: seekHover.hovered || seekBar.pressed ? 5.6 : (overlay.touch ? 2.4 : 3.2)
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
                width: overlay.touch ? 12.8 : 12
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
            spacing: overlay.tv ? 12 : (overlay.touch ? 2 : 6)

            Item {
                id: dockSlot

                visible: !overlay.touch
                Layout.preferredWidth: overlay.touch ? 0 : dock.implicitWidth
                Layout.preferredHeight: overlay.touch ? 0 : dock.implicitHeight
            }

            TavrinVolumeButton {
                visible: !overlay.touch && !overlay.tv
                transport: overlay.transport
            }

            TavrinPlaybackTimeIndicator {
                Layout.leftMargin: overlay.touch ? 0 : 6
                transport: overlay.transport
                compact: !overlay.touch
            }

            Item {
                Layout.fillWidth: true
            }

            PlayerMenuButton {
                id: speedMenu

                objectName: "speedMenu"
                size: overlay.barButtonSize
                menu: overlay.menus.speedMenu
                icon: "speed"
                title: Messages.tr.text("playbackSpeed")
                onChosen: value => overlay.menus.chooseSpeed(value)
            }

            PlayerMenuButton {
                id: audioMenu

                objectName: "audioMenu"
                size: overlay.barButtonSize
                menu: overlay.menus.audioMenu
                icon: "audiotrack"
                title: Messages.tr.text("audioTrack")
                onChosen: value => overlay.menus.chooseAudio(value)
            }

            PlayerMenuButton {
                id: subtitleMenu

                objectName: "subtitleMenu"
                size: overlay.barButtonSize
                menu: overlay.menus.subtitleMenu
                icon: overlay.menus.subtitlesOff ? "subtitles_off" : "subtitles"
                title: Messages.tr.text("subtitleTracks")
                onChosen: value => overlay.menus.chooseSubtitle(value)
            }

            PlayerMenuButton {
                id: qualityMenu

                objectName: "qualityMenu"
                size: overlay.barButtonSize
                menu: overlay.menus.qualityMenu
                icon: "high_quality"
                title: Messages.tr.text("videoQuality")
                onChosen: value => overlay.menus.chooseQuality(value)
            }

            TavrinControlIconButton {
                objectName: "videoSizeButton"
                icon: "aspect_ratio"
                tooltip: Messages.tr.text("playerVideoDisplay")
                size: overlay.barButtonSize
                iconSize: overlay.barButtonSize * 0.55
                onActivated: overlay.videoSettingsRequested()
            }

            TavrinFullscreenButton {
                visible: !overlay.tv
                size: overlay.barButtonSize
                iconSize: overlay.barButtonSize * 0.55
                fullScreen: overlay.controller.fullScreen
                onToggled: overlay.controller.fullScreen = !overlay.controller.fullScreen
            }
        }
    }
}

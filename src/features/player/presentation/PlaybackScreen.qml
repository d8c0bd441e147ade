import QtQuick
import QtQuick.Window
import Tavrin

// The full-screen player behind "/playback": the picture, the loading view while the
// stream starts, the failure view when it will not play, and the player's own
// controls over the picture. The picture's item exists from the start, because the
// player draws into it from its first frame.
RoutePage {
    id: page

    objectName: "playbackScreen"

    readonly property bool playing: controller.showsVideo
    readonly property bool panelOpen: controls.menuOpen || geometry.opened
    // What the window was before the page asked for full screen.
    property int windowedVisibility: Window.Windowed
    // Kept for the page's last moment, when it no longer knows its window.
    property var hostWindow: null

    function leave() {
        controller.fullScreen = false;
        if (AppRouter.canPop)
            AppRouter.pop();
    }

    function focusControlsIfShown() {
        if (controller.controls.visible)
            controls.focusFirst();
    }

    function applyFullScreen() {
        const window = page.Window.window || page.hostWindow;
        if (!window)
            return;
        page.hostWindow = window;
        if (controller.fullScreen) {
            if (window.visibility !== Window.FullScreen)
                page.windowedVisibility = window.visibility;
            window.visibility = Window.FullScreen;
        } else if (window.visibility === Window.FullScreen) {
            window.visibility = page.windowedVisibility === Window.Maximized ? Window.Maximized : Window.Windowed;
        }
    }

    PlaybackController {
        id: controller

        windowVisible: page.visible && page.Window.visibility !== Window.Minimized && page.Window.visibility !== Window.Hidden
        onLeaveRequested: page.leave()
        onFullScreenChanged: page.applyFullScreen()
    }

    Binding {
        target: controller
        property: "arguments"
        value: page.arguments
        when: page.arguments !== undefined
    }

    Binding {
        target: controller.controls
        property: "held"
        value: page.panelOpen
    }

    // In the TV layout the remote lands on play/pause whenever the controls come up.
    onPlayingChanged: {
        if (page.playing && TvMode.isTv)
            focusSoon.restart();
    }

    // Once the controls are shown, a turn later.
    Timer {
        id: focusSoon

        interval: 0
        onTriggered: controls.focusFirst()
    }

    Connections {
        target: controller.controls

        function onVisibleChanged() {
            if (controller.controls.visible && TvMode.isTv && page.playing)
                controls.focusFirst();
        }
    }

    // Full screen belongs to the player: another page on top, or leaving, ends it.
    onVisibleChanged: {
        if (!page.visible)
            controller.fullScreen = false;
    }
    Component.onDestruction: controller.fullScreen = false

    PlaybackKeys {
        controller: controller
        active: !page.panelOpen
        promptFocused: skipOverlay.button.activeFocus || upNextOverlay.button.activeFocus
    }

    Rectangle {
        anchors.fill: parent
        color: TavrinPlayerChrome.videoGround
    }

    Item {
        id: videoArea

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: tabletopDeck.active ? parent.height * 0.58 : parent.height
        clip: true

        MpvVideoItem {
            id: video

            readonly property rect picture: VideoGeometry.pictureRect(Qt.rect(0, 0, videoArea.width, videoArea.height), controller.videoSize, controller.videoFit, controller.videoAlignment)

            objectName: "playbackVideo"
            x: video.picture.x
            y: video.picture.y
            width: video.picture.width
            height: video.picture.height
            player: controller.player
        }
    }

    // Pointer: moving it shows the controls (and the pointer), a double click switches
    // full screen, the wheel turns the volume, the mouse's back button leaves.
    MouseArea {
        objectName: "playbackPointerArea"
        anchors.fill: parent
        hoverEnabled: true
        acceptedButtons: Qt.LeftButton | Qt.BackButton
        cursorShape: controller.controls.visible || !page.playing ? Qt.ArrowCursor : Qt.BlankCursor
        onPositionChanged: controller.controls.poke()
        onPressed: mouse => {
            if (mouse.button === Qt.BackButton)
                page.leave();
            else
                controller.controls.poke();
        }
        onDoubleClicked: mouse => {
            if (page.playing && mouse.button === Qt.LeftButton)
                controller.fullScreen = !controller.fullScreen;
        }
        onWheel: wheel => {
            if (page.playing && wheel.angleDelta.y !== 0) {
                controller.transport.stepVolume(wheel.angleDelta.y > 0 ? 1 : -1);
                controller.controls.poke();
            }
        }
    }

    LoadingStatusView {
        objectName: "playbackLoadingView"
        anchors.centerIn: parent
        visible: controller.loading
        compact: true
    }

    PlaybackFailureView {
        anchors.centerIn: parent
        visible: controller.failed
        controller: controller
    }

    PlayerControlsOverlay {
        id: controls

        objectName: "playerControls"
        anchors.fill: parent
        visible: page.playing && !tabletopDeck.active && controls.opacity > 0
        shown: page.playing && controller.controls.visible
        controller: controller
        title: controller.title
        hasPreviousEpisode: controller.episodes.hasPreviousEpisode
        hasNextEpisode: controller.episodes.hasNextEpisode
        onBackRequested: page.leave()
        onVideoSettingsRequested: geometry.open()
        onPreviousEpisodeRequested: controller.episodes.goToEpisode(-1)
        onNextEpisodeRequested: controller.episodes.goToEpisode(1)
    }

    // On a hinged device held half open the picture takes the upper part and this deck
    // the lower; the split never applies on a desktop.
    FoldTabletopPlayerControls {
        id: tabletopDeck

        readonly property bool active: controller.useTabletopSplit && page.playing

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: parent.height * 0.42
        visible: tabletopDeck.active
        transport: controller.transport
        title: controller.title
        hasPreviousEpisode: controller.episodes.hasPreviousEpisode
        hasNextEpisode: controller.episodes.hasNextEpisode
        onBackRequested: page.leave()
        onVideoSettingsRequested: geometry.open()
        onPreviousEpisodeRequested: controller.episodes.goToEpisode(-1)
        onNextEpisodeRequested: controller.episodes.goToEpisode(1)
    }

    // The episode's prompts sit over the picture and its controls.
    SkipSegmentOverlay {
        id: skipOverlay

        anchors.fill: videoArea
        visible: page.playing && controller.skipPrompt.hasSegments
        prompt: controller.skipPrompt
        tv: TvMode.isTv && !tabletopDeck.active
        onFocusReturned: page.focusControlsIfShown()
    }

    UpNextOverlay {
        id: upNextOverlay

        anchors.fill: videoArea
        visible: page.playing
        prompt: controller.upNext
        tv: TvMode.isTv && !tabletopDeck.active
        onFocusReturned: page.focusControlsIfShown()
    }

    VideoGeometryPopup {
        id: geometry

        controller: controller
    }
}

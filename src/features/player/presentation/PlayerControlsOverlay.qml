import QtQuick
import Tavrin

// The player's own controls over the picture: the top bar (back, title, video
// settings), the transport (skips, play/pause, episodes) and the bottom bar (seek bar,
// time, volume, the four menus, video size, full screen). The phone tier puts a larger
// transport in the middle of the picture; wide windows and the TV layout keep it in the
// bottom bar. In the TV layout every control is reached with the arrows.
Item {
    id: overlay

    required property PlaybackController controller
    property string title
    property bool shown: true
    property bool hasPreviousEpisode: false
    property bool hasNextEpisode: false
    readonly property bool touch: TavrinPlayerChrome.touchControls(TavrinLayoutMetrics.current)
    readonly property playerChromeSizes sizes: TavrinPlayerChrome.sizes(TavrinLayoutMetrics.current)
    readonly property bool menuOpen: bottomBar.menuOpen

    signal backRequested
    signal videoSettingsRequested
    signal previousEpisodeRequested
    signal nextEpisodeRequested

    // The first control the remote lands on when the controls come up.
    function focusFirst() {
        dock.takeFocus();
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
        height: topBar.height + 2 * overlay.sizes.margin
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
        height: bottomBar.height + 2 * overlay.sizes.margin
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

    PlayerTopBar {
        id: topBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: overlay.sizes.margin
        sizes: overlay.sizes
        title: overlay.title
        onBackRequested: overlay.backRequested()
        onVideoSettingsRequested: overlay.videoSettingsRequested()
    }

    // In the middle of the picture on phones, in the bottom bar otherwise.
    PlayerTransportControls {
        id: dock

        parent: overlay.touch ? centre : bottomBar.dockSlot
        anchors.centerIn: parent
        sizes: overlay.sizes
        transport: overlay.controller.transport
        hasPreviousEpisode: overlay.hasPreviousEpisode
        hasNextEpisode: overlay.hasNextEpisode
        onPreviousEpisodeRequested: overlay.previousEpisodeRequested()
        onNextEpisodeRequested: overlay.nextEpisodeRequested()
    }

    Item {
        id: centre

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: topBar.bottom
        anchors.bottom: bottomBar.top
    }

    PlayerBottomBar {
        id: bottomBar

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: overlay.sizes.margin
        controller: overlay.controller
        sizes: overlay.sizes
        touch: overlay.touch
        dock: dock
        onVideoSettingsRequested: overlay.videoSettingsRequested()
    }
}

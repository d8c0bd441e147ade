import QtQuick
import Tavrin

// The transport: the episode buttons, skips back and forward by 30 and 10 seconds and
// play/pause, on one dock.
TavrinSystemTransportDock {
    id: dock

    required property playerChromeSizes sizes
    required property PlayerTransport transport
    property bool hasPreviousEpisode: false
    property bool hasNextEpisode: false

    signal previousEpisodeRequested
    signal nextEpisodeRequested

    function takeFocus() {
        playPause.takeFocus();
    }

    objectName: "transportDock"
    horizontalPadding: dock.sizes.dockPaddingH
    verticalPadding: dock.sizes.dockPaddingV
    spacing: dock.sizes.dockSpacing

    TavrinControlIconButton {
        objectName: "previousEpisodeButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: dock.hasPreviousEpisode
        icon: "skip_previous"
        tooltip: Messages.tr.text("previousEpisode")
        size: dock.sizes.episodeButtonSize
        iconSize: dock.sizes.episodeIconSize
        onActivated: dock.previousEpisodeRequested()
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        TavrinSkipButton {
            objectName: "skipBack30Button"
            anchors.verticalCenter: parent.verticalCenter
            transport: dock.transport
            forward: false
            seconds: 30
            size: dock.sizes.skipLongSize
            iconSize: dock.sizes.skipLongIconSize
        }

        TavrinSkipButton {
            objectName: "skipBack10Button"
            anchors.verticalCenter: parent.verticalCenter
            transport: dock.transport
            forward: false
            seconds: 10
            size: dock.sizes.skipShortSize
            iconSize: dock.sizes.skipShortIconSize
        }
    }

    TavrinPlayPauseButton {
        id: playPause

        anchors.verticalCenter: parent.verticalCenter
        transport: dock.transport
        requestedSize: dock.sizes.playPauseSize
    }

    Row {
        anchors.verticalCenter: parent.verticalCenter

        TavrinSkipButton {
            objectName: "skipForward30Button"
            anchors.verticalCenter: parent.verticalCenter
            transport: dock.transport
            forward: true
            seconds: 30
            size: dock.sizes.skipLongSize
            iconSize: dock.sizes.skipLongIconSize
        }

        TavrinSkipButton {
            objectName: "skipForward10Button"
            anchors.verticalCenter: parent.verticalCenter
            transport: dock.transport
            forward: true
            seconds: 10
            size: dock.sizes.skipShortSize
            iconSize: dock.sizes.skipShortIconSize
        }
    }

    TavrinControlIconButton {
        objectName: "nextEpisodeButton"
        anchors.verticalCenter: parent.verticalCenter
        visible: dock.hasNextEpisode
        icon: "skip_next"
        tooltip: Messages.tr.text("nextEpisode")
        size: dock.sizes.episodeButtonSize
        iconSize: dock.sizes.episodeIconSize
        onActivated: dock.nextEpisodeRequested()
    }
}

import QtQuick
import Tavrin

// The primary play/pause button. It shows what the viewer asked for at once, before
// the player confirms it (the transport keeps that pending state).
TavrinControlIconButton {
    id: playPause

    required property PlayerTransport transport
    property real requestedSize: 44

    objectName: "playPauseButton"
    size: TvMode.isTv ? Math.max(72, Math.min(96, playPause.requestedSize)) : Math.max(56, Math.min(80, playPause.requestedSize))
    iconSize: playPause.size * 0.48
    isPrimary: true
    icon: playPause.transport.playing ? "pause" : "play_arrow"
    tooltip: Messages.tr.text(playPause.transport.playing ? "pause" : "play")
    onActivated: playPause.transport.togglePlayPause()
}

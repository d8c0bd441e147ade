import QtQuick
import Tavrin

// Skips back or forward by 10 or 30 seconds, held to the start and to a known end.
TavrinControlIconButton {
    id: skip

    required property PlayerTransport transport
    property bool forward: true
    property int seconds: 10

    icon: (skip.forward ? "forward_" : "replay_") + (skip.seconds === 30 ? "30" : "10")
    tooltip: Messages.tr.format(skip.forward ? "forwardSeconds" : "rewindSeconds", [skip.seconds])
    onActivated: skip.transport.seekBy(skip.forward ? skip.seconds : -skip.seconds)
}

import QtQuick
import Tavrin

// The playing position, and the length when it is known ("01:05 / 1:02:05").
Text {
    id: indicator

    required property PlayerTransport transport
    property bool compact: false

    objectName: "playbackTimeIndicator"
    text: indicator.transport.timeText
    textFormat: Text.PlainText
    color: TavrinPlayerChrome.glyph
    opacity: 0.92
    font.pixelSize: indicator.compact ? 13 : 15
    font.weight: Font.DemiBold
    style: Text.Raised
    styleColor: TavrinPlayerChrome.textShadow
    // Times read left to right in every language.
    LayoutMirroring.enabled: false
}

import QtQuick
import Tavrin

// One glyph of the bundled Material Design icon font, by its name ("live_tv",
// "child_care"), tinted by `color` and `size` pixels square. Glyphs that point a
// way (arrows, chevrons) set `mirrorInRightToLeft` so they turn with the layout.
Text {
    id: icon

    property string name
    property real size: 24
    property bool mirrorInRightToLeft: false

    width: icon.size
    height: icon.size
    text: icon.name
    textFormat: Text.PlainText
    font.family: "Material Icons"
    font.pixelSize: icon.size
    color: AppTheme.cream
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    transform: Scale {
        origin.x: icon.width / 2
        xScale: icon.mirrorInRightToLeft && icon.LayoutMirroring.enabled ? -1 : 1
    }
}

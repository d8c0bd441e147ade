import QtQuick
import Tavrin

// A titled section of the TV detail body: the heading in gold, the text under it.
Column {
    id: section

    property string heading
    property string text
    property real bodySize: 16
    property color bodyColor: AppTheme.cream
    property real bodyLineHeight: 1.5

    spacing: 8

    Text {
        width: section.width
        text: section.heading
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.gold
        font.pixelSize: 18
        font.weight: Font.ExtraBold
    }

    TavrinText {
        width: section.width
        text: section.text
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignLeft
        color: section.bodyColor
        font.pixelSize: section.bodySize
        lineHeight: section.bodyLineHeight
    }
}

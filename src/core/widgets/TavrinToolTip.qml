import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The kit's tooltip over its parent control: a short label on the raised surface, under
// the control (above it for controls along the window's bottom edge), never closer than
// `margins` to the window's edges, so it neither covers the top bar its control sits in
// nor leaves the window.
ToolTip {
    id: tip

    // For controls along the bottom edge.
    property bool above: false

    x: parent ? (parent.width - tip.width) / 2 : 0
    y: tip.above ? -tip.height - 6 : (parent ? parent.height + 6 : 0)
    margins: 8
    padding: 8
    leftPadding: 10
    rightPadding: 10

    contentItem: Text {
        text: tip.text
        textFormat: Text.PlainText
        color: AppTheme.cream
        font: AppTypography.bodySmall.font
    }

    background: Rectangle {
        color: AppTheme.surfaceRaised
        radius: 6
        border.width: 1
        border.color: AppTheme.outline
    }
}

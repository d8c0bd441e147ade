import QtQuick
import Tavrin

// A spinner over a line that counts the seconds since the view appeared (or shows
// `message`); `compact` shortens the line to the count.
Column {
    id: view

    property string message
    property bool compact: false
    property int elapsedSeconds: 0

    spacing: 12

    Timer {
        interval: 1000
        repeat: true
        running: true
        onTriggered: {
            if (view.visible)
                view.elapsedSeconds += 1;
        }
    }

    Spinner {
        anchors.horizontalCenter: parent.horizontalCenter
        size: 28
        color: AppTheme.gold
    }

    Text {
        objectName: "loadingStatusLine"
        anchors.horizontalCenter: parent.horizontalCenter
        horizontalAlignment: Text.AlignHCenter
        text: LoadingStatusText.line(view.message, view.compact, view.elapsedSeconds)
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.bodySmall.withWeight(500).font
    }
}

import QtQuick
import Tavrin

// Shows the notices of the app's notice service (`Notices`) one after another along the
// bottom of the window, each for four seconds, on the colour of its tone.
Rectangle {
    id: bar

    objectName: "noticeBar"
    anchors.horizontalCenter: parent ? parent.horizontalCenter : undefined
    anchors.bottom: parent ? parent.bottom : undefined
    anchors.bottomMargin: 24
    width: Math.min(560, (parent ? parent.width : 560) - 32)
    height: text.implicitHeight + 28
    radius: AppTheme.snackBarRadius
    color: Notices.tone === NoticeTone.Success ? AppTheme.snackBarSuccessColor : Notices.tone === NoticeTone.Failure ? AppTheme.snackBarFailureColor : AppTheme.snackBarColor
    visible: Notices.showing
    z: 1000

    TavrinText {
        id: text

        objectName: "noticeText"
        anchors.centerIn: parent
        width: parent.width - 32
        text: Notices.current
        wrapMode: Text.Wrap
        font: AppTypography.bodyMedium.font
    }

    Timer {
        id: timer

        interval: 4000
        running: Notices.showing
        onTriggered: Notices.next()
    }

    // Each notice gets its full time.
    Connections {
        target: Notices

        function onCurrentChanged() {
            if (Notices.showing)
                timer.restart();
        }
    }

    TapHandler {
        onTapped: Notices.next()
    }
}

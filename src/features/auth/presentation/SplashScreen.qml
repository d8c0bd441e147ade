import QtQuick
import Tavrin

// The first page: a spinner on the themed background while the stored session is
// checked; the redirect leaves it as soon as the check has an answer.
RoutePage {
    id: page

    objectName: "splashScreen"

    SplashController {
        id: controller
    }

    Rectangle {
        anchors.fill: parent
        color: AppTheme.navy
    }

    Spinner {
        anchors.centerIn: parent
        size: 40
    }

    // Once the page is in place, so the spinner shows while the cloud answers.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.checkSession()
    }
}

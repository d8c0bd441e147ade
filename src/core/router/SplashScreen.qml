import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The first page: a spinner on the themed background while the stored session is
// checked; the redirect leaves it as soon as the check has an answer.
Rectangle {
    id: page

    property string routeName
    property string location
    property var pathParameters: ({})
    property var query: ({})

    objectName: "splashScreen"
    color: "#050d22"

    SplashController {
        id: controller
    }

    BusyIndicator {
        anchors.centerIn: parent
        running: true
    }

    // Once the page is in place, so the spinner shows while the cloud answers.
    Timer {
        interval: 0
        running: true
        onTriggered: controller.checkSession()
    }
}

import QtQuick
import QtQuick.Controls.Basic

// The first page: a spinner while the stored session is checked.
Rectangle {
    id: page

    property string routeName
    property string location
    property var pathParameters: ({})
    property var query: ({})

    objectName: "splashScreen"
    color: "#050d22"

    BusyIndicator {
        anchors.centerIn: parent
        running: true
    }
}

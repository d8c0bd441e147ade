import QtQuick

// Stands in for a page that is not built yet: its route name and parameters.
Rectangle {
    id: page

    property string routeName
    property string location
    property var pathParameters: ({})
    property var query: ({})

    objectName: "placeholderPage"
    color: "#050d22"

    Column {
        anchors.centerIn: parent
        spacing: 12

        Text {
            objectName: "placeholderTitle"
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.routeName
            textFormat: Text.PlainText
            color: "#fdf6e7"
            font.pixelSize: 28
            font.bold: true
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: page.location
            textFormat: Text.PlainText
            color: "#b8a98a"
            font.pixelSize: 16
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: JSON.stringify(page.pathParameters)
            textFormat: Text.PlainText
            color: "#b8a98a"
            font.pixelSize: 14
            visible: Object.keys(page.pathParameters).length > 0
        }
    }
}

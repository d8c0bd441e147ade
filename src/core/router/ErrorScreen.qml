import QtQuick

// The router's page for a location that matches no route.
Rectangle {
    id: page

    property string errorText

    objectName: "errorScreen"
    color: "#050d22"

    Text {
        objectName: "errorText"
        anchors.centerIn: parent
        width: parent.width - 48
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        textFormat: Text.PlainText
        text: "Error: " + (page.errorText.length > 0 ? page.errorText : "Unknown error")
        color: "#fdf6e7"
        font.pixelSize: 18
    }
}

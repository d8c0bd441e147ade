import QtQuick
import QtQuick.Controls.Basic
import Tavrin

FocusScope {
    id: splash

    objectName: "splashPage"

    Rectangle {
        anchors.fill: parent
        color: "#0b0d12"
    }

    Column {
        anchors.centerIn: parent
        spacing: 24

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            text: "Tavrin"
            color: "#ffffff"
            font.pixelSize: 48
            font.bold: true
        }

        BusyIndicator {
            objectName: "splashBusyIndicator"
            anchors.horizontalCenter: parent.horizontalCenter
            running: true
        }

        Text {
            objectName: "splashVersion"
            anchors.horizontalCenter: parent.horizontalCenter
            text: BuildInfo.appVersion
            textFormat: Text.PlainText
            color: "#8a8f98"
            font.pixelSize: 14
        }
    }
}

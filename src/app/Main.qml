import QtQuick
import QtQuick.Window

Window {
    id: window

    objectName: "mainWindow"
    width: 1280
    height: 800
    minimumWidth: 360
    minimumHeight: 480
    visible: true
    title: "Tavrin"
    color: "#0b0d12"

    SplashPage {
        anchors.fill: parent
        focus: true
    }
}

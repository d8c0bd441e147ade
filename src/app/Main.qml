import QtQuick
import QtQuick.Window
import Tavrin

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

    // The sizes of every view follow this window.
    Component.onCompleted: TavrinLayoutMetrics.window = window

    SplashPage {
        anchors.fill: parent
        focus: true
    }
}

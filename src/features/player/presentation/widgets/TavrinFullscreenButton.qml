import QtQuick
import Tavrin

// Enters or leaves full screen.
TavrinControlIconButton {
    id: fullscreenButton

    property bool fullScreen: false

    signal toggled

    objectName: "fullscreenButton"
    icon: fullscreenButton.fullScreen ? "fullscreen_exit" : "fullscreen"
    tooltip: Messages.tr.text(fullscreenButton.fullScreen ? "exitFullscreen" : "fullscreen")
    onActivated: fullscreenButton.toggled()
}

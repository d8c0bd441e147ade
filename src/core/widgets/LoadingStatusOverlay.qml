import QtQuick
import Tavrin

// Dims what is below and shows the loading status with its seconds counter.
Rectangle {
    objectName: "loadingStatusOverlay"
    color: Qt.rgba(0, 0, 0, 0.45)

    LoadingStatusView {
        anchors.centerIn: parent
    }

    // Nothing below takes a tap while loading.
    TapHandler {}
}

import QtQuick
import Tavrin

// Every remote picture of the app: through the active playlist's image proxy (or
// straight from its host without one), a small spinner while it loads, and the
// caller's fallback (the element's children) whenever there is nothing to show.
Item {
    id: root

    property string url
    property int fit: RemoteImage.Cover
    property real cornerRadius: 0
    default property alias fallback: fallbackHolder.data
    property int route: RemoteImage.NetworkOrProxy
    property bool showSpinner: true
    readonly property int status: picture.status

    RemoteImage {
        id: picture

        objectName: "remoteImage"
        anchors.fill: parent
        source: root.url
        route: root.route
        fit: root.fit
        cornerRadius: root.cornerRadius
        visible: picture.status === RemoteImage.Ready
    }

    Spinner {
        anchors.centerIn: parent
        size: 22
        visible: root.showSpinner && picture.status === RemoteImage.Loading
    }

    Item {
        id: fallbackHolder

        anchors.fill: parent
        visible: picture.status === RemoteImage.Failed
    }
}

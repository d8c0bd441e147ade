import QtQuick
import Tavrin

// What a card shows without a picture: a deep blue diagonal gradient with its icon.
GradientBox {
    id: fallback

    property string icon: "movie"
    property real iconSize: 40
    property color iconColor: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.6)

    colors: [AppTheme.surfaceRaised, AppTheme.surface]

    Icon {
        anchors.centerIn: parent
        name: fallback.icon
        size: fallback.iconSize
        color: fallback.iconColor
    }
}

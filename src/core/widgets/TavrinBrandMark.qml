import QtQuick
import Tavrin

// The app's mark in the top bars: its icon `size` pixels high, then "TAVRIN IPTV".
Row {
    id: mark

    property real size: 30

    spacing: 10

    Item {
        width: picture.status === Image.Ready ? picture.width : mark.size
        height: mark.size

        Image {
            id: picture

            height: mark.size
            fillMode: Image.PreserveAspectFit
            sourceSize.height: mark.size * 2
            source: "qrc:/Tavrin/core/widgets/assets/tavrin_mark.svg"
            visible: picture.status === Image.Ready
        }

        Icon {
            visible: picture.status !== Image.Ready
            name: "live_tv"
            size: mark.size
            color: AppTheme.gold
        }
    }

    // The name reads left to right in every language.
    Row {
        anchors.verticalCenter: parent.verticalCenter
        LayoutMirroring.enabled: false

        Text {
            text: "TAVRIN"
            color: AppTheme.gold
            font: AppTypography.titleMedium.withWeight(800).font
        }

        Text {
            text: " IPTV"
            color: AppTheme.cream
            font: AppTypography.titleMedium.withWeight(600).font
        }
    }
}

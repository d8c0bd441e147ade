import QtQuick
import Tavrin

// The brand picture in a circle with a glowing ring: small on TV, large in the wide
// layout, where the wordmark and "Every screen. One account." follow below it.
Column {
    id: halo

    property bool compact: false
    readonly property real imageSize: halo.compact ? 52 : 96
    readonly property real ringSize: halo.compact ? 120 : 260

    spacing: 24

    Item {
        anchors.horizontalCenter: parent.horizontalCenter
        width: halo.ringSize
        height: halo.ringSize

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.06)
            border.width: 1
            border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.25)
        }

        Rectangle {
            anchors.centerIn: parent
            width: parent.width * 0.72
            height: width
            radius: width / 2
            color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.08)
            border.width: 2
            border.color: Qt.rgba(AppTheme.gold.r, AppTheme.gold.g, AppTheme.gold.b, 0.45)
        }

        Rectangle {
            anchors.centerIn: parent
            width: halo.imageSize * 1.5
            height: width
            radius: width / 2
            color: AppTheme.navy
            border.width: 2
            border.color: AppTheme.gold

            Image {
                id: picture

                anchors.centerIn: parent
                width: halo.imageSize
                height: halo.imageSize
                fillMode: Image.PreserveAspectFit
                sourceSize.width: halo.imageSize * 2
                source: "qrc:/Tavrin/core/widgets/assets/tavrin_mark.svg"
                visible: picture.status === Image.Ready
            }

            Icon {
                anchors.centerIn: parent
                visible: picture.status !== Image.Ready
                name: "live_tv"
                size: halo.imageSize * 0.75
                color: AppTheme.gold
            }
        }
    }

    // The name reads left to right in every language.
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !halo.compact
        LayoutMirroring.enabled: false

        Text {
            text: "Tavrin "
            textFormat: Text.PlainText
            color: AppTheme.gold
            font: AppTypography.headlineMedium.withWeight(800).font
        }

        Text {
            text: "IPTV"
            textFormat: Text.PlainText
            color: AppTheme.cream
            font: AppTypography.headlineMedium.withWeight(800).font
        }
    }

    Text {
        anchors.horizontalCenter: parent.horizontalCenter
        visible: !halo.compact
        text: Messages.tr.text("everyScreenOneAccount")
        textFormat: Text.PlainText
        color: AppTheme.mutedGold
        font: AppTypography.bodyLarge.font
    }
}

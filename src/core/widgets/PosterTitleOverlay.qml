import QtQuick
import Tavrin

// The title (and optional subtitle) along the bottom of a card, on a darkening
// gradient.
Rectangle {
    id: overlay

    property string title
    property string subtitle
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    implicitHeight: column.implicitHeight + overlay.metrics.overlayPaddingTop + overlay.metrics.overlayPaddingBottom
    gradient: Gradient {
        GradientStop {
            position: 0
            color: "transparent"
        }
        GradientStop {
            position: 0.5
            color: Qt.rgba(0, 0, 0, 0.5)
        }
        GradientStop {
            position: 1
            color: Qt.rgba(0, 0, 0, 0.88)
        }
    }

    Column {
        id: column

        x: overlay.metrics.overlayPaddingH
        y: overlay.metrics.overlayPaddingTop
        width: overlay.width - 2 * overlay.metrics.overlayPaddingH
        spacing: 3

        TavrinText {
            objectName: "cardTitle"
            width: parent.width
            text: overlay.title
            color: AppTheme.cream
            font.pixelSize: overlay.metrics.overlayTitleSize
            font.weight: Font.DemiBold
            lineHeight: 1.25
            maximumLineCount: 2
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            style: Text.Raised
            styleColor: Qt.rgba(0, 0, 0, 0.6)
        }

        TavrinText {
            objectName: "cardSubtitle"
            width: parent.width
            visible: overlay.subtitle.length > 0
            text: overlay.subtitle
            color: AppTheme.mutedGold
            font.pixelSize: overlay.metrics.metaFontSize
            font.weight: Font.Medium
            maximumLineCount: 1
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }
}

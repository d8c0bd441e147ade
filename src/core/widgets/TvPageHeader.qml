import QtQuick
import Tavrin

// The big page title of TV pages; takes no space outside the TV layout.
Item {
    id: header

    property string title
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current

    visible: header.tv
    implicitHeight: header.tv ? titleText.implicitHeight + 32 + 20 : 0

    Text {
        id: titleText

        objectName: "tvPageTitle"
        x: header.metrics.pagePadding
        y: 32
        width: header.width - 2 * header.metrics.pagePadding
        text: header.title
        textFormat: Text.PlainText
        color: AppTheme.cream
        font.pixelSize: header.metrics.pageTitleSize
        font.weight: Font.ExtraBold
        lineHeight: 1.1
        elide: Text.ElideRight
    }
}

import QtQuick
import Tavrin

// The frame of the TV settings pages: the glowing page, a title and subtitle, and the
// body's rows in one vertical scroll. ArrowUp from the first row reaches the tab bar;
// the arrow keys stay among the page's own controls.
TavrinGlowBackground {
    id: frame

    property string title
    property string subtitle
    default property alias body: bodyColumn.data
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real spacingUnit: frame.metrics.sectionSpacing

    intensity: 0.45

    TvShellEscape {
        anchors.fill: parent
        focus: true

        Flickable {
            id: scroller

            objectName: "settingsScroll"
            anchors.fill: parent
            anchors.leftMargin: frame.metrics.pagePadding
            anchors.rightMargin: frame.metrics.pagePadding
            contentHeight: page.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true

            Column {
                id: page

                width: scroller.width
                topPadding: 0.45 * frame.metrics.pagePadding
                bottomPadding: frame.spacingUnit

                Text {
                    objectName: "settingsPageTitle"
                    visible: frame.title.length > 0
                    width: parent.width
                    text: frame.title
                    textFormat: Text.PlainText
                    color: AppTheme.cream
                    font.pixelSize: frame.metrics.pageTitleSize
                    font.weight: Font.ExtraBold
                }

                Item {
                    visible: frame.title.length > 0
                    width: 1
                    height: 0.25 * frame.spacingUnit
                }

                Text {
                    objectName: "settingsPageSubtitle"
                    visible: frame.subtitle.length > 0
                    width: parent.width
                    text: frame.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    color: AppTheme.mutedGold
                    font.pixelSize: TavrinLayoutMetrics.current.clampBetween(frame.metrics.metaFontSize + 1, 14, 18)
                    font.weight: Font.Medium
                }

                Item {
                    visible: frame.subtitle.length > 0
                    width: 1
                    height: 0.5 * frame.spacingUnit
                }

                Item {
                    visible: frame.title.length > 0 && frame.subtitle.length === 0
                    width: 1
                    height: 0.25 * frame.spacingUnit
                }

                Column {
                    id: bodyColumn

                    width: parent.width
                    focus: true
                }
            }
        }

        Connections {
            target: frame.Window.window

            function onActiveFocusItemChanged() {
                FocusReveal.revealInFlickable(scroller, frame.Window.activeFocusItem);
            }
        }
    }
}

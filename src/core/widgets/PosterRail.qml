import QtQuick
import QtQuick.Layouts
import QtQuick.Window
import Tavrin

// A titled horizontal row of cards over a list model; delegates are made as they
// scroll into view and reused. A rail without items takes no space. `firstItemKind` and
// `firstItemWidth` give the list its height (a focused card may grow beyond it).
FocusScope {
    id: rail

    property string title
    property alias model: list.model
    property alias delegate: list.delegate
    property int firstItemKind: PosterCardRules.Poster
    property real firstItemWidth: TavrinLayoutMetrics.current.posterWidth
    property bool seeAllEnabled: false
    readonly property alias count: list.count
    readonly property alias view: list
    readonly property bool tv: TvMode.isTv
    readonly property layoutMetrics metrics: TavrinLayoutMetrics.current
    readonly property real railHeight: PosterCardRules.railHeight(rail.firstItemKind, rail.firstItemWidth, rail.tv)
    // Room under the cards for a focused card's growth and gold frame, so that it stays
    // off the next rail's title (the TV's rail height holds it already).
    readonly property real focusRoom: !rail.tv && PosterCardRules.useFocusChrome(false, rail.Window.width, rail.Window.height) ? Math.ceil(rail.railHeight * 0.06) + 3 : 0

    signal seeAll

    visible: list.count > 0
    implicitHeight: list.count > 0 ? header.height + 10 + listBox.height + rail.focusRoom : 0
    implicitWidth: parent ? parent.width : 0

    RowLayout {
        id: header

        x: rail.metrics.pagePadding
        width: rail.width - 2 * rail.metrics.pagePadding

        Text {
            objectName: "railTitle"
            Layout.fillWidth: true
            text: rail.title
            textFormat: Text.PlainText
            color: AppTheme.cream
            font.pixelSize: rail.metrics.railTitleSize
            font.weight: Font.DemiBold
            elide: Text.ElideRight
        }

        TavrinTextButton {
            objectName: "railSeeAll"
            visible: rail.seeAllEnabled
            text: Messages.tr.text("seeAll")
            onClicked: rail.seeAll()
        }
    }

    Item {
        id: listBox

        y: header.height + 10
        width: rail.width
        height: rail.railHeight

        ListView {
            id: list

            objectName: "railList"
            y: rail.tv ? 4 : 0
            width: parent.width
            height: parent.height - (rail.tv ? 10 : 0)
            focus: true
            orientation: ListView.Horizontal
            spacing: rail.metrics.railGap
            leftMargin: rail.metrics.pagePadding
            rightMargin: rail.metrics.pagePadding
            clip: false
            cacheBuffer: Math.max(0, rail.width)
            boundsBehavior: rail.tv ? Flickable.StopAtBounds : Flickable.DragAndOvershootBounds
            keyNavigationEnabled: false
        }
    }

    // The card that takes the focus is scrolled into view.
    Connections {
        target: rail.Window.window

        function onActiveFocusItemChanged() {
            FocusReveal.reveal(list, rail.Window.activeFocusItem);
        }
    }
}

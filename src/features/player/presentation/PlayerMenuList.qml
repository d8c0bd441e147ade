import QtQuick
import Tavrin

// The rows of one player menu, worked by pointer, by the arrow keys and Enter, and by
// the remote; the current choice is where the keys start.
ListView {
    id: list

    required property PlayerMenuModel menu

    signal picked(string value)

    objectName: "playerMenuList"
    model: list.menu
    implicitHeight: list.contentHeight
    implicitWidth: 260
    interactive: list.contentHeight > list.height
    clip: true
    focus: true
    keyNavigationEnabled: true
    boundsBehavior: Flickable.StopAtBounds
    Keys.onReturnPressed: list.pickCurrent()
    Keys.onEnterPressed: list.pickCurrent()
    Keys.onSpacePressed: list.pickCurrent()
    Keys.onPressed: event => {
        if (event.key === Qt.Key_Select) {
            list.pickCurrent();
            event.accepted = true;
        }
    }

    function pickCurrent() {
        if (list.currentIndex >= 0)
            list.picked(list.menu.valueAt(list.currentIndex));
    }

    function startAtSelection() {
        list.currentIndex = Math.max(0, list.menu.selectedRow());
    }

    function rowAt(x: real, y: real): int {
        return list.indexAt(x + list.contentX, y + list.contentY);
    }

    // The pointer marks the row under it and picks the one it clicks.
    MouseArea {
        x: list.contentX
        y: list.contentY
        z: 1
        width: list.width
        height: list.height
        hoverEnabled: true
        onPositionChanged: mouse => {
            const row = list.rowAt(mouse.x, mouse.y);
            if (row >= 0)
                list.currentIndex = row;
        }
        onClicked: mouse => {
            const row = list.rowAt(mouse.x, mouse.y);
            if (row >= 0)
                list.picked(list.menu.valueAt(row));
        }
    }

    delegate: Rectangle {
        id: row

        required property string label
        required property bool selected
        readonly property bool current: row.ListView.isCurrentItem

        objectName: "playerMenuRow"
        width: ListView.view.width
        height: 48
        radius: 10
        color: row.current ? Qt.rgba(1, 1, 1, 0.1) : "transparent"
        border.width: row.current && TvMode.isTv ? 2 : 0
        border.color: AppTheme.gold

        TavrinPlayerMenuRow {
            anchors.fill: parent
            anchors.leftMargin: 8
            anchors.rightMargin: 12
            label: row.label
            selected: row.selected
        }
    }
}

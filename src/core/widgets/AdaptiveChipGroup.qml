import QtQuick
import Tavrin

// A group of action chips: on phone and desktop they flow in rows, wrapping when the
// width runs out; on TV they stand in one row (`horizontalOnTv`) or one column.
Item {
    id: group

    default property alias chips: content.data
    property real spacing: 8
    property bool horizontalOnTv: true
    readonly property bool tv: TvMode.isTv

    implicitWidth: group.tv ? (group.horizontalOnTv ? tvRow.implicitWidth : tvColumn.implicitWidth) : flow.implicitWidth
    implicitHeight: group.tv ? (group.horizontalOnTv ? tvRow.implicitHeight : tvColumn.implicitHeight) : flow.implicitHeight

    // The chips live here and are moved into the arrangement of the current layout.
    Item {
        id: content

        visible: false
    }

    Flow {
        id: flow

        width: group.width
        visible: !group.tv
        spacing: group.spacing
    }

    Row {
        id: tvRow

        visible: group.tv && group.horizontalOnTv
        spacing: group.spacing
    }

    Column {
        id: tvColumn

        visible: group.tv && !group.horizontalOnTv
        spacing: group.spacing
    }

    function arrange() {
        const target = !group.tv ? flow : (group.horizontalOnTv ? tvRow : tvColumn);
        const items = [];
        for (const holder of [content, flow, tvRow, tvColumn]) {
            for (let i = 0; i < holder.children.length; ++i)
                items.push(holder.children[i]);
        }
        for (const item of items)
            item.parent = target;
    }

    onTvChanged: group.arrange()
    onHorizontalOnTvChanged: group.arrange()
    Component.onCompleted: group.arrange()
}

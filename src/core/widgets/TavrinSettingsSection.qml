import QtQuick
import Tavrin

// A titled card of settings rows, with a divider between every two rows.
Column {
    id: section

    property string title
    default property alias rows: rowColumn.data
    readonly property real titleSize: TvMode.isTv ? TavrinLayoutMetrics.current.clampBetween(TavrinLayoutMetrics.current.pageTitleSize * 0.36, 14, 18) : 18
    // Where the dividers go: over the seam above every visible row but the first.
    readonly property var dividerPositions: {
        const positions = [];
        let seen = 0;
        for (let i = 0; i < rowColumn.children.length; ++i) {
            const child = rowColumn.children[i];
            if (!child.visible)
                continue;
            if (seen > 0)
                positions.push(1 + child.y);
            ++seen;
        }
        return positions;
    }

    spacing: 8
    bottomPadding: 20

    Text {
        objectName: "sectionTitle"
        visible: section.title.length > 0
        leftPadding: 8
        width: section.width
        text: section.title
        textFormat: Text.PlainText
        color: AppTheme.gold
        font: AppTypography.titleMedium.withWeight(600).withSize(section.titleSize).font
    }

    Rectangle {
        width: section.width
        height: rowColumn.implicitHeight + 2
        radius: 12
        color: AppTheme.surface
        border.width: 1
        border.color: AppTheme.outline

        Column {
            id: rowColumn

            x: 1
            y: 1
            width: parent.width - 2
        }

        Repeater {
            model: section.dividerPositions

            delegate: Rectangle {
                required property real modelData

                objectName: "sectionDivider"
                x: 1
                y: modelData
                width: parent ? parent.width - 2 : 0
                height: 1
                color: AppTheme.outline
            }
        }
    }
}

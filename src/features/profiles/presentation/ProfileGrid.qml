import QtQuick
import Tavrin

// The profiles' cards followed by the add card, under a pull-to-refresh: a grid of
// `columns` columns (phone), or with no column count a centred wrapping flow of cards
// 184 wide (wide layout). It always scrolls, so the pull works when it is short.
Flickable {
    id: grid

    required property ProfileSelectionCubit selection
    property int columns: 0
    readonly property real spacing: grid.columns > 0 ? 16 : 20
    readonly property real cardWidth: grid.columns > 0 ? (grid.width - 40 - grid.spacing * (grid.columns - 1)) / grid.columns : 184
    readonly property int perLine: grid.columns > 0 ? grid.columns : Math.max(1, Math.floor((grid.width + grid.spacing) / (grid.cardWidth + grid.spacing)))
    readonly property int cells: grid.selection.profiles.count + 1
    readonly property real flowWidth: Math.min(grid.perLine, grid.cells) * (grid.cardWidth + grid.spacing) - grid.spacing

    signal chosen(string profileId)
    signal createRequested
    signal deleteRequested(string profileId, string name)

    objectName: "profileGrid"
    clip: true
    contentWidth: width
    contentHeight: Math.max(height + 1, flow.height + 40)
    boundsBehavior: Flickable.DragOverBounds
    onDragEnded: {
        if (grid.contentY < -72)
            grid.selection.refreshProfiles();
    }

    Flow {
        id: flow

        x: (grid.width - grid.flowWidth) / 2
        y: grid.columns > 0 ? 0 : Math.max(0, (grid.height - flow.height) / 2)
        width: grid.flowWidth
        spacing: grid.spacing

        Repeater {
            model: grid.selection.profiles

            delegate: ProfileCard {}

            onItemAdded: (index, item) => {
                item.width = Qt.binding(() => grid.cardWidth);
                item.height = Qt.binding(() => grid.columns > 0 ? grid.cardWidth / 0.85 : item.implicitHeight);
                item.chosen.connect(grid.chosen);
                item.deleteRequested.connect(grid.deleteRequested);
            }
        }

        AddProfileCard {
            width: grid.cardWidth
            height: grid.columns > 0 ? grid.cardWidth / 0.85 : implicitHeight
            onChosen: grid.createRequested()
        }
    }
}

pragma ComponentBehavior: Bound

import QtQml.Models
import QtQuick
import QtQuick.Controls.Basic
import Tavrin

// The actions of a page or a row as the tier wants them. Phone and desktop: the primary
// actions as filled buttons, the bar actions as icon buttons and the rest in a ⋮ menu;
// TV: every action as a chip, flowing over the width. A choice calls the model's
// `trigger`. Each control is named after its action: `<id>Button`, `<id>MenuItem`,
// `<id>Chip`; the ⋮ button is `menuButtonName`.
Item {
    id: actions

    required property ActionListModel model
    property string menuButtonName: "moreActionsButton"
    // The ⋮ button's tip; without one it shows none.
    property string menuTip
    property string menuAccessibleName: actions.menuTip
    property real chipSpacing: 12
    // The first chip takes the focus when the page opens (TV).
    property bool autofocusFirst: false
    readonly property bool tv: TvMode.isTv
    // The first chip's control (TV), for a page to name as its first control.
    readonly property Item firstChip: chipRepeater.count > 0 ? (chipRepeater.itemAt(0) as TvActionChip)?.focusControl ?? null : null

    // Where the menu entry of model row `row` goes: after the menu entries of the rows before it.
    function menuPlaceOf(row) {
        let place = 0;
        for (let i = 0; i < row; ++i) {
            const entry = menuEntries.objectAt(i);
            if (entry && entry.placement === ActionPlacement.Menu)
                ++place;
        }
        return place;
    }

    implicitWidth: actions.tv ? chips.implicitWidth : bar.implicitWidth
    implicitHeight: actions.tv ? chips.implicitHeight : bar.implicitHeight

    Row {
        id: bar

        visible: !actions.tv
        spacing: 8

        Repeater {
            model: actions.tv ? null : actions.model

            delegate: Item {
                id: barEntry

                required property string actionId
                required property string messageKey
                required property string iconName
                required property int placement
                required property bool usable
                required property bool busy

                anchors.verticalCenter: parent ? parent.verticalCenter : undefined
                visible: barEntry.placement !== ActionPlacement.Menu
                implicitWidth: barEntry.placement === ActionPlacement.Primary ? primaryButton.implicitWidth : iconButton.implicitWidth
                implicitHeight: barEntry.placement === ActionPlacement.Primary ? primaryButton.implicitHeight : iconButton.implicitHeight

                AdaptiveActionChip {
                    id: primaryButton

                    objectName: barEntry.actionId + "Button"
                    visible: barEntry.placement === ActionPlacement.Primary
                    primary: true
                    icon: barEntry.iconName
                    label: Messages.tr.text(barEntry.messageKey)
                    loading: barEntry.busy
                    actionable: barEntry.usable
                    onActivated: actions.model.trigger(barEntry.actionId)
                }

                TopBarIconButton {
                    id: iconButton

                    objectName: barEntry.actionId + "Button"
                    visible: barEntry.placement === ActionPlacement.Bar
                    enabled: barEntry.usable
                    glyph: barEntry.iconName
                    tip: Messages.tr.text(barEntry.messageKey)
                    onClicked: actions.model.trigger(barEntry.actionId)
                }
            }
        }

        TopBarIconButton {
            id: menuButton

            objectName: actions.menuButtonName
            anchors.verticalCenter: parent.verticalCenter
            visible: menu.count > 0
            glyph: "more_vert"
            tip: actions.menuTip
            Accessible.name: actions.menuAccessibleName
            ToolTip.visible: actions.menuTip.length > 0 && (menuButton.hovered || menuButton.visualFocus)
            onClicked: menu.open()

            TavrinMenu {
                id: menu

                y: menuButton.height

                Instantiator {
                    id: menuEntries

                    model: actions.tv ? null : actions.model

                    delegate: TavrinMenuItem {
                        id: menuEntry

                        required property string actionId
                        required property string messageKey
                        required property int placement
                        required property bool usable
                        required property bool destructive

                        objectName: menuEntry.actionId + "MenuItem"
                        enabled: menuEntry.usable
                        destructive: menuEntry.destructive
                        text: Messages.tr.text(menuEntry.messageKey)
                        onTriggered: actions.model.trigger(menuEntry.actionId)
                    }

                    onObjectAdded: (index, entry) => {
                        if (entry.placement === ActionPlacement.Menu)
                            menu.insertItem(actions.menuPlaceOf(index), entry);
                    }
                    onObjectRemoved: (index, entry) => menu.removeItem(entry)
                }
            }
        }
    }

    Flow {
        id: chips

        width: actions.width
        visible: actions.tv
        spacing: actions.chipSpacing

        Repeater {
            id: chipRepeater

            model: actions.tv ? actions.model : null

            delegate: TvActionChip {
                id: chip

                required property int index
                required property string actionId
                required property string messageKey
                required property string iconName
                required property int placement
                required property bool usable
                required property bool busy

                objectName: chip.actionId + "Chip"
                primary: chip.placement === ActionPlacement.Primary
                autofocus: actions.autofocusFirst && chip.index === 0
                icon: chip.iconName
                label: Messages.tr.text(chip.messageKey)
                loading: chip.busy
                actionable: chip.usable
                onChosen: actions.model.trigger(chip.actionId)
            }
        }
    }
}

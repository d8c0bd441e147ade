pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The actions of the title hero on phone and wide layouts, in the order the detail
// model lists them: play as the primary button, the favorite toggle, the rest outlined.
// Controls are named `<action id>Button`.
Flow {
    id: row

    required property ContentDetailModel detail
    // Outlined controls stand taller while the large tier is in force.
    readonly property real outlinedHeight: (Window.window ? Window.window.width : 0) >= 1280 ? 60 : 52

    spacing: 12

    Repeater {
        model: row.detail.actions

        delegate: Item {
            id: entry

            required property string actionId
            required property string messageKey
            required property string iconName
            required property bool usable
            readonly property Item control: entry.actionId === "play" ? play : (entry.actionId === "favorite" ? favorite : outlined)

            implicitWidth: entry.control.implicitWidth
            implicitHeight: entry.control.implicitHeight

            TavrinPrimaryButton {
                id: play

                objectName: play.visible ? "playButton" : ""
                visible: entry.control === play
                actionable: visible
                label: Messages.tr.text(entry.messageKey)
                icon: entry.iconName
                onActivated: row.detail.actions.trigger(entry.actionId)
            }

            OutlinedFavoriteButton {
                id: favorite

                named: favorite.visible
                visible: entry.control === favorite
                buttonHeight: row.outlinedHeight
                isFavorite: row.detail.isFavorite
                onToggled: row.detail.actions.trigger(entry.actionId)
            }

            DetailOutlinedButton {
                id: outlined

                objectName: outlined.visible ? entry.actionId + "Button" : ""
                visible: entry.control === outlined
                enabled: visible && entry.usable
                buttonHeight: row.outlinedHeight
                label: entry.messageKey.length > 0 ? Messages.tr.text(entry.messageKey) : ""
                icon: entry.iconName
                gold: entry.actionId === "watched"
                onActivated: row.detail.actions.trigger(entry.actionId)
            }
        }
    }
}

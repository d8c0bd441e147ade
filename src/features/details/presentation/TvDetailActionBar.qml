pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The TV title page's row of actions under the hero, in the order the detail model
// lists them; no control takes the focus by itself. Controls are named
// `<action id>TvButton`; with no action the bar takes no space.
Flow {
    id: bar

    required property ContentDetailModel detail
    // The first control, for the page to focus as it opens.
    readonly property Item firstControl: repeater.count > 0 ? (repeater.itemAt(0) as Item) : null

    spacing: 8
    visible: bar.detail.hasActions

    Repeater {
        id: repeater

        model: bar.detail.actions

        delegate: FocusScope {
            id: entry

            required property string actionId
            required property string messageKey
            required property string iconName
            required property bool usable
            readonly property Item control: entry.actionId === "play" ? play : (entry.actionId === "favorite" ? favorite.control : secondary)

            implicitWidth: entry.actionId === "favorite" ? favorite.implicitWidth : entry.control.implicitWidth
            implicitHeight: entry.actionId === "favorite" ? favorite.implicitHeight : entry.control.implicitHeight
            onActiveFocusChanged: {
                if (entry.activeFocus && !entry.control.activeFocus)
                    entry.control.forceActiveFocus();
            }

            TvHeroPrimaryButton {
                id: play

                objectName: play.visible ? "playTvButton" : ""
                visible: entry.actionId === "play"
                enabled: visible
                label: Messages.tr.text(entry.messageKey)
                onActivated: bar.detail.actions.trigger(entry.actionId)
            }

            OutlinedFavoriteButton {
                id: favorite

                named: favorite.visible
                visible: entry.actionId === "favorite"
                enabled: visible
                isFavorite: bar.detail.isFavorite
                onToggled: bar.detail.actions.trigger(entry.actionId)
            }

            TvHeroSecondaryButton {
                id: secondary

                objectName: secondary.visible ? entry.actionId + "TvButton" : ""
                visible: entry.control === secondary
                enabled: visible
                label: entry.messageKey.length > 0 ? Messages.tr.text(entry.messageKey) : ""
                icon: entry.iconName
                highlighted: entry.actionId === "watched"
                onActivated: bar.detail.actions.trigger(entry.actionId)
            }
        }
    }
}

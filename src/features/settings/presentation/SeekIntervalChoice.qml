pragma ComponentBehavior: Bound

import QtQuick
import Tavrin

// The skip interval: its title and hint over one chip per choice, the current one
// marked. A stored interval that is not one of the choices marks none.
Column {
    id: choice

    property var choices: []
    property int current

    signal picked(int seconds)

    spacing: 8
    padding: AppTheme.listTilePaddingV

    Text {
        width: choice.width - 2 * choice.padding
        text: Messages.tr.text("seekIntervalTitle")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        color: AppTheme.cream
        font: AppTypography.titleSmall.font
    }

    Text {
        width: choice.width - 2 * choice.padding
        text: Messages.tr.text("seekIntervalHint")
        textFormat: Text.PlainText
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        color: AppTheme.mutedGold
        font: AppTypography.bodySmall.font
    }

    Flow {
        width: choice.width - 2 * choice.padding
        spacing: 10

        Repeater {
            model: choice.choices

            AdaptiveActionChip {
                required property int modelData

                objectName: "seek_" + modelData
                primary: modelData === choice.current
                icon: modelData === choice.current ? "check_circle" : ""
                label: Messages.tr.format("seekIntervalSeconds", [modelData])
                onActivated: choice.picked(modelData)
            }
        }
    }
}
